// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real cosh and sinh together in double-double, from e^x and e^-x (exp_kernel.h):
// cosh x = (e^x + e^-x)/2, and sinh x = (e^x - e^-x)/2 for |x| >= 2^-8; below, where that
// difference would cancel, sinh x = x + x^3 (h3 + h5 x^2 + h7 x^4 + h9 x^6). Proven by
// sinh_series.g, hyperbolic_sums.g and sinh_polynomial.sollya:
//   |cosh - cosh x| <= kCoshRelativeError cosh x,
//   |sinh - sinh x| <= kSinhErrorOfCosh cosh x        for |x| >= 2^-8,
//   |sinh - sinh x| <= kSinhRelativeError |sinh x|    for |x| < 2^-8.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

constexpr double kCoshRelativeError = 0x1p-74;
constexpr double kSinhErrorOfCosh = 0x1p-74;
constexpr double kSinhRelativeError = 0x1p-69;

struct HyperbolicCosineAndSine {
  DoubleDouble cosh;
  DoubleDouble sinh;
  double coshError;  // absolute bounds, from the proven ones above; 0 where exact
  double sinhError;
};

// cosh x and sinh x on the domain of exp_kernel.h, or nothing outside it.
std::optional<HyperbolicCosineAndSine> hyperbolicCosineAndSine(double x);

}  // namespace quorvane::kernels
