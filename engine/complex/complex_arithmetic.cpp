// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/complex_arithmetic.h"

#include "engine/float_model/x87_emulation.h"

namespace quorvane {
namespace {

using x87_emulation::load;
using x87_emulation::store;

// a * b - c * d and a * b + c * d with both products kept in extended precision.
Extended productDifference(double a, double b, double c, double d) {
  return x87_emulation::subtract(x87_emulation::multiply(load(a), load(b)),
                                 x87_emulation::multiply(load(c), load(d)));
}
Extended productSum(double a, double b, double c, double d) {
  return x87_emulation::add(x87_emulation::multiply(load(a), load(b)),
                            x87_emulation::multiply(load(c), load(d)));
}

// Each computes the real part first, so that its error is the one thrown when both parts fail.
ComplexValue add(ComplexValue z1, ComplexValue z2) {
  const double re = store(x87_emulation::add(load(z1.re), load(z2.re)));
  return {re, store(x87_emulation::add(load(z1.im), load(z2.im)))};
}

ComplexValue subtract(ComplexValue z1, ComplexValue z2) {
  const double re = store(x87_emulation::subtract(load(z1.re), load(z2.re)));
  return {re, store(x87_emulation::subtract(load(z1.im), load(z2.im)))};
}

ComplexValue multiply(ComplexValue z1, ComplexValue z2) {
  const double re = store(productDifference(z1.re, z2.re, z1.im, z2.im));
  return {re, store(productSum(z1.im, z2.re, z1.re, z2.im))};
}

ComplexValue divide(ComplexValue z1, ComplexValue z2) {
  // The conjugate of z2; the negation is exact.
  const double a = z2.re;
  const double b = -z2.im;
  // Numerators and denominator are rounded to double before the division, so each of them can
  // overflow or underflow on its own even when the quotient is an ordinary number.
  const double numeratorRe = store(productDifference(z1.re, a, z1.im, b));
  const double numeratorIm = store(productSum(z1.im, a, z1.re, b));
  const double denominator = store(productSum(z2.re, z2.re, z2.im, z2.im));
  const double re = store(x87_emulation::divide(load(numeratorRe), load(denominator)));
  return {re, store(x87_emulation::divide(load(numeratorIm), load(denominator)))};
}

}  // namespace

ComplexValue applyOperator(ArithmeticOperator op, ComplexValue z1, ComplexValue z2) {
  switch (op) {
    case ArithmeticOperator::Add:
      return add(z1, z2);
    case ArithmeticOperator::Subtract:
      return subtract(z1, z2);
    case ArithmeticOperator::Multiply:
      return multiply(z1, z2);
    case ArithmeticOperator::Divide:
      return divide(z1, z2);
  }
  return {};  // not reached: every operator is handled above
}

}  // namespace quorvane
