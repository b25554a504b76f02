// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch's ops: the function that answers each one (their rows are in command_table.h). Each
// adds the members of a successful answer and throws the engine's errors and RequestError, as
// CommandSpec::answer says.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "cli/batch_protocol.h"
#include "cli/command_table.h"
#include "engine/complex/arithmetic_from_texts.h"

namespace quorvane::cli {

// {"op":"add"|"sub"|"mul"|"div","texts":[RE1,IM1,RE2,IM2]} -> {"ok":true,"re":TEXT,"im":TEXT}
template <ArithmeticOperator op>
void answerArithmetic(const Request& request, OpContext context, AnswerMembers& answer) {
  const std::span<const std::string_view> texts = request.texts("texts", 4);
  ArithmeticResult result =
      calculateFromTexts({texts[0], texts[1], texts[2], texts[3]}, op, context.format);
  answer.addText("re", std::move(result.re));
  answer.addText("im", std::move(result.im));
}

// The number texts on their own, for exact checks of the conversions:
// {"op":"parse","text":T} -> {"ok":true,"extended":X20,"double":X16}: the value the conversion
// gives and the double an operand field stores it as. A value beyond the double range fails at
// the store; the answer then still shows the converted value.
void answerParse(const Request& request, OpContext context, AnswerMembers& answer);

// {"op":"format","double":X16} -> {"ok":true,"text":T}. Any 64 bits: an infinity or a NaN prints
// as the printer's INF, -INF or NAN.
void answerFormat(const Request& request, OpContext context, AnswerMembers& answer);

// {"op":"trig","texts":[RE,IM]} -> {"ok":true,"text":T}.
void answerTrig(const Request& request, OpContext context, AnswerMembers& answer);

// {"op":"draw","width":W,"height":H,"texts":[RE1,IM1,RE2,IM2]} -> {"ok":true,"ops":[OP,...]}
// with every operation of the click in order, each as ["Rectangle",X1,Y1,X2,Y2],
// ["MoveToEx",X,Y] or ["LineTo",X,Y]; a failed click's error answer carries the "ops" applied
// before the error.
void answerDraw(const Request& request, OpContext context, AnswerMembers& answer);

// {"op":"eval","text":T} -> {"ok":true,"re":T,"im":T,"re_double":X16,"im_double":X16}, and for
// trig(...) {"ok":true,"text":T}; with "angle", "form" or "imaginary" members (or the tool's
// options) that ask for more than rect answers with i, the answer adds the form's "text". "ans" is
// the value of the last eval request of this run that succeeded, as at the prompt.
void answerEval(const Request& request, OpContext context, AnswerMembers& answer);

}  // namespace quorvane::cli
