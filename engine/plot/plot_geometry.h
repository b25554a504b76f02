// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The derived values of an area that both plot operations share.

#include <cstdint>

#include "engine/plot/pixel_arithmetic.h"

namespace quorvane {

struct PlotGeometry {
  std::int32_t centreX;  // MX = W div 2, the column of the imaginary axis
  std::int32_t centreY;  // MY = H div 2, the row of the real axis
  std::int32_t scale;    // S = (W div 10) - 1, pixels per unit and between tick marks

  // C++ division truncates toward zero, as "div" does, and cannot overflow for a divisor of 2
  // or 10.
  static constexpr PlotGeometry of(std::int32_t width, std::int32_t height) {
    return {width / 2, height / 2, pixel_arithmetic::subtract(width / 10, 1)};
  }
};

}  // namespace quorvane
