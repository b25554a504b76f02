#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the application icon, 2 - 3i over 7 + 8i in red on white, from its pixel table.

Outputs, next to this script:
  quorvane.png  32 x 32 pixels as 24-bit RGB in the colours of the standard 16-colour palette
                (bright red and white), for the desktop's icon theme;
  quorvane.xpm  the same pixels as C source, compiled into the program, which so needs no image
                decoder (nor Qt's image plug-ins) to show its icon.

Only the standard library is used, so the files can be made again on any machine.
"""

import pathlib
import struct
import zlib

SIZE = 32

# Red columns per row; every other pixel is white. Ranges are inclusive.
RED_PIXELS = {
    8: [(9, 10), (15, 16), (20, 20)],
    9: [(8, 8), (10, 10), (17, 17)],
    10: [(10, 10), (16, 16), (19, 20)],
    11: [(9, 9), (12, 13), (17, 17), (20, 20)],
    12: [(9, 9), (17, 17), (20, 20)],
    13: [(8, 10), (15, 16), (19, 21)],
    15: [(8, 22)],
    19: [(8, 11), (14, 14), (18, 19), (22, 22)],
    20: [(11, 11), (14, 14), (17, 17), (20, 20)],
    21: [(10, 10), (12, 16), (18, 19), (21, 22)],
    22: [(10, 10), (14, 14), (17, 17), (19, 20), (22, 22)],
    23: [(10, 10), (14, 14), (17, 17), (20, 20), (22, 22)],
    24: [(9, 9), (18, 19), (21, 23)],
}

# The standard 16-colour palette as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
RED, WHITE = 9, 15


def palette_index(x, y):
    for first, last in RED_PIXELS.get(y, []):
        if first <= x <= last:
            return RED
    return WHITE


def rgb_png(size, colour_at):
    """A size x size 24-bit RGB PNG whose pixel (x, y) has the colour colour_at(x, y)."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = bytearray()
    for y in range(size):
        raw.append(0)  # filter type: none
        for x in range(size):
            raw.extend(colour_at(x, y))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def png_bytes():
    return rgb_png(SIZE, lambda x, y: PALETTE[palette_index(x, y)])


def xpm_text():
    rows = []
    for y in range(SIZE):
        rows.append("".join("r" if palette_index(x, y) == RED else "w" for x in range(SIZE)))
    lines = [f'"{SIZE} {SIZE} 2 1",', '"r c #FF0000",', '"w c #FFFFFF",']
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    return ("/* XPM */\n/* Made by make_icon.py from the icon's pixel table. */\n"
            "static const char* const quorvane_xpm[] = {\n" + "\n".join(lines) + "\n};\n")


def main():
    here = pathlib.Path(__file__).resolve().parent
    (here / "quorvane.png").write_bytes(png_bytes())
    (here / "quorvane.xpm").write_text(xpm_text())


if __name__ == "__main__":
    main()
