// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"add"|"sub"|"mul"|"div","texts":[RE1,IM1,RE2,IM2]} -> {"ok":true,"re":TEXT,"im":TEXT}

#include "cli/arithmetic_operators.h"
#include "cli/batch_ops.h"

namespace quorvane::cli {
namespace {

// One handler serves all four operators: the request's own op name picks the operator. The
// calculation is complete before the first addText, so if it throws, the error answer carries
// neither "re" nor "im".
void calculate(const Request& request, NumberFormat format, AnswerMembers& answer) {
  // Any other number of strings throws here, so the indexes 0 to 3 below rely on
  // kArithmeticOperandCount being at least 4.
  const std::span<const std::string_view> texts = request.texts("texts", kArithmeticOperandCount);
  ArithmeticResult result = calculateFromTexts({texts[0], texts[1], texts[2], texts[3]},
                                               arithmeticOperatorNamed(request.op()), format);
  answer.addText("re", std::move(result.re));
  answer.addText("im", std::move(result.im));
}

}  // namespace

std::vector<BatchOp> arithmeticBatchOps() {
  std::vector<BatchOp> ops;
  for (const NamedArithmeticOperator& named : kArithmeticOperators) {
    ops.push_back({named.name, {"texts"}, "", calculate});
  }
  // One line of the help stands for all four.
  ops.front().synopsis =
      R"({"op":"add"|"sub"|"mul"|"div","texts":[RE1,IM1,RE2,IM2]}  ->  {"ok":true,"re":T,"im":T})";
  return ops;
}

}  // namespace quorvane::cli
