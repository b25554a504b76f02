// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "complex/arithmetic_from_texts.h"

#include "complex/complex_arithmetic.h"
#include "number_text/number_to_text.h"
#include "operands/read_operand.h"

namespace quorvane {

ResultTexts CalculateFromTexts(TCalcState& state, const OperandTexts& texts,
                               ArithmeticOperator op) {
  state.Re1 = ReadOperand(texts.num1Re);
  state.Im1 = ReadOperand(texts.num1Im);
  state.Re2 = ReadOperand(texts.num2Re);
  state.Im2 = ReadOperand(texts.num2Im);
  switch (op) {
    case ArithmeticOperator::Add:
      ComplexAdd(state);
      break;
    case ArithmeticOperator::Subtract:
      ComplexSubtract(state);
      break;
    case ArithmeticOperator::Multiply:
      ComplexMultiply(state);
      break;
    case ArithmeticOperator::Divide:
      ComplexDivide(state);
      break;
  }
  return {NumberToText(state.ResRe), NumberToText(state.ResIm)};
}

}  // namespace quorvane
