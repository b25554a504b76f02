# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The buttons as a person uses them: operands typed into the fields, a click on the button, the
output fields read back through the clipboard, and every error of the arithmetic, trigonometric
and draw paths shown in the error box with its full stop while the output fields keep their texts."""

import unittest

from calculator import APPLICATION_TITLE, SessionTestCase

CONVERSION = "'{}' is not a valid floating point value."
INVALID = "Invalid floating point operation."
ZERO_DIVIDE = "Floating point division by zero."
OVERFLOW = "Floating point overflow."

# button, the four operand texts, then the texts of resultRe and resultIm.
ARITHMETIC = [
    ("+", ("1", "2", "3", "-1"), ("4", "1")),
    ("-", ("1", "2", "3", "-1"), ("-2", "3")),
    ("*", ("1", "2", "3", "-1"), ("5", "5")),
    ("/", ("1", "2", "3", "-1"), ("0.1", "0.7")),
    ("+", ("0.1", "0", "0.2", "0"), ("0.3", "0")),
    ("*", ("1E200", "0", "1E-300", "0"), ("1E-100", "0")),
]

# button, the four operand texts, the message the error box shows.
ERRORS = [
    ("+", ("abc", "0", "0", "0"), CONVERSION.format("abc")),
    ("+", ("1", "1x", "0", "0"), CONVERSION.format("1x")),
    ("-", ("1", "2", "", "0"), CONVERSION.format("")),
    ("/", ("0", "0", "0", "0"), INVALID),
    ("/", ("1", "0", "1E-200", "0"), ZERO_DIVIDE),
    ("/", ("1E300", "0", "1E300", "0"), OVERFLOW),
    ("+", ("1E308", "0", "1E308", "0"), OVERFLOW),
    ("*", ("1E400", "0", "1", "0"), OVERFLOW),
    ("Trigonometric", ("x1", "0", "0", "0"), CONVERSION.format("x1")),
    ("Trigonometric", ("1.5E308", "1.5E308", "0", "0"), OVERFLOW),
    ("Draw", ("1", "2", "x", "0"), CONVERSION.format("x")),
    ("Draw", ("1", "2", "3", "1E300"), INVALID),
    ("Draw", ("1", "2", "1E8", "0"), INVALID),
    ("Draw", ("1E999", "0", "0", "0"), OVERFLOW),
]

# num1Re, num1Im, then the text of trigonometricResult.
TRIGONOMETRIC = [
    ("3", "4", "5(cos(0.927295218001612) + i*sin(0.927295218001612))"),
    ("-1", "1", "1.4142135623731(cos(2.35619449019234) + i*sin(2.35619449019234))"),
    ("-3", "-4", "5(cos(-2.21429743558818) + i*sin(-2.21429743558818))"),
    ("0", "-5", "5(cos(-1.5707963267949) + i*sin(-1.5707963267949))"),
    ("1", "0", "1(cos(0) + i*sin(0))"),
]

OUTPUTS = ("resultRe", "resultIm", "trigonometricResult")
MARK = "kept"


class CalculationTest(SessionTestCase):
    def test_arithmetic_buttons_write_both_result_fields(self):
        app = self.start()
        for button, operands, expected in ARITHMETIC:
            with self.subTest(button=button, operands=operands):
                app.fill(operands)
                app.press(button)
                self.assertEqual((app.read("resultRe"), app.read("resultIm")), expected)

    def test_trigonometric_writes_its_field_after_every_click(self):
        app = self.start()
        self.assertEqual(app.read("trigonometricResult"), "0(cos0+isin0)")
        app.fill(["0", "0"])
        app.press("Trigonometric")
        self.assertEqual(app.read("trigonometricResult"), "0(cos(0) + i*sin(0))")
        for real, imaginary, expected in TRIGONOMETRIC:
            with self.subTest(operands=(real, imaginary)):
                app.fill([real, imaginary])
                app.press("Trigonometric")
                self.assertEqual(app.read("trigonometricResult"), expected)
        # A zero real part after a negative one: the new form, not the earlier text.
        app.fill(["-1", "0"])
        app.press("Trigonometric")
        app.fill(["0", "5"])
        app.press("Trigonometric")
        self.assertEqual(app.read("trigonometricResult"),
                         "5(cos(1.5707963267949) + i*sin(1.5707963267949))")

    def test_each_error_is_shown_and_leaves_the_output_fields(self):
        app = self.start()
        for button, operands, message in ERRORS:
            with self.subTest(button=button, operands=operands):
                app.fill([MARK] * 3, OUTPUTS)
                app.fill(operands)
                app.press(button)
                app.wait_for_error_box()
                self.assertIn(message, app.error_message())
                self.session.close_with_key("Return", app.pid, APPLICATION_TITLE)
                self.assertEqual([app.peek(field) for field in OUTPUTS], [MARK] * 3)

    def test_a_typed_result_stays_until_the_next_arithmetic_click(self):
        app = self.start()
        app.fill(["1", "2", "3", "-1"])
        app.write("resultRe", "typed")
        app.press("Trigonometric")
        app.press("Draw")
        self.assertEqual(app.read("resultRe"), "typed")
        app.press("+")
        self.assertEqual(app.read("resultRe"), "4")


if __name__ == "__main__":
    unittest.main()
