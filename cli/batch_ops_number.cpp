// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts on their own, for exact checks of the conversions:
//   {"op":"parse","text":T}  ->  {"ok":true,"extended":X20,"double":X16}
//   {"op":"format","double":X16}  ->  {"ok":true,"text":T}

#include <bit>

#include "cli/batch_ops.h"
#include "cli/bit_hex.h"
#include "engine/float_model/numeric_unit.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane::cli {
namespace {

// The value the conversion gives and the double an operand field stores it as. A value beyond
// the double range fails at the store; the answer then still shows the converted value.
void parseNumber(const Request& request, NumberFormat format, AnswerMembers& answer) {
  const Extended value = numberFromText(request.text("text"), format);
  answer.addText("extended", extendedToHex(value));
  const double stored = x87_emulation::store(value);
  answer.addText("double", doubleToHex(stored));
}

// Any 64 bits: an infinity or a NaN prints as the printer's INF, -INF or NAN.
void formatNumber(const Request& request, NumberFormat format, AnswerMembers& answer) {
  const double value = std::bit_cast<double>(request.bits64("double"));
  answer.addText("text", numberToText(value, format));
}

}  // namespace

std::vector<BatchOp> numberBatchOps() {
  return {
      {"parse",
       {"text"},
       R"({"op":"parse","text":T}  ->  {"ok":true,"extended":X20,"double":X16})",
       parseNumber},
      {"format",
       {"double"},
       R"({"op":"format","double":X16}  ->  {"ok":true,"text":T})",
       formatNumber},
  };
}

}  // namespace quorvane::cli
