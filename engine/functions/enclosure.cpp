// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/enclosure.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace quorvane {
namespace {

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// The larger of the two precisions, so that combining with an operand of fewer bits does not
// coarsen the result.
mpfr_prec_t widerPrecision(const Enclosure& a, const Enclosure& b) {
  return std::max(a.precision(), b.precision());
}

// The least and the greatest of op over the corners, each rounded outwards. A corner of a zero
// bound and an infinite one stands for products of finite values near 0, so it counts as 0.
Enclosure overCorners(Binary op, const Enclosure& a, const Enclosure& b) {
  // For an operation monotonic in each argument the extremes lie at the corners: [-2, 3] times [4,
  // 5] gives -8, -10, 12 and 15, hence [-10, 15].
  Enclosure result(widerPrecision(a, b));
  MpfrValue down(result.precision());
  MpfrValue up(result.precision());
  bool first = true;
  for (mpfr_srcptr x : {a.lo(), a.hi()}) {
    for (mpfr_srcptr y : {b.lo(), b.hi()}) {
      op(down.get(), x, y, MPFR_RNDD);
      op(up.get(), x, y, MPFR_RNDU);
      // MPFR's comparisons are false for a NaN, so one stored from the first corner would never be
      // replaced by a later one.
      if (mpfr_nan_p(down.get())) mpfr_set_zero(down.get(), 1);
      if (mpfr_nan_p(up.get())) mpfr_set_zero(up.get(), 1);
      if (first || mpfr_less_p(down.get(), result.lo()))
        mpfr_set(result.lo(), down.get(), MPFR_RNDD);
      if (first || mpfr_greater_p(up.get(), result.hi()))
        mpfr_set(result.hi(), up.get(), MPFR_RNDU);
      first = false;
    }
  }
  return result;
}

// Overflow and invalidity are recorded, not thrown, because a bound may leave the double range at
// a low precision and come back at a higher one.
struct PartRounding {
  double value = 0.0;
  int overflow = 0;  // the sign of a bound beyond the double range, else 0
  bool invalid = false;
};

// A bound rounded to the nearest double, ties to even, on the subnormal grid.
PartRounding roundedBound(mpfr_srcptr bound) {
  // The ternary value tells roundedToDouble which way this first rounding went.
  MpfrValue value(kDoublePrecision);
  const double x = roundedToDouble(value.get(), mpfr_set(value.get(), bound, MPFR_RNDN));
  if (std::isnan(x)) return {0.0, 0, true};
  if (std::isinf(x)) return {0.0, x > 0 ? 1 : -1, false};
  // Both zeros compare equal to 0.0, so a tiny negative bound that rounds to -0 becomes +0.
  return {x == 0.0 ? 0.0 : x, 0, false};
}

// Two bounds beyond the range on the same side count as alike. An overflow stores the value 0, so
// the overflow fields must be compared too, to tell it from a real 0.
bool sameRounding(const PartRounding& a, const PartRounding& b) {
  return !a.invalid && !b.invalid && a.overflow == b.overflow && a.value == b.value;
}

double settledPart(const PartRounding& rounding) {
  if (rounding.overflow != 0) throw EOverflow();
  return rounding.value;
}

// Of two neighbouring doubles, the one with an even last bit: the rounding of the point halfway
// between them.
double evenOne(const PartRounding& a, const PartRounding& b) {
  // Called only for bounds that still differ at the last precision. The greatest finite double has
  // an odd last bit, so a tie between it and overflow goes to overflow.
  if (a.invalid || b.invalid) throw EInvalidOp();
  if (a.overflow != 0 || b.overflow != 0) throw EOverflow();
  return (std::bit_cast<std::uint64_t>(a.value) & 1) == 0 ? a.value : b.value;
}

}  // namespace

Enclosure::Enclosure(double x, mpfr_prec_t precision) : Enclosure(precision) {
  mpfr_set_d(lo(), x, MPFR_RNDN);  // exact: the precision holds a double
  mpfr_set_d(hi(), x, MPFR_RNDN);
}

Enclosure operator+(const Enclosure& a, const Enclosure& b) {
  Enclosure result(widerPrecision(a, b));
  mpfr_add(result.lo(), a.lo(), b.lo(), MPFR_RNDD);
  mpfr_add(result.hi(), a.hi(), b.hi(), MPFR_RNDU);
  return result;
}

