// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exponential, the sine and the cosine of a double-double argument a + l, from the kernels'
// values at a (exp_kernel.h, sin_cos_kernel.h) moved along the derivative by l: e^(a + l) =
// e^a (1 + l + ...), sin(a + l) = sin a + l cos a + ..., cos(a + l) = cos a - l sin a + ...,
// with the second-order remainders inside the proven bounds (exp_of_double_double.g,
// sin_cos_of_double_double.g). Inline, as the kernels they extend; include this header only from
// files built with the exact double options (engine/CMakeLists.txt), as double_double.h.

#include <cmath>
#include <optional>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/exp_kernel.h"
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
inline std::optional<DoubleDouble> exponentialOfDoubleDouble(DoubleDouble x) {
  if (!(std::fabs(x.lo) <= kExpMaxLowPart)) return std::nullopt;
  const auto e = exponential(x.hi);
  if (!e) return std::nullopt;
  // e^x.lo = 1 + x.lo + (a remainder below 2^-86): Eh + (El + Eh x.lo), |El + Eh x.lo| < Eh.
  return fastTwoSum(e->hi, e->lo + e->hi * x.lo);
}

// sin and cos of x.hi + x.lo with their bound (the kernel's own where x.lo is 0), or nothing
// outside the domain.
inline std::optional<SineAndCosine> sineAndCosineOfDoubleDouble(DoubleDouble x) {
  if (!(std::fabs(x.lo) <= kSinCosMaxLowPart)) return std::nullopt;
  const auto t = sineAndCosine(x.hi);
  if (!t || x.lo == 0.0) return t;
  // twoSum, not fastTwoSum: sin a or cos a may be smaller than x.lo times the other.
  const DoubleDouble sin = twoSum(t->sin.hi, t->sin.lo + x.lo * t->cos.hi);
  const DoubleDouble cos = twoSum(t->cos.hi, t->cos.lo - x.lo * t->sin.hi);
  return SineAndCosine{sin, cos, kSinCosOfDoubleDoubleError};
}

}  // namespace quorvane::kernels
