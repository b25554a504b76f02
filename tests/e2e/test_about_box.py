# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The About box seen from outside: its texts and its fixed dialog frame, modal over the main
window, centred at its first showing, deaf to Esc, closed by Enter, its close box and Alt+F4, and
shown again where it was dragged."""

import time
import unittest

from calculator import ABOUT_TITLE, SessionTestCase
from x_session import SCREEN_HEIGHT, SCREEN_WIDTH, send_until

# How long a key that should do nothing is given to do something.
QUIET_PERIOD = 0.5
FRAME_GUESS_ERROR = 2

# _MOTIF_WM_HINTS: which of its fields count, and the window manager functions and decorations.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 8, 16, 32
MWM_DECOR_ALL, MWM_DECOR_TITLE, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 8, 32, 64


class AboutBoxTest(SessionTestCase):
    def open_about(self, app):
        box = self.session.wait_for_window(app.pid, ABOUT_TITLE)
        self.session.wait_active(box, "the About box")
        return box

    def close_and_expect_about_button_focused(self, app):
        self.session.wait_window_gone(app.pid, ABOUT_TITLE)
        self.session.wait_active(app.window, "the main window")
        # Enter on the focused "About" button shows the box again.
        self.session.key_until("Return", lambda: self.session.window_named(app.pid, ABOUT_TITLE),
                               "the About box to open on Return")
        return self.open_about(app)

    def test_texts_and_a_fixed_dialog_frame_with_the_close_box_only(self):
        app = self.start()
        app.press("About")
        box = self.open_about(app)
        window = app.screen_reader.window(app.pid, ABOUT_TITLE)
        # The notice that the box shows, not this file's own. REUSE-IgnoreStart
        self.assertEqual([node.name for node in window.descendants() if node.role == "label"],
                         ["Quorvane", "Version 1.0",
                          "Copyright \u00a9 2026 The Quorvane developers",
                          "GNU GPL version 3 or later"])
        # REUSE-IgnoreEnd

        # What the box asks of the window manager: a title and a close box, nothing to minimize
        # or maximize it with, and a size that cannot change.
        flags, functions, decorations = (
            int(value, 16) for value in self.session.property_values(box, "_MOTIF_WM_HINTS")[:3])
        self.assertEqual(flags & (MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS),
                         MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS)
        self.assertEqual(functions & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE), 0)
        self.assertTrue(functions & MWM_FUNC_CLOSE)
        self.assertEqual(decorations & (MWM_DECOR_ALL | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE), 0)
        self.assertTrue(decorations & MWM_DECOR_TITLE)
        self.assertEqual(self.session.property_values(box, "_NET_WM_WINDOW_TYPE")[0],
                         "_NET_WM_WINDOW_TYPE_DIALOG")
        # What openbox makes of it: a frame that moves and closes but neither resizes nor
        # maximizes. Openbox keeps its own minimize action on every window with a title bar
        # whatever the window asks, so that one is not checked.
        actions = set(self.session.property_values(box, "_NET_WM_ALLOWED_ACTIONS"))
        self.assertLessEqual({"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"}, actions)
        self.assertFalse(actions & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                    "_NET_WM_ACTION_MAXIMIZE_VERT"})
        self.session.close_with_key("Return", app.pid, ABOUT_TITLE)

    def test_modal_centred_and_closed_only_by_its_own_means(self):
        app = self.start()
        app.fill(["1", "2", "3", "-1"])
        app.press("About")
        box = self.open_about(app)
        left, top, width, height = self.session.frame(box)
        # The box's own frame is unknown before it is first shown, and the sizeable main window's
        # frame that stands in for it has a deeper bottom edge in openbox.
        self.assertEqual(left, (SCREEN_WIDTH - width) // 2)
        self.assertAlmostEqual(top, (SCREEN_HEIGHT - height) // 2, delta=FRAME_GUESS_ERROR)

        # The main window takes no clicks meanwhile, and the keys go to the box.
        app.press("+")
        self.session.type("9")
        self.session.key("Escape")
        time.sleep(QUIET_PERIOD)
        self.assertEqual(self.session.window_named(app.pid, ABOUT_TITLE), [box])
        self.assertEqual(self.session.active_window(), box)

        self.session.close_with_key("Return", app.pid, ABOUT_TITLE)
        box = self.close_and_expect_about_button_focused(app)
        send_until(lambda: self.session.click_close_box(box),
                   lambda: not self.session.window_named(app.pid, ABOUT_TITLE),
                   "the About box to close on its close box")
        box = self.close_and_expect_about_button_focused(app)
        self.session.close_with_key("alt+F4", app.pid, ABOUT_TITLE)
        self.close_and_expect_about_button_focused(app)
        self.session.close_with_key("Return", app.pid, ABOUT_TITLE)
        self.assertEqual([app.peek(f) for f in ("num1Re", "resultRe", "resultIm")],
                         ["1", "0", "0"])

    def test_a_dragged_box_reopens_where_it_was_left(self):
        app = self.start()
        app.press("About")
        box = self.open_about(app)
        start = self.session.title_bar_point(box)
        before = self.session.frame(box)
        self.session.drag(start, (start[0] - 300, start[1] - 200))
        moved = (before[0] - 300, before[1] - 200)
        self.session.close_with_key("Return", app.pid, ABOUT_TITLE)
        # The drag ends before the box closes: its last place is the one it reopens at.
        self.session.wait_active(app.window, "the main window")
        app.press("About")
        box = self.open_about(app)
        self.assertEqual(self.session.frame(box)[:2], moved)


if __name__ == "__main__":
    unittest.main()
