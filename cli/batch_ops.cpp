// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_ops.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "cli/commands.h"
#include "engine/complex/trig_form.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"
#include "engine/plot/draw_click.h"

namespace quorvane::cli {
namespace {

// Bit patterns as lower-case hexadecimal text, most significant digit first, the form in which
// the batch exchanges exact values: an extended value in 20 digits, the sign and exponent (4) and
// then the significand with its explicit integer bit (16); a double in 16 digits, its 64 bits.
void appendHex(std::string& out, std::uint64_t bits, int digitCount) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  for (int shift = 4 * (digitCount - 1); shift >= 0; shift -= 4) {
    out += kDigits[(bits >> shift) & 0xF];
  }
}

std::string extendedToHex(Extended value) {
  std::string out;
  appendHex(out, value.signExponent, 4);
  appendHex(out, value.significand, 16);
  return out;
}

std::string doubleToHex(double value) {
  std::string out;
  appendHex(out, std::bit_cast<std::uint64_t>(value), 16);
  return out;
}

// Writes each operation into the array "ops" of an answer's members as it is applied, so the
// array holds exactly the applied operations whether the click ends or fails. The array is looked
// up for each operation: a reference into the members would dangle once another member is added.
class JsonSink : public PlotSink {
 public:
  explicit JsonSink(AnswerMembers& members) : members_(members) {
    members_.json("ops") = Json::array();
  }
  void apply(const PlotOp& op) override {
    Json entry = {std::string(plotOpName(op.kind)), op.x1, op.y1};
    if (op.kind == PlotOp::Kind::Rectangle) {
      entry.push_back(op.x2);
      entry.push_back(op.y2);
    }
    members_.json("ops").push_back(std::move(entry));
  }

 private:
  AnswerMembers& members_;
};

// A setting of eval's request, "angle", "form" or "imaginary", or the tool's when it is left out.
template <typename Value>
Value requestSetting(const Request& request, std::string_view member, Value setting,
                     std::optional<Value> (*named)(std::string_view), std::string_view names) {
  const std::optional<std::string_view> given = request.optionalText(member);
  if (!given) return setting;
  const std::optional<Value> value = named(*given);
  if (!value) throw RequestError("\"" + std::string(member) + "\" must be " + std::string(names));
  return *value;
}

ExpressionOptions requestOptions(const Request& request, const ExpressionOptions& tool) {
  return {requestSetting(request, "angle", tool.angle, angleUnitNamed, kAngleNames),
          requestSetting(request, "form", tool.form, answerFormNamed, kFormNames),
          requestSetting(request, "imaginary", tool.imaginaryUnit, imaginaryUnitNamed,
                         kImaginaryNames)};
}

bool isPlainRect(const ExpressionOptions& options) {
  return options.form == AnswerForm::Rect && options.imaginaryUnit == 'i';
}

}  // namespace

void answerParse(const Request& request, OpContext context, AnswerMembers& answer) {
  const Extended value = numberFromText(request.text("text"), context.format);
  answer.addText("extended", extendedToHex(value));
  const double stored = x87_emulation::store(value);
  answer.addText("double", doubleToHex(stored));
}

void answerFormat(const Request& request, OpContext context, AnswerMembers& answer) {
  const double value = std::bit_cast<double>(request.bits64("double"));
  answer.addText("text", numberToText(value, context.format));
}

void answerTrig(const Request& request, OpContext context, AnswerMembers& answer) {
  const std::span<const std::string_view> texts = request.texts("texts", 2);
  answer.addText("text", trigFormFromTexts(texts[0], texts[1], context.format));
}

void answerDraw(const Request& request, OpContext context, AnswerMembers& answer) {
  const std::int32_t width = request.int32("width");
  const std::int32_t height = request.int32("height");
  const std::span<const std::string_view> texts = request.texts("texts", 4);
  JsonSink sink(answer);
  drawClick(sink, width, height, {texts[0], texts[1], texts[2], texts[3]}, context.format);
}

void answerEval(const Request& request, OpContext context, AnswerMembers& answer) {
  const ExpressionOptions options = requestOptions(request, context.options);
  ExpressionAnswer result =
      context.expressions.evaluate(request.text("text"), context.format, options);
  if (result.trig) {
    answer.addText("text", std::move(result.text));
    return;
  }
  answer.addText("re", numberToText(result.value.re, context.format));
  answer.addText("im", numberToText(result.value.im, context.format));
  // The texts round to 15 digits; the stored doubles are the exact value, as parse gives it.
  answer.addText("re_double", doubleToHex(result.value.re));
  answer.addText("im_double", doubleToHex(result.value.im));
  if (!isPlainRect(options)) answer.addText("text", std::move(result.text));
}

}  // namespace quorvane::cli
