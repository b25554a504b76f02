// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/modulus_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double_roots.h"

namespace quorvane::kernels {
namespace {

// Below this ratio of the smaller part to the larger, |x + iy| = larger (1 + e) with
// 0 <= e < 2^-900, far inside the bound, and the smaller part's square could underflow.
constexpr double kNegligibleRatio = 0x1p-450;

}  // namespace

std::optional<DoubleDouble> modulus(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;  // max and min skip a NaN
  const double larger = std::max(std::fabs(x), std::fabs(y));
  const double smaller = std::min(std::fabs(x), std::fabs(y));
  if (!(larger >= kModulusMinPart && larger <= kModulusMaxPart)) return std::nullopt;
  const std::int64_t exponent = exponentOf(larger);
  const double a = larger * powerOfTwo(-exponent);  // in [1, 2): exact
  const double b = smaller * powerOfTwo(-exponent);
  if (b < kNegligibleRatio) return DoubleDouble{larger, 0.0};

  const DoubleDouble aa = twoProduct(a, a);
  const DoubleDouble bb = twoProduct(b, b);
  const DoubleDouble q = twoSum(aa.hi, bb.hi);
  const double qLo = q.lo + (aa.lo + bb.lo);
  const DoubleDouble v = squareRoot({q.hi, qLo});
  // Scaling back is exact but for a low part among the subnormals: 2^-1075 at most, far inside
  // the bound.
  const double scale = powerOfTwo(exponent);
  return DoubleDouble{v.hi * scale, v.lo * scale};
}

}  // namespace quorvane::kernels
