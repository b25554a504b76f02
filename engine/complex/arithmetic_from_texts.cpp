// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/arithmetic_from_texts.h"

#include "engine/number_text/number_to_text.h"

namespace quorvane {

// Converts all four texts before computing, so an unreadable operand is reported ahead of any
// arithmetic error.
ArithmeticResult calculateFromTexts(const OperandTexts& texts, ArithmeticOperator op,
                                    NumberFormat format) {
  const Operands operands = readOperands(texts, format);
  const ComplexValue value = applyOperator(op, operands.num1, operands.num2);
  // Braces evaluate left to right, so the real part is printed first.
  return {value, numberToText(value.re, format), numberToText(value.im, format)};
}

}  // namespace quorvane
