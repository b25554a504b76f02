# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard from outside: the tab order over all fourteen fields and buttons, arrow keys and
Enter on a focused button, Enter in a field doing nothing, and the ways the program is ended."""

import unittest

from calculator import ABOUT_TITLE, SessionTestCase
from x_session import send_until


class KeyboardTest(SessionTestCase):
    def expect_results(self, app, real, imaginary):
        app.wait_for_text("resultRe", real)
        self.assertEqual(app.peek("resultIm"), imaginary)

    def test_tab_order_arrows_and_enter_on_buttons(self):
        app = self.start()
        keys = self.session.key
        # The focus starts in num1Re with its text selected; typing replaces it.
        self.session.type("1")
        for text in ("2", "3", "-1"):
            keys("Tab")
            self.session.type(text)
        keys("Tab", "Tab", "Tab", "Return")  # resultRe, resultIm, "+"
        self.expect_results(app, "4", "1")
        keys("Right", "Return")  # "-"
        self.expect_results(app, "-2", "3")
        keys("Down", "Return")  # "*"
        self.expect_results(app, "5", "5")
        keys("Tab", "Return")  # "/"
        self.expect_results(app, "0.1", "0.7")
        keys("Up", "Left", "Return")  # back over "*" to "-"
        self.expect_results(app, "-2", "3")
        keys("Tab", "Tab", "Tab", "Return")  # "*", "/", "Trigonometric"
        app.wait_for_text("trigonometricResult",
                          "2.23606797749979(cos(1.10714871779409) + i*sin(1.10714871779409))")
        keys("Tab", "Tab", "Tab", "Return")  # trigonometricResult, "Draw", "About"
        about = self.session.wait_for_window(app.pid, ABOUT_TITLE)
        self.session.wait_active(about, "the About box")
        self.session.close_with_key("Return", app.pid, ABOUT_TITLE)
        self.session.wait_active(app.window, "the main window")
        # From "About" Tab wraps round to num1Re, whose text it selects, and Shift+Tab back.
        keys("Tab")
        self.session.type("7")
        app.wait_for_text("num1Re", "7")
        keys("shift+Tab", "Return")
        self.session.wait_for_window(app.pid, ABOUT_TITLE)

    def test_enter_in_a_field_runs_no_handler(self):
        app = self.start()
        app.fill(["1", "2", "3", "-1"])
        app.press("+")
        app.wait_for_text("resultRe", "4")
        app.write("num1Re", "5")
        self.session.key("Return")
        # Typing after Enter shows that the key has been handled before the results are read.
        self.session.type("0")
        app.wait_for_text("num1Re", "50")
        self.assertEqual((app.peek("resultRe"), app.peek("resultIm")), ("4", "1"))
        self.assertEqual(self.session.window_named(app.pid, ABOUT_TITLE), [])

    def test_alt_f4_and_the_close_box_end_the_program_with_code_0(self):
        for close in (lambda app: self.session.key("alt+F4"),
                      lambda app: self.session.click_close_box(app.window)):
            app = self.start()
            app.write("num1Re", "abc")
            self.session.wait_active(app.window, "the main window")
            send_until(lambda: close(app), lambda: app.process.poll() is not None,
                       "the program to end")
            self.assertEqual(app.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
