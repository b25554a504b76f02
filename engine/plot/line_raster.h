// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels of a one-pixel line from P to Q, P included and Q excluded, by the closed form of
// Bresenham's line documented in canvas.h, limited to the pixels that lie inside a bitmap.

#include <cstdint>

#include "engine/plot/bitmap.h"

namespace quorvane {

void rasterizeLine(Bitmap& bitmap, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                   std::int32_t y1, std::uint8_t colour);

}  // namespace quorvane
