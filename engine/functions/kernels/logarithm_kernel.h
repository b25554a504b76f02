// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logarithm of the squared modulus, log(x^2 + y^2), in double-double: the parts scaled by a
// power of 2, their squares summed exactly but for the last low part, the sum written as
// 2^E m with m in [sqrt(2)/2, sqrt(2)), and log m = log(1/inv) + log1p(m inv - 1) with inv the
// double nearest 128/j for the multiple j/128 nearest m: log(1/inv) from a table, log1p from a
// polynomial on |m inv - 1| < 2^-7.4. Its relative error is at most kLogarithmRelativeError,
// proven by logarithm_kernel.g (the sum of squares, the reduction, the evaluation and the final
// sums) and logarithm_polynomial.sollya (the polynomial's approximation error and ln 2).

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - log(x^2 + y^2)| / |log(x^2 + y^2)| (logarithm_kernel.g).
constexpr double kLogarithmRelativeError = 0x1p-65;
// The domain: finite parts, the larger magnitude in [2^-1000, 2^1000], but not |z|^2 within
// about 1/256 of 1, where the logarithm is small and the proof's absolute bound does not cover
// it relatively.
constexpr double kLogarithmMinPart = 0x1p-1000;
constexpr double kLogarithmMaxPart = 0x1p1000;

// 1/ln 10 as two doubles, within kInverseLn10Error of it (logarithm_polynomial.sollya).
constexpr DoubleDouble kInverseLn10 = {0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};
constexpr double kInverseLn10Error = 0x1p-110;

// log(x^2 + y^2), or nothing outside the domain.
std::optional<DoubleDouble> logarithmOfSquaredModulus(double x, double y);

// The kernel's second half, for the kernels that reduce their own argument: log(2^e (mh + ml))
// for a whole e and mh + ml a normalized double-double with mh in [0.7, 1.42], or nothing for
// e = 0 and mh within about 1/256 of 1. Its error is what logarithm_kernel.g proves for the
// value it is given (log_one_plus_kernel.g for log1p's).
std::optional<DoubleDouble> logarithmOfReduced(DoubleDouble m, double e);

}  // namespace quorvane::kernels
