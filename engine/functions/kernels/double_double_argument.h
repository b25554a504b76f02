// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exponential, the sine and the cosine of a double-double argument a + l, from the kernels'
// values at a (exp_kernel.h, sin_cos_kernel.h) moved along the derivative by l: e^(a + l) =
// e^a (1 + l + ...), sin(a + l) = sin a + l cos a + ..., cos(a + l) = cos a - l sin a + ...,
// with the second-order remainders inside the proven bounds (exp_of_double_double.g,
// sin_cos_of_double_double.g).

#include <optional>

#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/sin_cos_kernel.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - e^(a + l)| / e^(a + l) (exp_of_double_double.g).
constexpr double kExpOfDoubleDoubleRelativeError = 0x1p-74;
// The proven bound on |hi + lo - sin(a + l)| and on |hi + lo - cos(a + l)|
// (sin_cos_of_double_double.g).
constexpr double kSinCosOfDoubleDoubleError = 0x1p-71;
// The domains: a in the kernel's, and the low part of a normalized double-double, at most these.
constexpr double kExpMaxLowPart = 0x1p-43;
constexpr double kSinCosMaxLowPart = 0x1p-39;

// e^(x.hi + x.lo), or nothing outside the domain.
std::optional<DoubleDouble> exponentialOfDoubleDouble(DoubleDouble x);

// sin and cos of x.hi + x.lo with their bound (the kernel's own where x.lo is 0), or nothing
// outside the domain.
std::optional<SineAndCosine> sineAndCosineOfDoubleDouble(DoubleDouble x);

}  // namespace quorvane::kernels
