# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader reads of the windows: every field and button has a name and a
description, the fields are named after the number and part they hold, and the picture area and
the About box's logo are named too."""

import unittest

from calculator import ABOUT_TITLE, MAIN_TITLE, SessionTestCase

FIELD_NAMES = [
    "First number, real part",
    "First number, imaginary part",
    "Second number, real part",
    "Second number, imaginary part",
    "Result, real part",
    "Result, imaginary part",
    "First number in trigonometric form",
]
BUTTON_NAMES = ["Add", "Subtract", "Multiply", "Divide", "Trigonometric form", "Draw", "About"]
CONTROL_ROLES = ("text", "push button")


class AccessibilityTest(SessionTestCase):
    def controls(self, app, title):
        nodes = list(app.screen_reader.window(app.pid, title).descendants())
        return [node for node in nodes if node.role in CONTROL_ROLES], [node.name for node in nodes]

    def assert_named_and_described(self, controls):
        for node in controls:
            with self.subTest(role=node.role, name=node.name):
                self.assertTrue(node.name.strip())
                self.assertTrue(node.description.strip())

    def test_main_window_controls(self):
        app = self.start()
        controls, names = self.controls(app, MAIN_TITLE)
        self.assertEqual([n.name for n in controls if n.role == "text"], FIELD_NAMES)
        self.assertEqual([n.name for n in controls if n.role == "push button"], BUTTON_NAMES)
        self.assertIn("Complex plane", names)
        self.assert_named_and_described(controls)

    def test_about_box_controls(self):
        app = self.start()
        app.press("About")
        self.session.wait_for_window(app.pid, ABOUT_TITLE)
        controls, names = self.controls(app, ABOUT_TITLE)
        self.assertEqual([n.name for n in controls], ["OK"])
        self.assertIn("Quorvane logo", names)
        self.assert_named_and_described(controls)


if __name__ == "__main__":
    unittest.main()
