# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The picture area on the screen after "Draw": inside the bevel it is the engine's bitmap pixel
for pixel (as quorvane-calc draws it), and on its outermost ring the bevel's two colours."""

import os
import subprocess
import tempfile
import unittest

from calculator import APPLICATION_TITLE, CONTROLS, SessionTestCase, prefix
from x_session import Pixels, wait_until

WORKED_EXAMPLE = ("1", "2", "3", "-1")


def engine_bitmap(operands):
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "plot.png")
        subprocess.run([os.path.join(prefix(), "bin", "quorvane-calc"), "draw", *operands,
                        "--output", path], check=True, capture_output=True)
        return Pixels.from_file(path)


class PictureTest(SessionTestCase):
    def picture_area(self, app):
        x, y = app.client_origin()
        left, top, width, height = CONTROLS["plotArea"]
        screen = self.session.screen_pixels(x + left, y + top, width, height)
        return [[screen.at(column, row) for column in range(width)] for row in range(height)]

    def inside_differences(self, app, bitmap):
        area = self.picture_area(app)
        return [(column, row, area[row][column], bitmap.at(column, row))
                for row in range(1, bitmap.height - 1) for column in range(1, bitmap.width - 1)
                if area[row][column] != bitmap.at(column, row)]

    def wait_for_picture(self, app, bitmap):
        wait_until(lambda: not self.inside_differences(app, bitmap), "the plot on the screen")

    def test_draw_shows_the_engine_bitmap_inside_the_bevel(self):
        bitmap = engine_bitmap(WORKED_EXAMPLE)
        self.assertEqual((bitmap.width, bitmap.height), CONTROLS["plotArea"][2:])
        app = self.start()
        app.fill(WORKED_EXAMPLE)
        app.press("Draw")
        try:
            self.wait_for_picture(app, bitmap)
        except AssertionError:
            self.fail(f"pixels that differ (x, y, screen, bitmap): "
                      f"{self.inside_differences(app, bitmap)[:10]}")

        area = self.picture_area(app)
        width, height = bitmap.width, bitmap.height
        shadow = {area[row][0] for row in range(height)} | {area[0][col] for col in range(width - 1)}
        highlight = ({area[row][width - 1] for row in range(height)}
                     | {area[height - 1][col] for col in range(1, width)})
        self.assertEqual(len(shadow), 1, shadow)
        self.assertEqual(len(highlight), 1, highlight)
        self.assertLess(sum(*shadow), sum(*highlight), "the shadow is the darker colour")

    def test_a_failed_draw_leaves_the_fresh_axes_without_a_segment(self):
        app = self.start()
        app.fill(WORKED_EXAMPLE)
        app.press("Draw")
        self.wait_for_picture(app, engine_bitmap(WORKED_EXAMPLE))
        app.write("num2Re", "x")
        app.press("Draw")
        app.wait_for_error_box()
        self.session.close_with_key("Return", app.pid, APPLICATION_TITLE)
        # A segment from the origin to itself sets no pixel: the axes alone.
        self.wait_for_picture(app, engine_bitmap(("0", "0", "0", "0")))


if __name__ == "__main__":
    unittest.main()
