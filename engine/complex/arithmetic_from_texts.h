// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole read-compute-write sequence of an arithmetic button, without a window: the four
// operand texts are converted and stored into the state in the order num1Re, num1Im, num2Re,
// num2Im, the operation computes resRe and resIm, and both are printed with numberToText.
// Throws what the conversions and the operation throw; the result texts exist only on success.

#include <string>

#include "engine/complex/calc_state.h"
#include "engine/complex/operand_texts.h"

namespace quorvane {

enum class ArithmeticOperator { Add, Subtract, Multiply, Divide };

struct ResultTexts {
  std::string re;
  std::string im;
};

ResultTexts calculateFromTexts(CalcState& state, const OperandTexts& texts, ArithmeticOperator op);

}  // namespace quorvane