// The least difference pairs the low bound of a with the high bound of b: [1, 2] - [0, 3] is [-2,
// 2].
Enclosure operator-(const Enclosure& a, const Enclosure& b) {
  Enclosure result(widerPrecision(a, b));
  mpfr_sub(result.lo(), a.lo(), b.hi(), MPFR_RNDD);
  mpfr_sub(result.hi(), a.hi(), b.lo(), MPFR_RNDU);
  return result;
}

// Negation reverses the order, so the bounds change places: [1, 3] becomes [-3, -1].
Enclosure operator-(const Enclosure& a) {
  Enclosure result(a.precision());
  mpfr_neg(result.lo(), a.hi(), MPFR_RNDD);
  mpfr_neg(result.hi(), a.lo(), MPFR_RNDU);
  return result;
}

Enclosure operator*(const Enclosure& a, const Enclosure& b) {
  if (a.isZero() || b.isZero()) return Enclosure(0.0, widerPrecision(a, b));
  return overCorners(mpfr_mul, a, b);
}

Enclosure operator/(const Enclosure& a, const Enclosure& b) {
  if (a.isZero()) return Enclosure(0.0, widerPrecision(a, b));
  return overCorners(mpfr_div, a, b);
}

// Both factors are the same number, which a * a cannot know: over [-2, 3] the corners would give
// [-6, 9], while the squares fill [0, 9].
Enclosure square(const Enclosure& a) {
  if (!a.containsZero()) return a * a;
  Enclosure result(a.precision());
  MpfrValue other(a.precision());
  mpfr_sqr(result.hi(), a.lo(), MPFR_RNDU);
  mpfr_sqr(other.get(), a.hi(), MPFR_RNDU);
  mpfr_max(result.hi(), result.hi(), other.get(), MPFR_RNDU);
  mpfr_set_zero(result.lo(), 1);
  return result;
}

Enclosure piEnclosure(mpfr_prec_t precision) {
  Enclosure result(precision);
  mpfr_const_pi(result.lo(), MPFR_RNDD);
  mpfr_const_pi(result.hi(), MPFR_RNDU);
  return result;
}

// Only the low bound of x is read, so x must be a point; a wider enclosure would silently lose its
// upper end. Where f is exact, both roundings agree and the result is a point too.
Enclosure atPoint(RealFunction f, const Enclosure& x) {
  Enclosure result(x.precision());
  f(result.lo(), x.lo(), MPFR_RNDD);
  f(result.hi(), x.lo(), MPFR_RNDU);
  return result;
}

Enclosure atPoint(UnitFunction f, const Enclosure& x, unsigned long unit) {
  Enclosure result(x.precision());
  f(result.lo(), x.lo(), unit, MPFR_RNDD);
  f(result.hi(), x.lo(), unit, MPFR_RNDU);
  return result;
}

Enclosure atan2AtPoint(const Enclosure& y, const Enclosure& x) {
  Enclosure result(widerPrecision(x, y));
  mpfr_atan2(result.lo(), y.lo(), x.lo(), MPFR_RNDD);
  mpfr_atan2(result.hi(), y.lo(), x.lo(), MPFR_RNDU);
  return result;
}

Enclosure atan2uAtPoint(const Enclosure& y, const Enclosure& x, unsigned long unit) {
  Enclosure result(widerPrecision(x, y));
  mpfr_atan2u(result.lo(), y.lo(), x.lo(), unit, MPFR_RNDD);
  mpfr_atan2u(result.hi(), y.lo(), x.lo(), unit, MPFR_RNDU);
  return result;
}

Enclosure increasing(RealFunction f, const Enclosure& x) {
  Enclosure result(x.precision());
  f(result.lo(), x.lo(), MPFR_RNDD);
  f(result.hi(), x.hi(), MPFR_RNDU);
  return result;
}

Enclosure coshOf(const Enclosure& x) {
  if (mpfr_sgn(x.lo()) >= 0) return increasing(mpfr_cosh, x);
  // cosh is even, so the mirrored enclosure has the same values and lies where cosh grows.
  if (mpfr_sgn(x.hi()) <= 0) return increasing(mpfr_cosh, -x);
  Enclosure result(x.precision());
  MpfrValue other(x.precision());
  // Here 0 lies inside, so the least value is cosh(0) = 1 and the greatest is at one of the ends:
  // for [-1, 2] it is cosh(2).
  mpfr_cosh(result.hi(), x.lo(), MPFR_RNDU);
  mpfr_cosh(other.get(), x.hi(), MPFR_RNDU);
  mpfr_max(result.hi(), result.hi(), other.get(), MPFR_RNDU);
  mpfr_set_ui(result.lo(), 1, MPFR_RNDD);
  return result;
}

