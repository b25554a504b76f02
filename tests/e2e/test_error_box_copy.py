# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts between the desktop's clipboard and the window: Ctrl+C in the error box copies its
caption and message, and a pasted text with a line break enters its field as its first line."""

import unittest

from calculator import APPLICATION_TITLE, SessionTestCase, _changed, wait_until


class ErrorBoxCopyTest(SessionTestCase):
    def test_ctrl_c_copies_caption_and_message(self):
        app = self.start()
        app.write("num1Re", "abc")
        app.press("+")
        app.wait_for_error_box()
        sentinel = "\x01unread"
        self.session.clear_clipboard(sentinel)
        self.session.key("ctrl+c")
        copied = wait_until(lambda: _changed(self.session.clipboard(), sentinel),
                            "the box's text on the clipboard")[0]
        self.assertEqual(copied,
                         f"{APPLICATION_TITLE}\n'abc' is not a valid floating point value.\n")
        self.session.key("Return")
        self.session.wait_window_gone(app.pid, APPLICATION_TITLE)

    def test_pasted_line_break_is_left_out(self):
        app = self.start()
        app.write("num1Re", "")
        self.session.clear_clipboard("1.5\n")
        self.session.key("ctrl+v")
        app.wait_for_text("num1Re", "1.5")
        app.fill(["0", "1", "0"], ["num1Im", "num2Re", "num2Im"])
        app.press("+")
        app.wait_for_text("resultRe", "2.5")


if __name__ == "__main__":
    unittest.main()
