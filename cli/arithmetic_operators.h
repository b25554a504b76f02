// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the four arithmetic operations, shared by the plain commands and the batch
// requests, so that `quorvane-calc add ...` and {"op":"add",...} cannot drift apart.

#include <array>
#include <string_view>

#include "engine/complex/arithmetic_from_texts.h"

namespace quorvane::cli {

struct NamedArithmeticOperator {
  std::string_view name;
  std::string_view summary;
  ArithmeticOperator op;
};

extern const std::array<NamedArithmeticOperator, 4> kArithmeticOperators;

// The operator of one of the names above; throws Exception for any other name.
ArithmeticOperator arithmeticOperatorNamed(std::string_view name);

// The operand texts in the order the engine converts them: RE1 IM1 RE2 IM2.
inline constexpr std::size_t kArithmeticOperandCount = 4;

}  // namespace quorvane::cli
