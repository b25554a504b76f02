// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/double_double_argument.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/exp_kernel.h"

namespace quorvane::kernels {

std::optional<DoubleDouble> exponentialOfDoubleDouble(DoubleDouble x) {
  if (!(std::fabs(x.lo) <= kExpMaxLowPart)) return std::nullopt;
  const auto e = exponential(x.hi);
  if (!e) return std::nullopt;
  // e^x.lo = 1 + x.lo + (a remainder below 2^-86): Eh + (El + Eh x.lo), |El + Eh x.lo| < Eh.
  return fastTwoSum(e->hi, e->lo + e->hi * x.lo);
}

std::optional<SineAndCosine> sineAndCosineOfDoubleDouble(DoubleDouble x) {
  if (!(std::fabs(x.lo) <= kSinCosMaxLowPart)) return std::nullopt;
  const auto t = sineAndCosine(x.hi);
  if (!t || x.lo == 0.0) return t;
  // twoSum, not fastTwoSum: sin a or cos a may be smaller than x.lo times the other.
  const DoubleDouble sin = twoSum(t->sin.hi, t->sin.lo + x.lo * t->cos.hi);
  const DoubleDouble cos = twoSum(t->cos.hi, t->cos.lo - x.lo * t->sin.hi);
  return SineAndCosine{sin, cos, kSinCosOfDoubleDoubleError};
}

}  // namespace quorvane::kernels
