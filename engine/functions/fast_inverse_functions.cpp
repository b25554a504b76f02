// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_inverse_functions.h"

#include <cmath>

#include "engine/functions/complex_parts.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/arc_tangent_kernel.h"
#include "engine/functions/kernels/logarithm_kernel.h"
#include "engine/functions/rounding_test.h"

namespace quorvane {
namespace {

using kernels::DoubleDouble;

// atanh(x + iy) = (1/4) log(((1 + x)^2 + y^2) / ((1 - x)^2 + y^2))
//               + (i/2) (atan2(y, 1 + x) + atan2(y, 1 - x)),
// the logarithms and arguments of 1 + z and 1/(1 - z). Both arguments have the sign of y, so
// their sum cancels nowhere; the difference of the logarithms cancels where the quotient is
// near 1, and its bound, computed with it, lets the rounding test decline there. atanh is odd,
// so the parts are computed for |x| and |y| and given their signs at the end. 1 + |x| and
// 1 - |x| are double-doubles (twoSum, exact), and the kernels take doubles: each kernel takes
// the high part, and the low part moves the value along the derivative (the bounds below).

// The domain beyond the kernels': parts at most this (the squares below stay far inside the
// double range) and 0 or at least the minimum (no product in the corrections or the kernels
// leaves the normal range).
constexpr double kMaxPart = 0x1p400;
constexpr double kMinPart = 0x1p-300;
// Below this a part's rounding test could reach the subnormals (rounding_test.h).
constexpr double kMinResult = 0x1p-900;

// The extra error of a correction along the derivative, relative to the kernel's value (for
// the argument) or absolute and relative to it (for the logarithm): the bounds below.
constexpr double kCorrectionError = 0x1p-101;

// The proven bound of double_double_difference.g (relative to the larger high part).
constexpr double kDifferenceRelativeError = 0x1p-100;

// atan2(y, xh + xl) for y >= 0 and |xl| <= 2^-53 |xh| (a twoSum's parts). With X = xh + xl,
// r^2 = xh^2 + y^2 and A = atan2(y, X):
//   atan2(y, X) = atan2(y, xh) - y xl / r^2 + R,  |R| <= xl^2 max|d^2/dX^2| / 2,
// and |d^2/dX^2 atan2(y, X)| = 2 |X| y / (X^2 + y^2)^2 <= 2 y / r^3 (1 + 2^-50) on the segment,
// so |R| <= 2^-106 xh^2 y / r^3 (1 + 2^-50) <= 2^-105.9 y / r <= 2^-105.8 A (y/r = sin A <= A).
// The correction itself is at most 2^-53 y |xh| / r^2 <= 2^-52.9 A, computed with five roundings
// (2^-50.6 of it), and added to the low part with one more (2^-53 of at most 2^-52 A): together
// below 2^-102.5 A, and with the kernel's kArcTangentRelativeError A, below
// (kArcTangentRelativeError + kCorrectionError) |hi| (errorBound's margin covers A <= |hi|
// (1 + 2^-51)).
std::optional<BoundedValue> argumentBeside(double y, DoubleDouble x) {
  const auto a = kernels::arcTangent2(y, x.hi);
  if (!a) return std::nullopt;
  const double correction = -(y * x.lo) / (x.hi * x.hi + y * y);
  const DoubleDouble value = kernels::twoSum(a->hi, a->lo + correction);
  return BoundedValue{value,
                      kernels::errorBound(kernels::kArcTangentRelativeError + kCorrectionError, *a)};
}

// log((xh + xl)^2 + y^2) for |xl| <= 2^-53 |xh|, likewise: with g(X) = log(X^2 + y^2),
// g' = 2X / (X^2 + y^2) and |g''| = 2 |y^2 - X^2| / (X^2 + y^2)^2 <= 2 / r^2 (1 + 2^-51), so
// |R| <= xl^2 / r^2 (1 + 2^-51) <= 2^-105.9; the correction 2 xh xl / r^2 is at most 2^-52,
// computed within 2^-50.6 of it, added to the low part (at most 2^-52 |hi|) with one rounding
// (2^-53 of both): together below kCorrectionError (1 + |hi|), beside the kernel's relative
// kLogarithmRelativeError.
std::optional<BoundedValue> logarithmBeside(DoubleDouble x, double y) {
  const auto l = kernels::logarithmOfSquaredModulus(x.hi, y);
  if (!l) return std::nullopt;
  const double correction = 2 * x.hi * x.lo / (x.hi * x.hi + y * y);
  const DoubleDouble value = kernels::twoSum(l->hi, l->lo + correction);
  const double error = (kernels::errorBound(kernels::kLogarithmRelativeError, *l) +
                        kCorrectionError * (1 + std::fabs(l->hi))) *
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

// value times a power of 2 from 2^-2 to 1: exact on the kernels' values, which lie far above
// the subnormals.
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

// Re atanh for x, y >= 0: log(((1 + x)^2 + y^2) / ((1 - x)^2 + y^2)) / 4, 0 for x = 0.
std::optional<double> realPart(double x, double y) {
  if (x == 0.0) return 0.0;
  const auto above = logarithmBeside(kernels::twoSum(1.0, x), y);
  if (!above) return std::nullopt;
  const auto below = logarithmBeside(kernels::twoSum(1.0, -x), y);
  if (!below) return std::nullopt;
  return rounded(scaled(boundedDifference(*above, *below), 0.25));
}

// Im atanh for x, y >= 0: (atan2(y, 1 + x) + atan2(y, 1 - x)) / 2.
std::optional<double> imaginaryPart(double x, double y) {
  const auto first = argumentBeside(y, kernels::twoSum(1.0, x));
  if (!first) return std::nullopt;
  const auto second = argumentBeside(y, kernels::twoSum(1.0, -x));
  if (!second) return std::nullopt;
  return rounded(scaled(boundedSumOfNonnegatives(*first, *second), 0.5));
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
