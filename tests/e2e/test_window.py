# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's place and size on the desktop, and controls that keep their place relative to
the window's top left corner when it is maximized."""

import unittest

import os
import re

from calculator import SessionTestCase, prefix
from x_session import SCREEN_HEIGHT, SCREEN_WIDTH, wait_until

DESKTOP_ENTRY = "share/applications/invalid.quorvane.Quorvane.desktop"


class MainWindowTest(SessionTestCase):
    def test_stored_place_and_outer_size(self):
        app = self.start()
        self.assertEqual(self.session.frame(app.window), (416, 225, 521, 418))

    def test_scaled_screen_moves_the_window_just_enough_to_fit(self):
        """At twice the size the stored place runs off the screen's right and bottom edges."""
        app = self.start(QT_SCALE_FACTOR="2")

        def inside(frame):
            x, y, width, height = frame
            return x >= 0 and y >= 0 and x + width <= SCREEN_WIDTH and y + height <= SCREEN_HEIGHT

        frame = wait_until(lambda: (lambda f: f if inside(f) else None)(
            self.session.frame(app.window)), "the main window to fit the screen")
        # Moved just enough: against the right and bottom edges, not into a corner (within one
        # pixel: a scaled pixel is two of the screen's, and the frame's widths are odd).
        self.assertLessEqual(SCREEN_WIDTH - (frame[0] + frame[2]), 1, frame)
        self.assertLessEqual(SCREEN_HEIGHT - (frame[1] + frame[3]), 1, frame)
        self.assertGreater(frame[0], 0, frame)

    def test_maximizing_moves_no_control(self):
        app = self.start()
        # A double click on the title bar maximizes in openbox.
        x, y = self.session.title_bar_point(app.window)
        self.session.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "1"])
        wait_until(lambda: self.session.frame(app.window)[2] == SCREEN_WIDTH,
                   "the window to fill the screen's width")
        app.fill(["1", "2", "3", "-1"])
        app.press("*")
        app.wait_for_text("resultRe", "5")
        self.assertEqual(app.read("resultIm"), "5")

    def test_the_desktop_entry_names_the_window_class(self):
        """Docks match a running window to its desktop entry by the class of its WM_CLASS."""
        app = self.start()
        text = self.session.run(["xprop", "-id", str(app.window), "WM_CLASS"])
        window_class = re.findall(r'"([^"]*)"', text)[-1]
        with open(os.path.join(prefix(), DESKTOP_ENTRY), encoding="utf-8") as entry:
            declared = re.findall(r"^StartupWMClass=(.*)$", entry.read(), re.MULTILINE)
        self.assertEqual(declared, [window_class])


if __name__ == "__main__":
    unittest.main()
