// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "complex/complex_arithmetic.h"

#include "float_model/numeric_unit.h"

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

void ComplexAdd(TCalcState& s) {
  s.ResRe = store(fpu::add(load(s.Re1), load(s.Re2)));
  s.ResIm = store(fpu::add(load(s.Im1), load(s.Im2)));
}

void ComplexSubtract(TCalcState& s) {
  s.ResRe = store(fpu::subtract(load(s.Re1), load(s.Re2)));
  s.ResIm = store(fpu::subtract(load(s.Im1), load(s.Im2)));
}

void ComplexMultiply(TCalcState& s) {
  s.ResRe = store(productDifference(s.Re1, s.Re2, s.Im1, s.Im2));
  s.ResIm = store(productSum(s.Im1, s.Re2, s.Re1, s.Im2));
}

void ComplexDivide(TCalcState& s) {
  // The conjugate of z2; the negation is exact.
  const double a = s.Re2;
  const double b = -s.Im2;
  // Numerators and denominator are rounded to double before the division, so each of them can
  // overflow or underflow on its own even when the quotient is an ordinary number.
  const double numeratorRe = store(productDifference(s.Re1, a, s.Im1, b));
  const double numeratorIm = store(productSum(s.Im1, a, s.Re1, b));
  const double denominator = store(productSum(s.Re2, s.Re2, s.Im2, s.Im2));
  s.ResRe = store(fpu::divide(load(numeratorRe), load(denominator)));
  s.ResIm = store(fpu::divide(load(numeratorIm), load(denominator)));
}

}  // namespace quorvane
