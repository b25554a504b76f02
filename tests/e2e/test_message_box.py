# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The error box seen from outside: caption, text with its full stop, "OK" and Enter close it,
the main window is locked while it is open and afterwards takes input again with the focus on
the button that failed."""

import unittest

from calculator import APPLICATION_TITLE, MAIN_TITLE, SessionTestCase

ABC_MESSAGE = "'abc' is not a valid floating point value."


class MessageBoxTest(SessionTestCase):
    def test_error_box_caption_text_and_closing(self):
        app = self.start()
        app.write("num1Re", "abc")
        app.press("+")
        box = app.wait_for_error_box()
        self.assertEqual(self.session.run(["xdotool", "getwindowname", str(box)]).strip(),
                         APPLICATION_TITLE)
        self.assertIn(ABC_MESSAGE, app.error_message())

        # While the box is open a click on the main window's "-" does nothing.
        app.press("-")
        self.assertEqual(self.session.active_window(), box)

        # "OK" with the mouse closes it; the window is as the failed click left it.
        ok = app.screen_reader.button(app.pid, APPLICATION_TITLE, "OK")
        left, top, width, height = ok.extents()
        self.session.click(left + width // 2, top + height // 2)
        self.session.wait_window_gone(app.pid, APPLICATION_TITLE)
        self.session.wait_active(app.window, "the main window")
        self.assertEqual([app.peek(f) for f in ("num1Re", "resultRe", "resultIm")],
                         ["abc", "0", "0"])

        # The focus is back on "+": Enter clicks it again, and Enter closes the new box.
        self.session.key_until("Return",
                               lambda: self.session.window_named(app.pid, APPLICATION_TITLE),
                               "the error box to open on Return")
        app.wait_for_error_box()
        self.assertIn(ABC_MESSAGE, app.error_message())
        self.session.close_with_key("Return", app.pid, APPLICATION_TITLE)
        self.session.wait_active(app.window, "the main window")

        # The window takes input again and the next click computes normally.
        app.fill(["1", "2", "3", "-1"])
        app.press("+")
        app.wait_for_text("resultRe", "4")
        self.assertEqual(app.peek("resultIm"), "1")
        self.assertEqual(self.session.window_named(app.pid, MAIN_TITLE), [app.window])


if __name__ == "__main__":
    unittest.main()
