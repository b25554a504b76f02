// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ziv's rounding test: a value known only to lie within `error` of hi + lo has a correctly
// rounded double when both ends of that interval round to the same one.

#include <cmath>
#include <optional>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"

namespace quorvane {

// The least magnitude of a value the rounding test is given: above it the widened interval stays
// clear of the subnormals, where the test does not hold. Every caller declines below it.
constexpr double kMinRoundedPart = 0x1p-900;

// The double nearest every value within `error` of hi + lo, or nothing when they round
// differently. Why it is sound: the ends are taken wider, lo -+ (2 error + 2^-50 |lo|), so that
// their own rounding (at most 2^-53 of them) keeps them outside the interval; rounding to
// nearest is monotonic, so when hi + (the lower end) and hi + (the upper end) round to the same
// double, so does every value in between, ties included. Requires rounding to nearest, no
// overflow, and results above the subnormals (the kernels' domains see to both). Inline, so
// that it joins the kernels' code (a call costs as much as the test); as for double_double.h,
// include it only from files built with the exact double options (engine/CMakeLists.txt), since
// a copy compiled for the x87 or with contraction could take the place of the others.
inline std::optional<double> correctlyRounded(kernels::DoubleDouble value, double error) {
  if (error == 0.0) return value.hi + value.lo + 0.0;  // exact: one rounding; a zero part is +0
  const double widened = 2 * error + 0x1p-50 * std::fabs(value.lo);
  const double down = value.hi + (value.lo - widened);
  const double up = value.hi + (value.lo + widened);
  if (down != up) return std::nullopt;
  return down == 0.0 ? 0.0 : down;  // a zero part is +0
}

}  // namespace quorvane
