# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts between the desktop's clipboard and the window: Ctrl+C in the error box copies its
caption and message, and a pasted text with a line break enters its field as its first line."""

import unittest

from calculator import APPLICATION_TITLE, SessionTestCase, _changed
from x_session import send_until


class ErrorBoxCopyTest(SessionTestCase):
    def test_ctrl_c_copies_caption_and_message(self):
        app = self.start()
        app.write("num1Re", "abc")
        app.press("+")
        app.wait_for_error_box()
        sentinel = "\x01unread"
        self.session.clear_clipboard(sentinel)
        copied = self.session.key_until("ctrl+c",
                                        lambda: _changed(self.session.clipboard(), sentinel),
                                        "the box's text on the clipboard")[0]
        self.assertEqual(copied,
                         f"{APPLICATION_TITLE}\n'abc' is not a valid floating point value.\n")
        self.session.close_with_key("Return", app.pid, APPLICATION_TITLE)

    def test_pasted_line_break_is_left_out(self):
        app = self.start()
        app.write("num1Re", "")
        self.session.clear_clipboard("1.5\n")
        # A second paste would double the text: sent again only while the field is still empty.
        send_until(lambda: self.session.key("ctrl+v"), lambda: app.peek("num1Re") == "1.5",
                   "num1Re to read the pasted 1.5", dropped=lambda: app.peek("num1Re") == "")
        app.fill(["0", "1", "0"], ["num1Im", "num2Re", "num2Im"])
        app.press("+")
        app.wait_for_text("resultRe", "2.5")


if __name__ == "__main__":
    unittest.main()
