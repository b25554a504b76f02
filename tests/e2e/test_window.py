"""The main window's place and size on the desktop, and controls that keep their place relative to
the window's top left corner when it is maximized."""

import unittest

from calculator import SessionTestCase
from x_session import SCREEN_WIDTH, wait_until


class MainWindowTest(SessionTestCase):
    def test_stored_place_and_outer_size(self):
        app = self.start()
        self.assertEqual(self.session.frame(app.window), (416, 225, 521, 418))

    def test_maximizing_moves_no_control(self):
        app = self.start()
        # A double click on the title bar maximizes in openbox.
        x, y = self.session.title_bar_point(app.window)
        self.session.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "1"])
        wait_until(lambda: self.session.frame(app.window)[2] == SCREEN_WIDTH,
                   "the window to fill the screen's width")
        app.fill(["1", "2", "3", "-1"])
        app.press("*")
        app.wait_for_text("ResultRe", "5")
        self.assertEqual(app.read("ResultIm"), "5")


if __name__ == "__main__":
    unittest.main()
