// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// add, sub, mul, div RE1 IM1 RE2 IM2: the two result texts, real part first, one space between.

#include "cli/arithmetic_operators.h"
#include "cli/commands.h"

namespace quorvane::cli {
namespace {

std::string calculate(std::string_view name, std::span<const std::string> operands,
                      NumberFormat format) {
  const ArithmeticResult result = calculateFromTexts(
      {operands[0], operands[1], operands[2], operands[3]}, arithmeticOperatorNamed(name), format);
  return result.re + " " + result.im;
}

}  // namespace

std::vector<CommandSpec> arithmeticCommands() {
  std::vector<CommandSpec> commands;
  for (const NamedArithmeticOperator& named : kArithmeticOperators) {
    commands.push_back({named.name, named.summary, {"RE1", "IM1", "RE2", "IM2"}, calculate});
  }
  return commands;
}

}  // namespace quorvane::cli
