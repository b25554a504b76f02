// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modulus |x + iy| correctly rounded to a double, with one square root and no division: the
// parts scaled by a power of 2 so that the larger lies in [1, 2), x^2 + y^2 as exact products
// and sums, r the double square root of its rounded sum, and the choice between r and its two
// neighbours decided by the sign of x^2 + y^2 - m^2 at the midpoints m beside r. That sign comes
// from the residual x^2 + y^2 - r^2, computed within kRoundedModulusResidueError
// (rounded_modulus_kernel.g); next to a midpoint, where the bound leaves the sign open, it is
// computed exactly when the smaller part lies on the grid that exact midpoints need, and left to
// the caller otherwise.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on the computed residual's error, in the scale where the larger part lies in
// [1, 2) (rounded_modulus_kernel.g).
constexpr double kRoundedModulusResidueError = 0x1p-100;
// The domain: the larger part's magnitude in [2^-900, 2^900], as modulus_kernel.h's.
constexpr double kRoundedModulusMinPart = 0x1p-900;
constexpr double kRoundedModulusMaxPart = 0x1p900;

// The double nearest |x + iy| (ties to even), or nothing outside the domain and where the
// residual's bound cannot decide (about one argument in 2^45, or none on the grid).
std::optional<double> roundedModulus(double x, double y);

// The proven bound on |hi + lo - sqrt(a^2 + b^2)| / sqrt(a^2 + b^2) for scaledModulus, whose low
// part is at most 2^-52 of its high part (rounded_modulus_double_double.g).
constexpr double kScaledModulusRelativeError = 0x1p-99;
// sqrt(a^2 + b^2) as a double-double, r + (a^2 + b^2 - r^2)/(2r) from the same residual, for a in
// [1, 2) and b in [0, a].
DoubleDouble scaledModulus(double a, double b);

}  // namespace quorvane::kernels
