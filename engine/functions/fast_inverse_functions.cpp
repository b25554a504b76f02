// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_inverse_functions.h"

#include <cmath>

#include "engine/functions/complex_parts.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/inverse_function_parts.h"
#include "engine/functions/kernels/double_double.h"

namespace quorvane {
namespace {

using kernels::DoubleDouble;

// atanh(x + iy) = (1/4) log(1 + 4x / ((1 - x)^2 + y^2)) + (i/2) atan2(2y, (1 - x)(1 + x) - y^2),
// half the logarithm of w = (1 + z)/(1 - z): |w|^2 = |1 + z|^2 / |1 - z|^2 = 1 + u with
// u = 4x / |1 - z|^2, and w = (1 + z)(1 - conj z) / |1 - z|^2 = (1 - x^2 - y^2 + 2iy) / |1 - z|^2
// gives the argument (inverse_identities.g). For x >= 0
// (atanh is odd, so the parts are computed for |x| and |y| and given their signs at the end)
// nothing cancels in 1 + u; (1 - x)(1 + x) - y^2 cancels near |z| = 1, but there the argument is
// near pi/2, and an absolute error in the argument's second coordinate moves it by that error
// over |1 + z| |1 - z|, small away from the branch points. The bounds are computed with the
// values (complex_parts.h) and the kernels take doubles: each takes the high part of its
// double-double argument, and the low part moves the value along the derivative (the bounds
// below, inverse_function_parts.h), so that where a bound says too little the rounding test
// declines.

BoundedValue square(const BoundedValue& v) {
  return boundedProduct(v, v);
}

// Re atanh for x, y >= 0: log(1 + 4x / ((1 - x)^2 + y^2)) / 4, 0 for x = 0.
std::optional<double> realPart(double x, double y) {
  if (x == 0.0) return 0.0;
  const BoundedValue d = boundedSumOfNonnegatives(square(exactValue(kernels::twoSum(1.0, -x))),
                                                  square(exactValue({y, 0.0})));
  const auto u = boundedQuotientAbove(exactValue({4 * x, 0.0}), d);
  if (!u) return std::nullopt;
  const auto l = boundedLogOnePlus(*u);
  if (!l) return std::nullopt;
  return roundedPart(scaled(*l, 0.25));
}

// Im atanh for x, y >= 0: atan2(2y, (1 - x)(1 + x) - y^2) / 2.
std::optional<double> imaginaryPart(double x, double y) {
  const BoundedValue c = boundedDifference(
      boundedProduct(exactValue(kernels::twoSum(1.0, -x)), exactValue(kernels::twoSum(1.0, x))),
      square(exactValue({y, 0.0})));
  const auto a = boundedArgument(exactValue({2 * y, 0.0}), c);
  if (!a) return std::nullopt;
  return roundedPart(scaled(*a, 0.5));
}

}  // namespace

// A zero y takes the cut's side of complex_functions.h: from below right of 1 (Im -pi/2), from
// above left of -1 (Im pi/2); between them the imaginary part is 0 either way.
std::optional<ComplexValue> fastInverseHyperbolicTangent(ComplexValue z) {
  if (const auto nearZero = nearZeroValue(z)) return nearZero;
  if (!inInverseFunctionDomain(z)) return std::nullopt;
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
