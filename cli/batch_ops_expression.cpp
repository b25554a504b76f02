// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"eval","text":T} -> {"ok":true,"re":T,"im":T,"re_double":X16,"im_double":X16}, and for
// trig(...) {"ok":true,"text":T}.
// "ans" is the value of the last eval request of this batch that succeeded.

#include "cli/batch_ops.h"
#include "cli/bit_hex.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane::cli {
namespace {

void evaluate(const Request& request, NumberFormat format, AnswerMembers& answer) {
  // One run of expressions for the whole batch, as at the prompt.
  static ExpressionSession session;
  ExpressionAnswer result = session.evaluate(request.text("text"), format);
  if (result.trig) {
    answer.addText("text", std::move(result.text));
    return;
  }
  answer.addText("re", numberToText(result.value.re, format));
  answer.addText("im", numberToText(result.value.im, format));
  // The texts round to 15 digits; the stored doubles are the exact value, as parse gives it.
  answer.addText("re_double", doubleToHex(result.value.re));
  answer.addText("im_double", doubleToHex(result.value.im));
}

}  // namespace

std::vector<BatchOp> expressionBatchOps() {
  return {
      {"eval",
       {"text"},
       R"({"op":"eval","text":T}  ->  {"ok":true,"re":T,"im":T,"re_double":X16,"im_double":X16},)"
       "\n    for trig(...) {\"ok\":true,\"text\":T}",
       evaluate},
  };
}

}  // namespace quorvane::cli
