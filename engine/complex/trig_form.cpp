// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/trig_form.h"

#include "engine/complex/operands.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane {
namespace {

double modulus(double re, double im) {
  const Extended x = x87_emulation::load(re);
  const Extended y = x87_emulation::load(im);
  const Extended sumOfSquares =
      x87_emulation::add(x87_emulation::multiply(x, x), x87_emulation::multiply(y, y));
  return x87_emulation::store(x87_emulation::squareRoot(sumOfSquares));
}

// On the imaginary axis there is no quotient to take: the angle is a quarter turn either way, or 0
// for the origin itself.
Extended angleOnImaginaryAxis(double im) {
  if (im == 0.0) return Extended{};
  return im > 0.0 ? kExtendedHalfPi : negate(kExtendedHalfPi);
}

// The arc tangent of the quotient gives the angle of z or of -z, whichever has the positive real
// part. Left of the imaginary axis a half turn towards the number's own half plane makes it the
// angle of z itself, in (-pi, pi]: a zero imaginary part of either sign counts as the upper half,
// so the negative real axis is pi, never -pi.
Extended angle(double re, double im) {
  if (re == 0.0) return angleOnImaginaryAxis(im);
  const Extended principal = x87_emulation::arcTangent(
      x87_emulation::divide(x87_emulation::load(im), x87_emulation::load(re)));
  if (re > 0.0) return principal;
  return im < 0.0 ? x87_emulation::subtract(principal, kExtendedPi)
                  : x87_emulation::add(principal, kExtendedPi);
}

}  // namespace

std::string trigForm(double re, double im, NumberFormat format) {
  const double r = modulus(re, im);
  const double phi = x87_emulation::store(angle(re, im));
  const std::string angleText = numberToText(phi, format);
  return numberToText(r, format) + "(cos(" + angleText + ") + i*sin(" + angleText + "))";
}

std::string trigFormFromTexts(std::string_view num1Re, std::string_view num1Im,
                              NumberFormat format) {
  const double re = readOperand(num1Re, format);
  return trigForm(re, readOperand(num1Im, format), format);
}

}  // namespace quorvane
