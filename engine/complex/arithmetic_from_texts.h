// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole read-compute-write sequence of an arithmetic button, without a window: the four
// operand texts are read in the order num1Re, num1Im, num2Re, num2Im (operands.h), the operator
// computes the result (complex_arithmetic.h), and both parts are printed with numberToText.
// Throws what the conversions and the operation throw, at the first step that fails; the result
// exists only on success.

#include <string>

#include "engine/complex/complex_arithmetic.h"
#include "engine/complex/operands.h"
#include "engine/number_text/number_format.h"

namespace quorvane {

struct ArithmeticResult {
  ComplexValue value;  // as stored, before printing
  std::string re;      // the texts of the two result fields
  std::string im;
};

ArithmeticResult calculateFromTexts(const OperandTexts& texts, ArithmeticOperator op,
                                    NumberFormat format);

}  // namespace quorvane
