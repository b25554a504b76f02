// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/operands.h"

#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"

namespace quorvane {

double readOperand(std::string_view text, NumberFormat format) {
  return x87_emulation::store(numberFromText(text, format));
}

Operands readOperands(const OperandTexts& texts, NumberFormat format) {
  // One statement per field: the order of the reads decides which field's error is thrown.
  const double num1Re = readOperand(texts.num1Re, format);
  const double num1Im = readOperand(texts.num1Im, format);
  const double num2Re = readOperand(texts.num2Re, format);
  const double num2Im = readOperand(texts.num2Im, format);
  return {{num1Re, num1Im}, {num2Re, num2Im}};
}

}  // namespace quorvane
