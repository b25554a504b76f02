// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// x^2 + y^2 - 1 for |z| next to 1, where the logarithm of |z|^2 is small and taken as log1p of
// it (log_one_plus_kernel.h): the squares as exact double-doubles, their sum with -1 by
// error-free sums (Knuth's twoSum, and Sterbenz's exact difference of the sum's high part and
// 1), so that the only roundings are two additions of the last error terms. Exactly 0 when
// |z| = 1; wherever the sum cancels, the terms that cancel are exact, and the bound on what is
// left (squared_modulus_minus_one.g) is tiny beside the result.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven relative bound of squared_modulus_minus_one.g on the last two additions, to the sum
// of the magnitudes of the three terms they add.
constexpr double kLastTermsRelativeError = 0x1p-50;
// The domain: finite parts whose squares sum to within 2^-7 of 1 (the larger part in [0.7, 1.01]).
constexpr double kNearOneMaxDistance = 0x1p-7;

struct BoundedDifference {
  DoubleDouble value;
  double error;  // an upper bound on |value.hi + value.lo - (x^2 + y^2 - 1)|
};

// x^2 + y^2 - 1, or nothing outside the domain.
std::optional<BoundedDifference> squaredModulusMinusOne(double x, double y);

}  // namespace quorvane::kernels
