// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the operand fields. A field's text is converted by numberFromText and stored into a
// double at once; that throws EConvertError for a refused text and EOverflow when the value lies
// beyond the double range, while a value below it becomes a subnormal or zero quietly.

#include <string_view>

#include "engine/complex/complex_value.h"
#include "engine/number_text/number_format.h"

namespace quorvane {

// The texts of the four operand fields, as one click reads them: the first number's real and
// imaginary part, then the second's. Views only; the caller keeps the texts alive.
struct OperandTexts {
  std::string_view num1Re;
  std::string_view num1Im;
  std::string_view num2Re;
  std::string_view num2Im;
};

// The two numbers of a click.
struct Operands {
  ComplexValue num1;
  ComplexValue num2;
};

double readOperand(std::string_view text, NumberFormat format);

// The four fields read in the order num1Re, num1Im, num2Re, num2Im; the first that fails throws.
Operands readOperands(const OperandTexts& texts, NumberFormat format);

}  // namespace quorvane
