// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_arithmetic.h"

#include <bit>
#include <cmath>
#include <cstdlib>

#include "engine/functions/complex_parts.h"
#include "engine/functions/fast_stage_entry_points.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/rounding_test.h"

namespace quorvane {
namespace {

// Every part a product or quotient computes with is 0 (exactly) or lies in this range, so every
// product of two of them lies between 2^-800 and 2^800: there twoProduct is exact and its split
// cannot overflow (double_double.h), the sums' and products' proofs hold with their margins for
// low parts among the subnormals, and the quotient of double-doubles has its domain.
constexpr double kMinPart = 0x1p-400;
constexpr double kMaxPart = 0x1p400;
// A numerator of a quotient, a product of two parts, may have cancelled: below this it leaves the
// quotient's domain (double_double_roots.h).
constexpr double kMinNumerator = 0x1p-800;
// An inexact result part goes to the rounding test only from kMinRoundedPart (where its error
// bound, at least 2^-103 of it, stays normal too) to here, far from overflow.
constexpr double kMaxResult = 0x1p1000;

struct BoundedComplex {
  BoundedValue re;
  BoundedValue im;
};

BoundedValue exactly(double x) {
  return {{x, 0.0}, 0.0};
}

BoundedComplex exactly(ComplexValue z) {
  return {exactly(z.re), exactly(z.im)};
}

// A zero high part with an error could be of either sign; it takes no part in a product.
bool inRange(const BoundedValue& v, double min, double max) {
  const double size = std::fabs(v.value.hi);
  if (size == 0.0) return v.error == 0.0;
  return size >= min && size <= max;
}

bool inRange(const BoundedComplex& z) {
  return inRange(z.re, kMinPart, kMaxPart) && inRange(z.im, kMinPart, kMaxPart);
}

BoundedValue negated(const BoundedValue& v) {
  return {{-v.value.hi, -v.value.lo}, v.error};
}

// The product of two doubles is exact (twoProduct, on the parts' range); of anything else,
// bounded.
BoundedValue product(const BoundedValue& t, const BoundedValue& h) {
  const bool doubles = t.value.lo == 0.0 && t.error == 0.0 && h.value.lo == 0.0 && h.error == 0.0;
  if (doubles) return {kernels::twoProduct(t.value.hi, h.value.hi), 0.0};
  return boundedProduct(t, h);
}

// x y = (xr yr - xi yi) + i (xr yi + xi yr), for x and y in range.
BoundedComplex product(const BoundedComplex& x, const BoundedComplex& y) {
  return {boundedSum(product(x.re, y.re), negated(product(x.im, y.im))),
          boundedSum(product(x.re, y.im), product(x.im, y.re))};
}

// A quotient of a nonzero numerator lies in the rounding test's range: below it, its bound could
// underflow to 0 and claim an exact value (a zero numerator, exact, gives an exact 0).
bool isResult(const BoundedValue& quotient, const BoundedValue& numerator) {
  const double size = std::fabs(quotient.value.hi);
  return numerator.value.hi == 0.0 || (size >= kMinRoundedPart && size <= kMaxResult);
}

// The real part of x^2, xr^2 - xi^2, for x in range.
BoundedValue realPartOfSquare(const BoundedComplex& x) {
  return boundedSum(product(x.re, x.re), negated(product(x.im, x.im)));
}

// x^2 = (xr^2 - xi^2) + i 2 xr xi, for x in range: one product fewer, and doubling is exact.
BoundedComplex square(const BoundedComplex& x) {
  const BoundedValue p = product(x.re, x.im);
  return {realPartOfSquare(x), {{2 * p.value.hi, 2 * p.value.lo}, 2 * p.error}};
}

// x / y = x conj(y) / |y|^2, for y != 0: no cancellation in the denominator.
std::optional<BoundedComplex> quotient(const BoundedComplex& x, const BoundedComplex& y) {
  if (!inRange(x) || !inRange(y)) return std::nullopt;
  const BoundedValue re = boundedSum(product(x.re, y.re), product(x.im, y.im));
  const BoundedValue im = boundedSum(product(x.im, y.re), negated(product(x.re, y.im)));
  if (!inRange(re, kMinNumerator, kMaxResult) || !inRange(im, kMinNumerator, kMaxResult)) {
    return std::nullopt;
  }
  const BoundedValue d = boundedSumOfNonnegatives(product(y.re, y.re), product(y.im, y.im));
  const auto quotientRe = boundedQuotient(re, d);
  const auto quotientIm = boundedQuotient(im, d);
  if (!quotientRe || !quotientIm || !isResult(*quotientRe, re) || !isResult(*quotientIm, im)) {
    return std::nullopt;
  }
  return BoundedComplex{*quotientRe, *quotientIm};
}

// An exact value (error 0: the products and sums above never let a bound underflow to 0, the
// quotients are kept from it) needs only its one rounding, the IEEE addition of its two parts,
// onto the subnormal grid too; an inexact one the rounding test, in its domain. A zero part is +0.
// The part is written through a reference, not returned as an optional double: the optional's
// two halves, stored apart and loaded as one, stalled the caller (the store was not forwarded).
bool rounded(const BoundedValue& v, double& part) {
  if (v.error != 0.0) {
    const double size = std::fabs(v.value.hi);
    if (!(size >= kMinRoundedPart && size <= kMaxResult)) return false;
  }
  const auto value = correctlyRounded(v.value, v.error);
  if (!value || !std::isfinite(*value)) return false;
  part = *value;
  return true;
}

std::optional<ComplexValue> rounded(const BoundedComplex& z) {
  ComplexValue parts;
  if (!rounded(z.re, parts.re) || !rounded(z.im, parts.im)) return std::nullopt;
  return parts;
}

// Parts that are each one IEEE operation on two doubles, rounded once to nearest: correctly
// rounded, onto the subnormal grid too. An overflow goes to the exact path, which names it.
QuorvaneFastStageAnswer correctlyRoundedAnswer(double re, double im) {
  if (!std::isfinite(re) || !std::isfinite(im)) return kDeclinedAnswer;
  return {re + 0.0, im + 0.0};  // a zero part is +0
}

std::optional<ComplexValue> correctlyRoundedParts(double re, double im) {
  return valueOf(correctlyRoundedAnswer(re, im));
}

// z^n for n >= 1 by squaring and multiplying, from the highest bit of n down.
std::optional<BoundedComplex> power(const BoundedComplex& z, unsigned n) {
  BoundedComplex result = z;
  for (int bit = std::bit_width(n) - 2; bit >= 0; --bit) {
    if (!inRange(result)) return std::nullopt;
    result = square(result);
    if ((n >> bit & 1u) == 0) continue;
    if (!inRange(result)) return std::nullopt;
    result = product(result, z);
  }
  return result;
}

// A product or quotient of two complex numbers with no real one among them.
std::optional<ComplexValue> productOrQuotient(ArithmeticOperator op, ComplexValue z1,
                                              ComplexValue z2) {
  if (op == ArithmeticOperator::Multiply) {
    if (!inRange(exactly(z1)) || !inRange(exactly(z2))) return std::nullopt;
    return rounded(product(exactly(z1), exactly(z2)));
  }
  if (const auto q = quotient(exactly(z1), exactly(z2))) return rounded(*q);
  return std::nullopt;
}

std::optional<ComplexValue> wholePower(ComplexValue z, int n) {
  const BoundedComplex base = exactly(z);
  if (!inRange(base)) return std::nullopt;
  if (n == 2) {
    // (x + iy)^2 = x^2 - y^2 + i 2xy: 2xy is one IEEE product, of 2x (exact) and y, so only
    // the real part is a double-double (a portrait of (z^2-1)/(z^2+1) squares every pixel twice).
    double re = 0.0;
    if (!rounded(realPartOfSquare(base), re)) return std::nullopt;
    return correctlyRoundedParts(re, (z.re + z.re) * z.im);
  }
  const auto w = power(base, static_cast<unsigned>(std::abs(n)));
  if (!w) return std::nullopt;
  if (n > 0) return rounded(*w);
  if (const auto q = quotient(exactly({1.0, 0.0}), *w)) return rounded(*q);
  return std::nullopt;
}

}  // namespace

// Flattened: the helpers' double-doubles with their bounds (24 bytes each) passed between calls
// through memory, and the portrait of a rational function spent most of its arithmetic there.
[[gnu::flatten]] QuorvaneFastStageAnswer operationRow(int op, double re1, double im1, double re2,
                                                      double im2) {
  return answerOf(productOrQuotient(static_cast<ArithmeticOperator>(op), {re1, im1}, {re2, im2}));
}

[[gnu::flatten]] QuorvaneFastStageAnswer wholePowerRow(double re, double im, int n) {
  return answerOf(wholePower({re, im}, n));
}

#if !defined(QUORVANE_FMA_VARIANT)
// The ways in, in the portable copy only (the fused copy is reached through its table).
QuorvaneFastStageAnswer fastOperationAnswer(ArithmeticOperator op, double re1, double im1,
                                            double re2, double im2) {
  const ComplexValue z1{re1, im1};
  const ComplexValue z2{re2, im2};
  if (!fastArithmeticIsSound()) return kDeclinedAnswer;
  // Sums and the products and quotients by a real number are single IEEE operations, the same in
  // both copies: the copy in use is asked only for what has error-free products.
  switch (op) {
    case ArithmeticOperator::Add:
      return correctlyRoundedAnswer(z1.re + z2.re, z1.im + z2.im);
    case ArithmeticOperator::Subtract:
      return correctlyRoundedAnswer(z1.re - z2.re, z1.im - z2.im);
    case ArithmeticOperator::Multiply:
      // By a real number (a zero part, of either sign), each part is one product.
      if (z2.im == 0.0) return correctlyRoundedAnswer(z1.re * z2.re, z1.im * z2.re);
      if (z1.im == 0.0) return correctlyRoundedAnswer(z1.re * z2.re, z1.re * z2.im);
      break;
    default:
      if (z2.im == 0.0) return correctlyRoundedAnswer(z1.re / z2.re, z1.im / z2.re);
  }
  return fastStageEntryPoints().operation(static_cast<int>(op), z1.re, z1.im, z2.re, z2.im);
}

QuorvaneFastStageAnswer fastWholePowerAnswer(double re, double im, int n) {
  if (!fastArithmeticIsSound() || n == 0 || std::abs(n) > kMaxFastExponent) {
    return kDeclinedAnswer;
  }
  return fastStageEntryPoints().wholePower(re, im, n);
}
#endif

}  // namespace quorvane
