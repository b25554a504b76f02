// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values known to lie between two MPFR numbers, for the functions that no single MPFR or MPC
// call rounds correctly (a complex argument in degrees, log(z, b), root(z, n), r∠θ): each step
// rounds its lower bound down and its upper bound up, so the exact value always lies between
// them, and the result is the double that both bounds round to. An exact step keeps the bounds
// equal, so exact values (sin(30°) = 0.5, cos(90°) = 0, root(16, 4) = 2) come out as points.
// Include only from source files: the engine's headers do not show MPFR.
//
// computeOnce raises the precision until both parts round alike. It always ends: a part whose
// bounds still round apart at kMostBits lies within 2^-8000 of its size of a point halfway
// between two doubles, which no such function reaches at double arguments unless it is exactly
// there; it is taken to be that point, rounded to even.

#include <functional>
#include <optional>

#include "engine/complex/complex_value.h"
#include "engine/functions/mpfr_values.h"

namespace quorvane {

inline constexpr mpfr_prec_t kFirstBits = 128;
inline constexpr mpfr_prec_t kMostBits = 8192;

class Enclosure {
 public:
  explicit Enclosure(mpfr_prec_t precision) : lo_(precision), hi_(precision) {}
  // The exact value x.
  Enclosure(double x, mpfr_prec_t precision);

  mpfr_ptr lo() { return lo_.get(); }
  mpfr_ptr hi() { return hi_.get(); }
  mpfr_srcptr lo() const { return lo_.get(); }
  mpfr_srcptr hi() const { return hi_.get(); }
  mpfr_prec_t precision() const { return mpfr_get_prec(lo_.get()); }

  bool isPoint() const { return mpfr_equal_p(lo(), hi()) != 0; }
  bool isZero() const { return isPoint() && mpfr_zero_p(lo()); }
  bool containsZero() const { return mpfr_sgn(lo()) <= 0 && mpfr_sgn(hi()) >= 0; }

 private:
  MpfrValue lo_;
  MpfrValue hi_;
};

using RealFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using UnitFunction = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

Enclosure operator+(const Enclosure& a, const Enclosure& b);
Enclosure operator-(const Enclosure& a, const Enclosure& b);
Enclosure operator-(const Enclosure& a);
Enclosure operator*(const Enclosure& a, const Enclosure& b);
// Requires a divisor whose bounds do not enclose 0.
Enclosure operator/(const Enclosure& a, const Enclosure& b);
Enclosure square(const Enclosure& a);

// pi, and the value of a function at an exact point (a point enclosure).
Enclosure piEnclosure(mpfr_prec_t precision);
Enclosure atPoint(RealFunction f, const Enclosure& x);
Enclosure atPoint(UnitFunction f, const Enclosure& x, unsigned long unit);
Enclosure atan2AtPoint(const Enclosure& y, const Enclosure& x);
Enclosure atan2uAtPoint(const Enclosure& y, const Enclosure& x, unsigned long unit);
// A function that grows with its argument, over all of the enclosure.
Enclosure increasing(RealFunction f, const Enclosure& x);
Enclosure coshOf(const Enclosure& x);
// cos(pi x) and sin(pi x) for x within [-1, 1].
Enclosure cospiOf(const Enclosure& x);
Enclosure sinpiOf(const Enclosure& x);
// x^e for x > 0.
Enclosure powerOf(const Enclosure& x, const Enclosure& e);
// A part of a value that MPC rounded to nearest at the enclosure's precision with this ternary.
Enclosure fromRounded(mpfr_srcptr value, int ternary);

struct ComplexEnclosure {
  Enclosure re;
  Enclosure im;
};

ComplexEnclosure operator*(const ComplexEnclosure& a, const ComplexEnclosure& b);
// Empty when the divisor's bounds do not yet keep it away from 0.
std::optional<ComplexEnclosure> divided(const ComplexEnclosure& a, const ComplexEnclosure& b);

// The value computed at kFirstBits, then at twice as many bits, and so on, until both of its parts
// round to one double each, which are returned (EOverflow for a part beyond the double range).
// `compute` returns nothing where it cannot yet decide at that precision.
ComplexValue computeOnce(
    const std::function<std::optional<ComplexEnclosure>(mpfr_prec_t precision)>& compute);

}  // namespace quorvane
