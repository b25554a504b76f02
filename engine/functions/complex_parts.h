// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the fast stage's complex functions, built from the real kernels' values
// (kernels/) by products, sums and quotients of double-doubles, each carrying a bound on its
// absolute error that follows from its operands' bounds and the operation's proven one.

#include <cmath>
#include <optional>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"

namespace quorvane {

// The proven bounds of complex_product.g (relative to the product of the high parts) and of
// nonnegative_sum.g (relative to the sum of the high parts).
constexpr double kProductRelativeError = 0x1p-100;
constexpr double kNonnegativeSumRelativeError = 0x1p-100;
// The proven bound of double_double_sum.g, relative to the larger magnitude of the high parts.
constexpr double kSumRelativeError = 0x1p-103;

// A real value as a double-double and a bound on its absolute error.
struct BoundedValue {
  kernels::DoubleDouble value;
  double error;
};

// With T = t.hi + t.lo within dt of t and H within dh of h,
//   |T H - t h| = |T (H - h) + (T - t) H - (T - t)(H - h)| <= |T| dh + |H| dt + dt dh,
// |T| <= |t.hi| (1 + 2^-52) and |H| likewise (normalized double-doubles), and the computed
// product within kProductRelativeError |t.hi h.hi| of T H (complex_product.g). The factor
// 1 + 2^-20 covers the 1 + 2^-52 factors and the rounding of the bound's own operations
// (bound_margins.g; the callers' nonzero factors have |t.hi h.hi| >= 2^-900, a zero one is
// exactly 0).
// Inline, so that the kernels' values need not pass through memory; include this header only
// from files built with the exact double options (engine/CMakeLists.txt), as double_double.h.
inline BoundedValue boundedProduct(const BoundedValue& t, const BoundedValue& h) {
  using kernels::DoubleDouble;
  const DoubleDouble p = kernels::twoProduct(t.value.hi, h.value.hi);
  const DoubleDouble m =
      kernels::fastTwoSum(p.hi, p.lo + (t.value.hi * h.value.lo + t.value.lo * h.value.hi));
  const double tSize = std::fabs(t.value.hi);
  const double hSize = std::fabs(h.value.hi);
  const double error = (tSize * h.error + hSize * t.error + t.error * h.error +
                        kProductRelativeError * tSize * hSize) *
                       (1 + 0x1p-20);
  return {m, error};
}

// The sum of two values whose high parts are nonnegative. Inline, as boundedProduct: the
// arithmetic's parts are sums of products.
// The sum's error: the operands' errors, and the computed sum within
// kNonnegativeSumRelativeError (a.hi + b.hi) of the operands' exact sum (nonnegative_sum.g); the
// factor 1 + 2^-20 covers the rounding of the bound's five operations (bound_margins.g).
inline BoundedValue boundedSumOfNonnegatives(const BoundedValue& a, const BoundedValue& b) {
  const kernels::DoubleDouble sum = kernels::twoSum(a.value.hi, b.value.hi);
  const kernels::DoubleDouble s = kernels::fastTwoSum(sum.hi, sum.lo + (a.value.lo + b.value.lo));
  const double error =
      (a.error + b.error + kNonnegativeSumRelativeError * (a.value.hi + b.value.hi)) *
      (1 + 0x1p-20);
  return {s, error};
}

// The sum of two values of any signs. Its bound is relative to the operands' magnitudes, not to
// the sum's: where the sum cancels, the bound is large against it and the rounding test declines;
// where the sum happens to be exact, it adds nothing to the operands' errors.
// The steps of boundedSumOfNonnegatives, with twoSum for the last one, since a cancelling sum can
// leave a high part smaller than the low one (or zero); its bound is that of double_double_sum.g,
// which |a.hi| + |b.hi| exceeds. The two inner additions' own errors are kept too (twoSum): when
// both are 0, the sum of the values is exact and adds no error (a difference of two equal squares
// is exactly 0, for one). The factor 1 + 2^-20 covers the rounding of the bound's five operations
// (bound_margins.g).
inline BoundedValue boundedSum(const BoundedValue& a, const BoundedValue& b) {
  const kernels::DoubleDouble high = kernels::twoSum(a.value.hi, b.value.hi);
  const kernels::DoubleDouble low = kernels::twoSum(a.value.lo, b.value.lo);
  const kernels::DoubleDouble middle = kernels::twoSum(high.lo, low.hi);
  const kernels::DoubleDouble s = kernels::twoSum(high.hi, middle.hi);
  const bool exact = low.lo == 0.0 && middle.lo == 0.0;
  const double rounding =
      exact ? 0.0 : kSumRelativeError * (std::fabs(a.value.hi) + std::fabs(b.value.hi));
  return {s, (a.error + b.error + rounding) * (1 + 0x1p-20)};
}

// n/d, or nothing when d's bound is not below 2^-20 of d (or d.hi is not positive), where the
// quotient could say too little to pass a rounding test. Requires the domain of the kernels'
// quotient of double-doubles (double_double_roots.h), which the callers' domains see to, except
// that a quotient below 2^-900 in magnitude is left to them to decline.
std::optional<BoundedValue> boundedQuotient(const BoundedValue& n, const BoundedValue& d);

// The real factors of sin, cos, tan (trigonometric of re, hyperbolic of im) and of sinh, cosh,
// tanh (the other way round).
struct Factors {
  BoundedValue sin;
  BoundedValue cos;
  BoundedValue sinh;
  BoundedValue cosh;
};

// Nothing outside the kernels' domains.
std::optional<Factors> factors(double trigonometric, double hyperbolic);

}  // namespace quorvane
