// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modulus |x + iy| = sqrt(x^2 + y^2) in double-double: the parts scaled by a power of 2 so
// that the larger lies in [1, 2), their squares summed exactly but for the last low part, and
// squareRoot (double_double_roots.h) of the sum. Its relative error is at most
// kModulusRelativeError, proven by modulus_kernel.g.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - |x + iy|| / |x + iy| (modulus_kernel.g).
constexpr double kModulusRelativeError = 0x1p-98;
// The domain: the larger part's magnitude in [2^-900, 2^900].
constexpr double kModulusMinPart = 0x1p-900;
constexpr double kModulusMaxPart = 0x1p900;

// |x + iy|, or nothing outside the domain.
std::optional<DoubleDouble> modulus(double x, double y);

}  // namespace quorvane::kernels
