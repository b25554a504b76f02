// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/log_one_plus_kernel.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/log_one_plus_polynomial.h"
#include "engine/functions/kernels/logarithm_kernel.h"

namespace quorvane::kernels {
namespace {

// Below this log1p u is u within 2^-70 of it (log_one_plus_polynomial.sollya); from here on
// every product the polynomial takes is far above the subnormals.
constexpr double kLogOnePlusTiny = 0x1p-70;
// Below this the polynomial is evaluated at u itself (log_one_plus_kernel.g); from here on
// 1 + u lies far enough from 1 for the table (log_one_plus_reduced.g).
constexpr double kLogOnePlusDirect = 0x1.7p-8;
constexpr double kSqrt2 = 1.4142135623730951;

// log1p(uh + ul) = uh - uh^2/2 + uh^3 P(uh) + ul (1 - uh) + ...
DoubleDouble logOnePlusSmall(DoubleDouble u) {
  const DoubleDouble square = twoProduct(u.hi, u.hi);
  const double tail = (square.hi * u.hi) * logOnePlusPolynomial(u.hi);
  const double small = ((u.lo - u.lo * u.hi) - square.lo * 0.5) + tail;
  const DoubleDouble lead = fastTwoSum(u.hi, -(square.hi * 0.5));
  return fastTwoSum(lead.hi, lead.lo + small);
}

// 1 + u = 2^e m with m in [sqrt(2)/2, sqrt(2)) (about), then the logarithm kernel's table.
std::optional<DoubleDouble> logOnePlusReduced(DoubleDouble u) {
  const DoubleDouble v = twoSum(1.0, u.hi);
  const double vl = v.lo + u.lo;
  const double e = v.hi < kSqrt2 / 2 ? -1.0 : (v.hi >= kSqrt2 ? 1.0 : 0.0);
  const double scale = e < 0 ? 2.0 : (e > 0 ? 0.5 : 1.0);
  return logarithmOfReduced({v.hi * scale, vl * scale}, e);
}

}  // namespace

std::optional<DoubleDouble> logOnePlus(DoubleDouble u) {
  const double magnitude = std::fabs(u.hi);
  if (!(magnitude <= kLogOnePlusMaxMagnitude)) return std::nullopt;  // and NaN
  if (magnitude < kLogOnePlusTiny) return u;
  if (magnitude < kLogOnePlusDirect) return logOnePlusSmall(u);
  return logOnePlusReduced(u);
}

}  // namespace quorvane::kernels
