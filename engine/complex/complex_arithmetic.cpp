// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/complex_arithmetic.h"

#include "engine/float_model/numeric_unit.h"

namespace quorvane {
namespace {

using fpu::load;
using fpu::store;

// a * b - c * d and a * b + c * d with both products kept in extended precision.
Extended productDifference(double a, double b, double c, double d) {
  return fpu::subtract(fpu::multiply(load(a), load(b)), fpu::multiply(load(c), load(d)));
}
Extended productSum(double a, double b, double c, double d) {
  return fpu::add(fpu::multiply(load(a), load(b)), fpu::multiply(load(c), load(d)));
}

}  // namespace

void complexAdd(CalcState& s) {
  s.resRe = store(fpu::add(load(s.re1), load(s.re2)));
  s.resIm = store(fpu::add(load(s.im1), load(s.im2)));
}

void complexSubtract(CalcState& s) {
  s.resRe = store(fpu::subtract(load(s.re1), load(s.re2)));
  s.resIm = store(fpu::subtract(load(s.im1), load(s.im2)));
}

void complexMultiply(CalcState& s) {
  s.resRe = store(productDifference(s.re1, s.re2, s.im1, s.im2));
  s.resIm = store(productSum(s.im1, s.re2, s.re1, s.im2));
}

void complexDivide(CalcState& s) {
  // The conjugate of z2; the negation is exact.
  const double a = s.re2;
  const double b = -s.im2;
  // Numerators and denominator are rounded to double before the division, so each of them can
  // overflow or underflow on its own even when the quotient is an ordinary number.
  const double numeratorRe = store(productDifference(s.re1, a, s.im1, b));
  const double numeratorIm = store(productSum(s.im1, a, s.re1, b));
  const double denominator = store(productSum(s.re2, s.re2, s.im2, s.im2));
  s.resRe = store(fpu::divide(load(numeratorRe), load(denominator)));
  s.resIm = store(fpu::divide(load(numeratorIm), load(denominator)));
}

}  // namespace quorvane
