// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/inverse_function_parts.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/arc_tangent_kernel.h"
#include "engine/functions/kernels/double_double_roots.h"
#include "engine/functions/kernels/log_one_plus_kernel.h"
#include "engine/functions/kernels/logarithm_kernel.h"
#include "engine/functions/rounding_test.h"

namespace quorvane {
namespace {

using kernels::DoubleDouble;

// The extra error of a step along the derivative, relative to the argument's value, or absolute
// for the logarithm's: the bounds below.
constexpr double kCorrectionError = 0x1p-101;
// Below this a quotient's products could leave the normal range (double_double_roots.h).
constexpr double kMinQuotient = 0x1p-800;
// The larger magnitude of an argument's coordinates: within these the squares and their sums
// stay in the normal range.
constexpr double kMinArgumentPart = 0x1p-500;
constexpr double kMaxArgumentPart = 0x1p500;
// The least nonzero second coordinate: with it A >= y / r >= 2^-951 and r^2 A >= r y >= 2^-950,
// so that a step's product or quotient that falls among the subnormals (2^-1075 at most)
// errs by at most 2^-123 A (inverse_argument_step.g). The callers' lie above 2^-402.
constexpr double kMinArgumentOrdinate = 0x1p-450;
// Added to the numerator of an argument's error term where it holds a product of two nonzero
// factors, so that its products' roundings below the normal range (2^-1075 each) stay within its
// margin of 2^-20 (magnitude_bounds.g); it changes no numerator above 2^-997.
constexpr double kErrorNumeratorFloor = 0x1p-1050;

constexpr double kMaxPart = 0x1p400;
constexpr double kMinPart = 0x1p-300;

bool inDomain(double part) {
  const double size = std::fabs(part);
  return size <= kMaxPart && (size == 0.0 || size >= kMinPart);  // false for a NaN
}

// A lower bound on the magnitudes within v.error and |v.lo| of v.hi, 0 if those reach 0:
// |hi| (1 - 2^-51) - error (1 + 2^-50), each term and the difference rounded, is at most
// |hi| (1 - 2^-53) - error <= |hi| - |lo| - error when positive (magnitude_bounds.g).
double leastMagnitude(const BoundedValue& v) {
  return std::fmax(std::fabs(v.value.hi) * (1 - 0x1p-51) - v.error * (1 + 0x1p-50), 0.0);
}

// An upper bound on those magnitudes, likewise (magnitude_bounds.g).
double largestMagnitude(const BoundedValue& v) {
  return (std::fabs(v.value.hi) * (1 + 0x1p-51) + v.error) * (1 + 0x1p-50);
}

}  // namespace

bool inInverseFunctionDomain(ComplexValue z) {
  return inDomain(z.re) && inDomain(z.im);
}

// The four are odd series f(z) = z + sum c_k z^(2k+1) with |c_k| <= 1/3 for k >= 1. Every term of
// Re z^(2k+1) holds an odd power of x, so |Re z^(2k+1)| <= |x| (|x| + |y|)^(2k) <= |x| (2|z|^2)^k,
// and likewise |Im z^(2k+1)| <= |y| (2|z|^2)^k: Re f(z) = x (1 + d) with |d| <= 2|z|^2 / (1 -
// 2|z|^2) < 2^-55.9 for |x|, |y| <= 2^-29, and so for Im f. A value within 2^-54 of a double x,
// relative, rounds to x: half the gap to either neighbour is at least 2^-54 |x| (2^-54 |x| exactly
// below a power of 2, where the gap below is the smaller one, and more among the subnormals).
// near_zero_series.g checks the numbers.
std::optional<ComplexValue> nearZeroValue(ComplexValue z) {
  constexpr double kNearZero = 0x1p-29;
  if (!(std::fabs(z.re) <= kNearZero && std::fabs(z.im) <= kNearZero)) return std::nullopt;
  return ComplexValue{z.re + 0.0, z.im + 0.0};
}

// a - b: twoSum of the high parts, the low parts' difference added with two roundings
// (double_double_difference.g), a last twoSum; the factor 1 + 2^-20 covers the bound's own
// roundings (bound_margins.g).
BoundedValue boundedDifference(const BoundedValue& a, const BoundedValue& b) {
  const DoubleDouble high = kernels::twoSum(a.value.hi, -b.value.hi);
  const double low = high.lo + (a.value.lo - b.value.lo);
  const double larger = std::fmax(std::fabs(a.value.hi), std::fabs(b.value.hi));
  return {kernels::twoSum(high.hi, low),
          (a.error + b.error + kDifferenceRelativeError * larger) * (1 + 0x1p-20)};
}

// The high part and the error lie far above the subnormals where the callers scale (an error of
// at least 2^-100 of a value above 2^-900); a low part among them loses at most 2^-1075, far
// inside the 1 + 2^-20 margins of the bounds that take it and the rounding test's doubled error.
BoundedValue scaled(const BoundedValue& v, double factor) {
  return {{v.value.hi * factor, v.value.lo * factor}, v.error * factor};
}

// With T = t.hi + t.lo within t.error of t: |sqrt(t) - sqrt(T)| = |t - T| / (sqrt(t) + sqrt(T))
// <= t.error / sqrt(T) (t >= 0 in every caller: a sum of squares, or a product of two
// nonnegative values), and the root within kSquareRootRelativeError sqrt(T) of sqrt(T); sqrt(T)
// lies within 2^-52 of the root's high part, relatively, and the factor 1 + 2^-20 covers that and
// the bound's roundings (bound_margins.g).
std::optional<BoundedValue> boundedSquareRoot(const BoundedValue& t) {
  if (t.value.hi == 0.0 && t.error == 0.0) return BoundedValue{{0.0, 0.0}, 0.0};
  if (!(t.value.hi >= kMinRoundedPart)) return std::nullopt;
  const DoubleDouble root = kernels::squareRoot(t.value);
  const double error =
      (kernels::kSquareRootRelativeError * root.hi + t.error / root.hi) * (1 + 0x1p-20);
  return BoundedValue{root, error};
}

std::optional<BoundedValue> boundedQuotientAbove(const BoundedValue& n, const BoundedValue& d) {
  if (n.value.hi == 0.0 && n.error == 0.0) return BoundedValue{{0.0, 0.0}, 0.0};
  if (!(n.value.hi >= kMinQuotient * d.value.hi)) return std::nullopt;
  return boundedQuotient(n, d);
}

// With X = xh + xl, Y = yh + yl, r^2 = xh^2 + yh^2 and A = atan2(Y, X) in [0, pi]:
//   atan2(Y, X) = atan2(yh, xh) + (xh yl - yh xl) / r^2 + R,
// R the second-order remainder: the second derivatives of atan2 are 2XY/r^4, -2XY/r^4 and
// (Y^2 - X^2)/r^4 between the two points, and the steps at most 2^-53 |xh| and 2^-53 |yh|, so
// |R| <= 2^-105 |xh| |yh| / r^2 (1 + 2^-16) <= 2^-105 yh / r <= 2^-104.9 A (Y/r = sin A <= A).
// The step itself is at most 2^-52 |xh| |yh| / r^2 <= 2^-51.9 A, computed within 2^-50.6 of it
// plus the products' and the quotient's roundings below the normal range (2^-123 A with
// kMinArgumentOrdinate), and added to the low part with one more rounding (2^-53 of at most
// 2^-51 A): together below 2^-102 A (inverse_argument_step.g), and with the kernel's
// kArcTangentRelativeError A, below (kArcTangentRelativeError + kCorrectionError) |hi|
// (errorBound's margin covers A <= |hi| (1 + 2^-51)). The exact values move A by at most
// x.error |dA/dX| + y.error |dA/dY| = (x.error |Y| + y.error |X|) / (X^2 + Y^2) over the box the
// bounds allow (the mean value theorem: the box lies in the closed upper half plane, away from
// the origin), at most the largest magnitudes over m, the least X^2 + Y^2 there, which is taken
// smaller by 2^-40 for the roundings of its own computation (magnitude_bounds.g: each rounding
// of that bound on its safe side).
std::optional<BoundedValue> boundedArgument(const BoundedValue& y, const BoundedValue& x) {
  const double xh = x.value.hi;
  const double yh = y.value.hi;
  const double larger = std::fmax(std::fabs(xh), std::fabs(yh));
  if (!(larger >= kMinArgumentPart && larger <= kMaxArgumentPart)) return std::nullopt;
  if (yh != 0.0 && !(yh >= kMinArgumentOrdinate)) return std::nullopt;
  const auto a = kernels::arcTangent2(yh, xh);
  if (!a) return std::nullopt;
  const double step = (xh * y.value.lo - yh * x.value.lo) / (xh * xh + yh * yh);
  const DoubleDouble value = kernels::twoSum(a->hi, a->lo + step);
  double error = kernels::errorBound(kernels::kArcTangentRelativeError + kCorrectionError, *a);
  if (x.error != 0.0 || y.error != 0.0) {
    const double nx = leastMagnitude(x);
    const double ny = leastMagnitude(y);
    const double m = (nx * nx + ny * ny) * (1 - 0x1p-40);
    if (!(m >= kMinArgumentPart * kMinArgumentPart)) return std::nullopt;
    const double ly = largestMagnitude(y);
    const double lx = largestMagnitude(x);
    // A zero factor makes its product exactly 0, with nothing to lose below the normal range.
    const bool roundedProduct = (x.error != 0.0 && ly != 0.0) || (y.error != 0.0 && lx != 0.0);
    const double numeratorFloor = roundedProduct ? kErrorNumeratorFloor : 0.0;
    error += (x.error * ly + y.error * lx + numeratorFloor) / m * (1 + 0x1p-20);
  }
  return BoundedValue{value, error};
}

// With W = wh + wl: the kernel gives log(wh^2) = 2 log wh, and log W = log wh + wl / wh + R with
// |R| <= wl^2 / wh^2 (1 + 2^-51) / 2 <= 2^-106.9; the step wl / wh is at most 2^-53, computed with
// one rounding, and added to the low part (at most 2^-53 |hi|) with one more (2^-53 of both):
// together below kCorrectionError (1 + |hi|) (inverse_logarithm_step.g, with the halving of a
// subnormal low part), beside the kernel's relative kLogarithmRelativeError. The exact w moves it
// by at most w.error over the least w within the bounds (|log' | = 1/w), which is declined below
// 1/2; bound_margins.g, the sum's roundings.
std::optional<BoundedValue> boundedLogarithm(const BoundedValue& w) {
  const double least = leastMagnitude(w);
  if (!(least >= 0.5)) return std::nullopt;
  const auto l = kernels::logarithmOfSquaredModulus(w.value.hi, 0.0);
  if (!l) return std::nullopt;
  const DoubleDouble half = {0.5 * l->hi, 0.5 * l->lo};  // hi exact: |l| >= 2^-9
  const DoubleDouble value = kernels::twoSum(half.hi, half.lo + w.value.lo / w.value.hi);
  const double error = (kernels::errorBound(kernels::kLogarithmRelativeError, half) +
                        kCorrectionError * (1 + std::fabs(half.hi)) + w.error / least) *
                       (1 + 0x1p-20);
  return BoundedValue{value, error};
}

// For V within v.error of v's value: the kernel within kLogOnePlusRelativeError |log1p V| of
// log1p V, and |log1p v - log1p V| <= v.error / (1 + min(v, V)) <= 2 v.error, as v and V lie
// above -2^-30; the factor 1 + 2^-20 covers errorBound's margin and the bound's roundings
// (bound_margins.g).
std::optional<BoundedValue> boundedLogOnePlus(const BoundedValue& v) {
  if (v.value.hi > kernels::kLogOnePlusMaxMagnitude) {
    return boundedLogarithm(boundedSumOfNonnegatives(exactValue({1.0, 0.0}), v));
  }
  if (!(v.error <= 0x1p-30)) return std::nullopt;
  const auto l = kernels::logOnePlus(v.value);
  if (!l) return std::nullopt;
  const double error =
      (kernels::errorBound(kernels::kLogOnePlusRelativeError, *l) + 2 * v.error) * (1 + 0x1p-20);
  return BoundedValue{*l, error};
}

std::optional<double> roundedPart(const BoundedValue& v) {
  if (v.error != 0.0 && !(std::fabs(v.value.hi) >= kMinRoundedPart)) return std::nullopt;
  return correctlyRounded(v.value, v.error);
}

}  // namespace quorvane
