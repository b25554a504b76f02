// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// eval EXPRESSION...: one answer line per expression, in order, "ans" carried from each to the
// next. The first expression that fails ends the command; the answers before it stay written.

#include "cli/commands.h"
#include "engine/expression/evaluate_expression.h"

namespace quorvane::cli {
namespace {

void eval(std::span<const std::string> operands, const CommandOptions& /*options*/,
          NumberFormat format, std::ostream& out) {
  ExpressionSession session;
  for (const std::string& text : operands) out << session.evaluate(text, format).text << '\n';
}

}  // namespace

std::vector<CommandSpec> expressionCommands() {
  return {
      {"eval",
       "Complex expressions such as (1+2i)/(3+4i), one answer line each (see below)",
       {"EXPRESSION..."},
       nullptr,
       {},
       eval,
       true},
  };
}

}  // namespace quorvane::cli
