// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The argument atan2(y, x) in (-pi, pi] in double-double: the parts' magnitudes as the smaller s
// over the larger l, atan(s/l) = atan(c) + atan((s - c l)/(l + c s)) for the nearest c = j/64,
// atan(c) from a table and the other term, whose argument lies within 2^-7 of 0, from an odd
// polynomial; then the octant's multiple of pi/2 added or subtracted. Its relative error is at
// most kArcTangentRelativeError, proven by arc_tangent_kernel.g (the reduction, the quotient,
// the evaluation and the final sums) and arc_tangent_polynomial.sollya (the polynomial's
// approximation error and pi/2); near the positive real direction, where the table's entry is
// atan 0 = 0 and the result is the polynomial's alone, by arc_tangent_small.g, relative to the
// small result however small.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/kernel_tables.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - atan2(y, x)| / |atan2(y, x)| (arc_tangent_kernel.g).
constexpr double kArcTangentRelativeError = 0x1p-65;
// The domain: finite parts, the larger magnitude in [2^-1000, 2^1000] and the smaller 0 or at
// least 2^-900 times it (so that a result near 0 lies far above the subnormals, and so does
// its error bound).
constexpr double kArcTangentMinPart = 0x1p-1000;
constexpr double kArcTangentMaxPart = 0x1p1000;
constexpr double kArcTangentMinRatio = 0x1p-900;

// atan u = u + u^3 (c3 + c5 u^2 + c7 u^4 + c9 u^6 + c11 u^8) + error, the Taylor coefficients
// rounded to nearest (arc_tangent_polynomial.sollya bounds the error).
inline constexpr double kArcTangentC3 = -0x1.5555555555555p-2;
inline constexpr double kArcTangentC5 = 0x1.999999999999ap-3;
inline constexpr double kArcTangentC7 = -0x1.2492492492492p-3;
inline constexpr double kArcTangentC9 = 0x1.c71c71c71c71cp-4;
inline constexpr double kArcTangentC11 = -0x1.745d1745d1746p-4;

// pi/2 within 2^-106; pi is twice it, exactly.
inline constexpr DoubleDouble kArcTangentPiOverTwo = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// The octant: the argument is sign(y) (base + direction atan(s/l)).
struct ArcTangentOctant {
  DoubleDouble base;
  double direction;
};

// q(w) with w = u^2.
inline double arcTangentSeriesOfSquare(double w) {
  return kArcTangentC3 +
         w * (kArcTangentC5 + w * (kArcTangentC7 + w * (kArcTangentC9 + w * kArcTangentC11)));
}

// atan(s/l) for s/l at most 2^-7 (1 + 2^-52), relative to it (arc_tangent_small.g): the general
// path's operations once c = 0 has made its products, its table entry and its base 0.
inline DoubleDouble smallArcTangent(double s, double l) {
  const double uh = s / l;
  const DoubleDouble m = twoProduct(uh, l);
  const double ul = ((s - m.hi) - m.lo) / l;
  const double w = uh * uh;
  const double tail = (uh * w) * arcTangentSeriesOfSquare(w);
  return twoSum(uh, ul + (tail - ul * w));
}

inline ArcTangentOctant arcTangentOctantOf(bool negativeX, bool steep) {
  if (steep) return {kArcTangentPiOverTwo, negativeX ? 1.0 : -1.0};
  if (negativeX) return {{2 * kArcTangentPiOverTwo.hi, 2 * kArcTangentPiOverTwo.lo}, -1.0};
  return {{0.0, 0.0}, 1.0};
}

// atan2(y, x) (0 for y = 0 < x, pi for y = +0 > x), or nothing outside the domain. Inline, as
// logarithmOfSquaredModulus (logarithm_kernel.h), and under the same condition.
inline std::optional<DoubleDouble> arcTangent2(double y, double x) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;  // max and min skip a NaN
  const double larger = std::max(std::fabs(x), std::fabs(y));
  if (!(larger >= kArcTangentMinPart && larger <= kArcTangentMaxPart)) return std::nullopt;
  const ArcTangentOctant octant = arcTangentOctantOf(x<0.0, std::fabs(y)> std::fabs(x));
  // l in [1, 2) and s in [0, l], exact: a scaled s that is not exact lies below the ratio's
  // minimum and is declined, also where it rounds to 0 (a subnormal part beside a large one).
  const std::int64_t exponent = exponentOf(larger);
  const double l = larger * powerOfTwo(-exponent);
  const double smaller = std::min(std::fabs(x), std::fabs(y));
  const double s = smaller * powerOfTwo(-exponent);
  if (s == 0.0 && smaller != 0.0) return std::nullopt;
  if (s == 0.0 && octant.base.hi == 0.0) return DoubleDouble{0.0, 0.0};
  if (s != 0.0 && s < kArcTangentMinRatio) return std::nullopt;

  // j = s/l rounded to a multiple of 1/64, ties to even: |s/l - c| <= 2^-7 + 2^-53.
  constexpr double kShifter = 0x1.8p52;
  const double j = (64 * (s / l) + kShifter) - kShifter;
  if (j == 0.0 && octant.base.hi == 0.0) {
    const DoubleDouble small = smallArcTangent(s, l);
    return y < 0.0 ? DoubleDouble{-small.hi, -small.lo} : small;
  }
  const double c = j / 64;

  // u = (s - c l)/(l + c s) as uh + ul: numerator and denominator nearly exact, then the
  // quotient's remainder.
  const DoubleDouble cl = twoProduct(c, l);
  const DoubleDouble numerator = twoSum(s, -cl.hi);
  const double numeratorLo = numerator.lo - cl.lo;
  const DoubleDouble cs = twoProduct(c, s);
  const DoubleDouble denominator = twoSum(l, cs.hi);
  const double denominatorLo = denominator.lo + cs.lo;
  const double uh = numerator.hi / denominator.hi;
  const DoubleDouble m = twoProduct(uh, denominator.hi);
  const double remainder = ((numerator.hi - m.hi) - m.lo) + (numeratorLo - uh * denominatorLo);
  const double ul = remainder / denominator.hi;

  // atan(uh + ul) = uh + ul (1 - uh^2) + uh^3 q(uh^2) + ...
  const double w = uh * uh;
  const double tail = (uh * w) * arcTangentSeriesOfSquare(w);
  const DoubleDouble t = arcTangents()[static_cast<std::size_t>(j)];
  const double low = (t.lo + ul) + (tail - ul * w);

  // base + direction (t + uh + low)
  const double d = octant.direction;
  const DoubleDouble first = twoSum(octant.base.hi, d * t.hi);
  const DoubleDouble second = twoSum(first.hi, d * uh);
  const double rest = second.lo + (first.lo + (octant.base.lo + d * low));
  const DoubleDouble result = twoSum(second.hi, rest);
  if (y < 0.0) return DoubleDouble{-result.hi, -result.lo};
  return result;
}

}  // namespace quorvane::kernels
