// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/complex_parts.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double_roots.h"
#include "engine/functions/kernels/hyperbolic_kernel.h"
#include "engine/functions/kernels/sin_cos_kernel.h"

namespace quorvane {

using kernels::DoubleDouble;

// With N = n.hi + n.lo within eN of n, D within eD of d > 0, eD <= 2^-20 d.hi:
//   N/D - n/d = (N - n)/D + n (d - D)/(D d),
// so |N/D - n/d| <= (eN + |n| eD/d) / D, with |n| <= |n.hi| (1 + 2^-52) + eN,
// D >= d.hi (1 - 2^-52) and d >= D - eD >= d.hi (1 - 2^-52 - 2^-20); the computed quotient lies
// within kQuotientOfDoubleDoublesRelativeError |N/D| <= 2^-100 |n.hi| (1 + 2^-52) / D of N/D
// (quotient_of_double_doubles.g). Together
//   |Q - n/d| <= (eN + (|n.hi| + eN) eD/d.hi + 2^-100 |n.hi|) / d.hi (1 + 2^-19.9),
// and the factor 1 + 2^-18 covers that and the rounding of the bound's nine operations, all on
// nonnegative values (bound_margins.g). Where one falls below the normal range it errs by at most
// 2^-1075, far inside that margin: the sum above the division holds 2^-100 |n.hi|, and the
// callers' numerators lie above 2^-600 (sin, cos and sinh above 2^-305 on the kernels' domains,
// y^2 for y >= 2^-300); a quotient whose bound falls below the normal range lies below 2^-900 or
// below 2^-800 of its divisor, where the callers decline it. A zero n with eN = 0 is exact.
std::optional<BoundedValue> boundedQuotient(const BoundedValue& n, const BoundedValue& d) {
  if (!(d.value.hi > 0.0 && d.error <= 0x1p-20 * d.value.hi)) return std::nullopt;
  if (n.value.hi == 0.0 && n.error == 0.0) return BoundedValue{{0.0, 0.0}, 0.0};
  const DoubleDouble q = kernels::quotient(n.value, d.value);
  const double nSize = std::fabs(n.value.hi);
  const double error = (n.error + (nSize + n.error) * (d.error / d.value.hi) +
                        kernels::kQuotientOfDoubleDoublesRelativeError * nSize) /
                       d.value.hi * (1 + 0x1p-18);
  return BoundedValue{q, error};
}

std::optional<Factors> factors(double trigonometric, double hyperbolic) {
  const auto trig = kernels::sineAndCosine(trigonometric);
  const auto hyp = kernels::hyperbolicCosineAndSine(hyperbolic);
  if (!trig || !hyp) return std::nullopt;
  return Factors{{trig->sin, trig->error},
                 {trig->cos, trig->error},
                 {hyp->sinh, hyp->sinhError},
                 {hyp->cosh, hyp->coshError}};
}

}  // namespace quorvane
