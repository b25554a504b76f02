// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/arithmetic_from_texts.h"

#include "engine/complex/complex_arithmetic.h"
#include "engine/number_text/number_to_text.h"
#include "engine/complex/read_operand.h"

namespace quorvane {

ResultTexts calculateFromTexts(CalcState& state, const OperandTexts& texts, ArithmeticOperator op) {
  state.re1 = readOperand(texts.num1Re);
  state.im1 = readOperand(texts.num1Im);
  state.re2 = readOperand(texts.num2Re);
  state.im2 = readOperand(texts.num2Im);
  switch (op) {
    case ArithmeticOperator::Add:
      complexAdd(state);
      break;
    case ArithmeticOperator::Subtract:
      complexSubtract(state);
      break;
    case ArithmeticOperator::Multiply:
      complexMultiply(state);
      break;
    case ArithmeticOperator::Divide:
      complexDivide(state);
      break;
  }
  return {numberToText(state.resRe), numberToText(state.resIm)};
}

}  // namespace quorvane
