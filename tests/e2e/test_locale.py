# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a locale whose decimal separator is ",", the program reads and prints "0,5"; a point is
then no separator, and the error names the text."""

import os
import unittest

from calculator import SessionTestCase


class CommaLocaleTest(SessionTestCase):
    def test_comma_in_and_out(self):
        app = self.start(LC_ALL="de_DE.UTF-8", LOCPATH=os.environ["QUORVANE_LOCPATH"])
        app.fill(["0,25", "1", "0,25", "-0,5"])
        app.press("+")
        self.assertEqual((app.read("resultRe"), app.read("resultIm")), ("0,5", "0,5"))
        app.press("Trigonometric")
        self.assertEqual(app.read("trigonometricResult"),
                         "1,03077640640442(cos(1,32581766366803) + i*sin(1,32581766366803))")
        app.write("num1Re", "0.5")
        app.press("+")
        app.wait_for_error_box()
        self.assertIn("'0.5' is not a valid floating point value.", app.error_message())


if __name__ == "__main__":
    unittest.main()