Enclosure cospiOf(const Enclosure& x) {
  // cos(pi x) grows on [-1, 0] and falls on [0, 1].
  if (mpfr_sgn(x.hi()) <= 0) return increasing(mpfr_cospi, x);
  Enclosure result(x.precision());
  // On the falling side the upper end of x gives the lower bound.
  if (mpfr_sgn(x.lo()) >= 0) {
    mpfr_cospi(result.lo(), x.hi(), MPFR_RNDD);
    mpfr_cospi(result.hi(), x.lo(), MPFR_RNDU);
    return result;
  }
  // With 0 inside, the maximum 1 is reached and the minimum is at one of the ends: [-1/4, 1/2]
  // gives [0, 1].
  MpfrValue other(x.precision());
  mpfr_cospi(result.lo(), x.lo(), MPFR_RNDD);
  mpfr_cospi(other.get(), x.hi(), MPFR_RNDD);
  mpfr_min(result.lo(), result.lo(), other.get(), MPFR_RNDD);
  mpfr_set_ui(result.hi(), 1, MPFR_RNDU);
  return result;
}

Enclosure sinpiOf(const Enclosure& x) {
  // sin(pi x) grows on [-1/2, 1/2], the only range its callers reach.
  return increasing(mpfr_sinpi, x);
}

// All four corners are needed: the direction in x depends on the sign of e, and the direction in e
// on whether x is above 1.
Enclosure powerOf(const Enclosure& x, const Enclosure& e) {
  // x^e is monotonic in each argument for x > 0, so its bounds lie at the corners.
  return overCorners(mpfr_pow, x, e);
}

Enclosure fromRounded(mpfr_srcptr value, int ternary) {
  // Taking the value's own precision makes both copies exact and the steps below one unit of its
  // last place.
  Enclosure result(mpfr_get_prec(value));
  mpfr_set(result.lo(), value, MPFR_RNDN);
  mpfr_set(result.hi(), value, MPFR_RNDN);
  if (ternary != 0) {
    // Rounded to nearest, the exact value lies within half a unit of the last place.
    mpfr_nextbelow(result.lo());
    mpfr_nextabove(result.hi());
  }
  return result;
}

ComplexEnclosure operator*(const ComplexEnclosure& a, const ComplexEnclosure& b) {
  // The four products are treated as independent, which may widen the parts but never loses the
  // exact value.
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

std::optional<ComplexEnclosure> divided(const ComplexEnclosure& a, const ComplexEnclosure& b) {
  // Using square keeps the sum's lower bound from falling below 0 when a part of b straddles it.
  const Enclosure denominator = square(b.re) + square(b.im);
  if (denominator.containsZero()) return std::nullopt;
  return ComplexEnclosure{(a.re * b.re + a.im * b.im) / denominator,
                          (a.im * b.re - a.re * b.im) / denominator};
}

ComplexValue computeOnce(
    const std::function<std::optional<ComplexEnclosure>(mpfr_prec_t precision)>& compute) {
  const WideRange range;
  // The precisions run 128, 256 and so on to 8192, seven attempts at most, each computed afresh.
  for (mpfr_prec_t precision = kFirstBits;; precision *= 2) {
    const std::optional<ComplexEnclosure> value = compute(precision);
    const bool last = precision >= kMostBits;
    if (!value) {
      if (last) throw EZeroDivide();  // a divisor that no precision tells from 0
      continue;
    }
    const PartRounding reLo = roundedBound(value->re.lo());
    const PartRounding reHi = roundedBound(value->re.hi());
    const PartRounding imLo = roundedBound(value->im.lo());
    const PartRounding imHi = roundedBound(value->im.hi());
    const bool reSettled = sameRounding(reLo, reHi);
    const bool imSettled = sameRounding(imLo, imHi);
    // An overflow is thrown only once both parts have settled, or at the last precision.
    if (reSettled && imSettled) return {settledPart(reLo), settledPart(imLo)};
    // One part may be settled while the other sits on a tie, so each is decided separately.
    if (last) {
      const double re = reSettled ? settledPart(reLo) : evenOne(reLo, reHi);
      return {re, imSettled ? settledPart(imLo) : evenOne(imLo, imHi)};
    }
  }
}

}  // namespace quorvane
