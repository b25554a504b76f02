// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arithmetic_operators.h"

#include <algorithm>
#include <string>

#include "engine/errors.h"

namespace quorvane::cli {

// Maps operation names to the engine's operators through one table, which the lookup searches row
// by row.
const std::array<NamedArithmeticOperator, 4> kArithmeticOperators{{
    {"add", "z1 + z2, as the \"+\" button", ArithmeticOperator::Add},
    {"sub", "z1 - z2, as the \"-\" button", ArithmeticOperator::Subtract},
    {"mul", "z1 * z2, as the \"*\" button", ArithmeticOperator::Multiply},
    {"div", "z1 / z2, as the \"/\" button", ArithmeticOperator::Divide},
}};

ArithmeticOperator arithmeticOperatorNamed(std::string_view name) {
  // Whole names are compared, case included, so "Add" or an empty name reaches the throw. Testing
  // for the end first keeps the dereference below on a real row.
  const auto found = std::ranges::find(kArithmeticOperators, name, &NamedArithmeticOperator::name);
  if (found == kArithmeticOperators.end()) {
    throw Exception("No arithmetic operation is named \"" + std::string(name) + "\"");
  }
  return found->op;
}

}  // namespace quorvane::cli
