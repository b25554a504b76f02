// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/answer_text.h"

#include "engine/complex/complex_text.h"
#include "engine/functions/complex_functions.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane {

// Hands the rectangular form to complexToText and builds the polar and exponential forms from a
// printed modulus and angle.
std::string answerText(ComplexValue value, NumberFormat format, const ExpressionOptions& options) {
  if (options.form == AnswerForm::Rect) return complexToText(value, format, options.imaginaryUnit);
  // Either sign of zero ends here, before a modulus or an angle is computed.
  if (value.re == 0.0 && value.im == 0.0) return "0";
  const std::string modulus = numberToText(applyFunction(ComplexFunction::Abs, value).re, format);
  if (options.form == AnswerForm::Exp) {
    // The exponent stays in radians even when options.angle asks for degrees; only the polar form
    // below follows that setting.
    const double angle = argumentInUnit(value, AngleUnit::Radians);
    return modulus + "e^(" + numberToText(angle, format) + options.imaginaryUnit + ")";
  }
  const std::string angle = numberToText(argumentInUnit(value, options.angle), format);
  return modulus + "\u2220" + angle + (options.angle == AngleUnit::Degrees ? "\u00B0" : "");
}

}  // namespace quorvane
