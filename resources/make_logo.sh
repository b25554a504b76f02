#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the About box logo: the product name on a blue gradient with a small complex-plane motif,
# saved as a colour baseline JPEG (8 bits per sample, three components) of 293 x 118 pixels.
# Needs ImageMagick's convert and the URW base fonts (Debian: imagemagick, fonts-urw-base35).
set -euo pipefail
cd "$(dirname "$0")"

convert -size 118x293 gradient:'#1c3f7a-#6fa3d8' -rotate 90 \
  -stroke '#ffffff' -strokewidth 2 -fill none \
  -draw 'line 30,96 110,96' -draw 'line 70,20 70,112' \
  -draw 'line 70,96 104,36' \
  -fill '#ffd34d' -stroke none -draw 'circle 104,36 108,36' \
  -font Nimbus-Sans-Bold -pointsize 34 -fill '#ffffff' -annotate +122+60 'Quorvane' \
  -font Nimbus-Sans-Regular -pointsize 13 -fill '#e8f0ff' -annotate +124+84 'complex numbers' \
  -type TrueColor -colorspace sRGB -sampling-factor 2x2 -interlace none -quality 90 \
  -strip logo.jpg
