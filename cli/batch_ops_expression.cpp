// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"eval","text":T} -> {"ok":true,"re":T,"im":T}, and for trig(...) {"ok":true,"text":T}.
// "ans" is the value of the last eval request of this batch that succeeded.

#include "cli/batch_ops.h"
#include "expression/evaluate_expression.h"
#include "number_text/number_to_text.h"

namespace quorvane::cli {
namespace {

Json evaluate(const Request& request, Json& /*errorDetails*/) {
  // One run of expressions for the whole batch, as at the prompt.
  static ExpressionSession session;
  const ExpressionAnswer answer = session.evaluate(request.text("text"));
  if (answer.trig) return {{"text", answer.text}};
  return {{"re", numberToText(answer.value.re)}, {"im", numberToText(answer.value.im)}};
}

}  // namespace

std::vector<BatchOp> expressionBatchOps() {
  return {
      {"eval",
       {"text"},
       R"({"op":"eval","text":T}  ->  {"ok":true,"re":T,"im":T}, for trig(...) {"ok":true,"text":T})",
       evaluate},
  };
}

}  // namespace quorvane::cli
