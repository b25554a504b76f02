// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/rounding_test.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"

namespace quorvane {

std::optional<double> correctlyRounded(kernels::DoubleDouble value, double error) {
  if (error == 0.0) return value.hi + value.lo + 0.0;  // exact: one rounding; a zero part is +0
  const double widened = 2 * error + 0x1p-50 * std::fabs(value.lo);
  const double down = value.hi + (value.lo - widened);
  const double up = value.hi + (value.lo + widened);
  if (down != up) return std::nullopt;
  return down == 0.0 ? 0.0 : down;  // a zero part is +0
}

}  // namespace quorvane
