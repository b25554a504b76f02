// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modulus |x + iy| correctly rounded to a double, with one square root and no division: the
// parts scaled by a power of 2 so that the larger lies in [1, 2), x^2 + y^2 as exact products
// and sums, r the double square root of its rounded sum, and the choice between r and its two
// neighbours decided by the sign of x^2 + y^2 - m^2 at the midpoints m beside r. That sign comes
// from the residual x^2 + y^2 - r^2, computed within kRoundedModulusResidueError
// (modulus_residual.h, rounded_modulus_kernel.g); next to a midpoint, where the bound leaves the
// sign open, it is computed exactly when the smaller part lies on the grid that exact midpoints
// need, and left to the caller otherwise.

#include <optional>

namespace quorvane::kernels {

// The domain: the larger part's magnitude in [2^-900, 2^900], as modulus_kernel.h's.
constexpr double kRoundedModulusMinPart = 0x1p-900;
constexpr double kRoundedModulusMaxPart = 0x1p900;

// The double nearest |x + iy| (ties to even), or nothing outside the domain and where the
// residual's bound cannot decide (about one argument in 2^45, or none on the grid).
std::optional<double> roundedModulus(double x, double y);

}  // namespace quorvane::kernels
