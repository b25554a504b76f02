// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_inverse_functions.h"

#include <cmath>

#include "engine/functions/complex_parts.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/arc_tangent_kernel.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/logarithm_kernel.h"
#include "engine/functions/rounding_test.h"

namespace quorvane {
namespace {

using kernels::DoubleDouble;

// atanh(x + iy) = (1/4) log(1 + 4x / ((1 - x)^2 + y^2)) + (i/2) atan2(2y, (1 - x)(1 + x) - y^2),
// the logarithm and argument of (1 + z)/(1 - z) = (1 + z)(1 - conj z) / |1 - z|^2, whose real
// part is 1 + u with u = 4x / |1 - z|^2 and whose imaginary part is 2y / |1 - z|^2. For x >= 0
// (atanh is odd, so the parts are computed for |x| and |y| and given their signs at the end)
// nothing cancels in 1 + u; (1 - x)(1 + x) - y^2 cancels near |z| = 1, but there the argument is
// near pi/2, and an absolute error in the argument's second coordinate moves it by that error
// over |1 + z| |1 - z|, small away from the branch points. The bounds are computed with the
// values (complex_parts.h) and the kernels take doubles: each takes the high part of its
// double-double argument, and the low part moves the value along the derivative (the bounds
// below), so that where a bound says too little the rounding test declines.

// The domain beyond the kernels': parts at most this (the squares stay far inside the double
// range) and 0 or at least the minimum (no product leaves the normal range).
constexpr double kMaxPart = 0x1p400;
constexpr double kMinPart = 0x1p-300;
// Below this a part's rounding test could reach the subnormals (rounding_test.h), and a quotient
// leave the domain of the kernels' quotient (double_double_roots.h).
constexpr double kMinResult = 0x1p-900;

// The extra error of a correction along the derivative, relative to the kernel's value (for
// the argument) or absolute (for the logarithm): the bounds below.
constexpr double kCorrectionError = 0x1p-101;

// The proven bound of double_double_difference.g (relative to the larger high part).
constexpr double kDifferenceRelativeError = 0x1p-100;

// atan2(y, X) for y >= 0 and X within x.error of x.value = xh + xl, |xl| <= 2^-53 |xh| (a twoSum's
// parts). With r^2 = xh^2 + y^2 and A = atan2(y, xh + xl):
//   atan2(y, xh + xl) = atan2(y, xh) - y xl / r^2 + R,  |R| <= xl^2 max|d^2/dX^2| / 2,
// and |d^2/dX^2 atan2(y, X)| = 2 |X| y / (X^2 + y^2)^2 <= 2 y / r^3 (1 + 2^-50) between xh and
// xh + xl, so |R| <= 2^-106 xh^2 y / r^3 (1 + 2^-50) <= 2^-105.9 y / r <= 2^-105.8 A (y/r = sin A
// <= A). The correction itself is at most 2^-53 y |xh| / r^2 <= 2^-52.9 A, computed with five
// roundings (2^-50.6 of it), and added to the low part with one more (2^-53 of at most 2^-52 A):
// together below 2^-102.5 A, and with the kernel's kArcTangentRelativeError A, below
// (kArcTangentRelativeError + kCorrectionError) |hi| (errorBound's margin covers A <= |hi|
// (1 + 2^-51)). The exact X moves the argument by at most x.error times |d/dX atan2(y, X)| =
// y / (X^2 + y^2) <= y / m, with m at most the least X^2 + y^2 within |xl| + x.error of xh:
// n = |xh| (1 - 2^-51) - x.error (1 + 2^-50), each term and the difference rounded, is at most
// |xh| (1 - 2^-53) - x.error <= |xh| - |xl| - x.error (when it is positive; 0 otherwise), and m =
// n^2 + y^2 is taken smaller by 2^-40 for its own three roundings.
std::optional<BoundedValue> argument(double y, const BoundedValue& x) {
  const auto a = kernels::arcTangent2(y, x.value.hi);
  if (!a) return std::nullopt;
  const double correction = -(y * x.value.lo) / (x.value.hi * x.value.hi + y * y);
  const DoubleDouble value = kernels::twoSum(a->hi, a->lo + correction);
  const double nearest =
      std::fmax(std::fabs(x.value.hi) * (1 - 0x1p-51) - x.error * (1 + 0x1p-50), 0.0);
  const double m = (nearest * nearest + y * y) * (1 - 0x1p-40);
  if (!(m > 0.0)) return std::nullopt;
  const double error =
      kernels::errorBound(kernels::kArcTangentRelativeError + kCorrectionError, *a) +
      x.error * y / m * (1 + 0x1p-20);
  return BoundedValue{value, error};
}

// log(W) for W within w.error of w.value = wh + wl, wh >= 1, |wl| <= 2^-53 wh, likewise: the
// kernel gives log(wh^2) = 2 log wh; with g = log, |g''| = 1/W^2 <= 1/wh^2 for W >= wh (and
// (1 + 2^-51) / wh^2 below it), so |R| <= wl^2 / wh^2 (1 + 2^-51) / 2 <= 2^-106.9; the correction
// wl / wh is at most 2^-53, computed with one rounding, and added to the low part (at most
// 2^-53 |hi|) with one more (2^-53 of both): together below kCorrectionError (1 + |hi|), beside
// the kernel's relative kLogarithmRelativeError. The exact W moves it by at most
// w.error / (wh - |wl| - w.error), which is declined when it says too little.
std::optional<BoundedValue> logarithm(const BoundedValue& w) {
  const double least = w.value.hi - std::fabs(w.value.lo) - w.error;
  if (!(least >= 0.5)) return std::nullopt;
  const auto l = kernels::logarithmOfSquaredModulus(w.value.hi, 0.0);
  if (!l) return std::nullopt;
  const DoubleDouble half = {0.5 * l->hi, 0.5 * l->lo};  // exact: |l| >= 2^-9
  const DoubleDouble value = kernels::twoSum(half.hi, half.lo + w.value.lo / w.value.hi);
  const double error = (kernels::errorBound(kernels::kLogarithmRelativeError, half) +
                        kCorrectionError * (1 + std::fabs(half.hi)) + w.error / least) *
                       (1 + 0x1p-20);
  return BoundedValue{value, error};
}

// a - b: twoSum of the high parts, the low parts' difference added with two roundings
// (double_double_difference.g), a last twoSum; the factor 1 + 2^-20 covers the bound's own
// roundings.
BoundedValue boundedDifference(const BoundedValue& a, const BoundedValue& b) {
  const DoubleDouble high = kernels::twoSum(a.value.hi, -b.value.hi);
  const double low = high.lo + (a.value.lo - b.value.lo);
  const double larger = std::fmax(std::fabs(a.value.hi), std::fabs(b.value.hi));
  return {kernels::twoSum(high.hi, low),
          (a.error + b.error + kDifferenceRelativeError * larger) * (1 + 0x1p-20)};
}

// v times a power of 2 from 2^-2 to 1: exact on the values here, which lie far above the
// subnormals.
BoundedValue scaled(const BoundedValue& v, double factor) {
  return {{v.value.hi * factor, v.value.lo * factor}, v.error * factor};
}

std::optional<double> rounded(const BoundedValue& v) {
  if (v.error != 0.0 && !(std::fabs(v.value.hi) >= kMinResult)) return std::nullopt;
  return correctlyRounded(v.value, v.error);
}

bool inDomain(double part) {
  const double size = std::fabs(part);
  return size <= kMaxPart && (size == 0.0 || size >= kMinPart);  // false for a NaN
}

BoundedValue exact(DoubleDouble v) {
  return {v, 0.0};
}

BoundedValue square(const BoundedValue& v) {
  return boundedProduct(v, v);
}

// Re atanh for x, y >= 0: log(1 + 4x / ((1 - x)^2 + y^2)) / 4, 0 for x = 0.
std::optional<double> realPart(double x, double y) {
  if (x == 0.0) return 0.0;
  const BoundedValue d =
      boundedSumOfNonnegatives(square(exact(kernels::twoSum(1.0, -x))), square(exact({y, 0.0})));
  if (!(4 * x >= kMinResult * d.value.hi)) return std::nullopt;
  const auto u = boundedQuotient(exact({4 * x, 0.0}), d);
  if (!u) return std::nullopt;
  const auto l = logarithm(boundedSumOfNonnegatives(exact({1.0, 0.0}), *u));
  if (!l) return std::nullopt;
  return rounded(scaled(*l, 0.25));
}

// Im atanh for x, y >= 0: atan2(2y, (1 - x)(1 + x) - y^2) / 2.
std::optional<double> imaginaryPart(double x, double y) {
  const BoundedValue c = boundedDifference(
      boundedProduct(exact(kernels::twoSum(1.0, -x)), exact(kernels::twoSum(1.0, x))),
      square(exact({y, 0.0})));
  const auto a = argument(2 * y, c);
  if (!a) return std::nullopt;
  return rounded(scaled(*a, 0.5));
}

}  // namespace

// A zero y takes the cut's side of complex_functions.h: from below right of 1 (Im -pi/2), from
// above left of -1 (Im pi/2); between them the imaginary part is 0 either way.
std::optional<ComplexValue> fastInverseHyperbolicTangent(ComplexValue z) {
  if (!inDomain(z.re) || !inDomain(z.im)) return std::nullopt;
  const double x = std::fabs(z.re);
  const double y = std::fabs(z.im);
  if (x == 1.0 && y == 0.0) return std::nullopt;  // the poles: an error, on the exact path
  const auto re = realPart(x, y);
  if (!re) return std::nullopt;
  const auto im = imaginaryPart(x, y);
  if (!im) return std::nullopt;
  const bool negativeIm = z.im < 0.0 || (z.im == 0.0 && z.re > 0.0);
  // Adding +0 turns a -0 into +0: a zero part is +0.
  return ComplexValue{(z.re < 0.0 ? -*re : *re) + 0.0, (negativeIm ? -*im : *im) + 0.0};
}

// atan z = -i atanh(iz), iz = -y + ix; the cuts' sides agree: above i (iz left of -1) from the
// right, which is atanh's from above, and below -i (iz right of 1) from the left, atanh's from
// below.
std::optional<ComplexValue> fastInverseTangent(ComplexValue z) {
  const auto w = fastInverseHyperbolicTangent({-z.im, z.re});
  if (!w) return std::nullopt;
  return ComplexValue{w->im, -w->re + 0.0};
}

}  // namespace quorvane
