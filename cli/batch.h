// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch mode: one JSON request per line in, exactly one JSON answer per line out, until the
// input ends. The answers are flushed whenever no further input is waiting, so each request is
// answered before the tool waits for the next; memory stays the same however many lines come. A
// line that is not a valid request gets {"ok":false,"error":"request","message":...} and the batch
// goes on, also one beyond the limits of batch_protocol.h (a line too long is read past in
// constant memory, never held); an engine error gets {"ok":false,"error":CLASS,"message":MESSAGE}
// with the message as the engine made it, without the full stop that the plain commands append.
//
// Answers are valid JSON whatever bytes they carry: a byte sequence that is not valid UTF-8 (it
// can only come from the input's own invalid bytes, quoted in a JSON syntax error) is written as
// U+FFFD. Input must be valid UTF-8 JSON; a line that is not is refused as a request error.
//
// The ops are rows of the command table (command_table.h), each naming the function that answers
// it (batch_ops.h); a new op is a row and its function.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/batch_protocol.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/number_text/number_format.h"

namespace quorvane::cli {

// Which reader reads a line: the hand-written one of batch_line_reader.h, with the JSON parser
// for the lines it declines, or (to check that the two agree) the JSON parser alone.
enum class LineReader { PlainFirst, JsonOnly };

// Answers one line after another, as one run of the batch: "ans" and the variables of eval carry
// from each of its requests to the next, and from no other answerer's. Its storage serves every
// line, so that a line costs no allocation of its own beyond what the engine makes; it grows only
// to what the longest line needs.
class LineAnswerer {
 public:
  // A request without a "separator" member is read and answered in `format`; an eval request
  // without "angle", "form" or "imaginary" with those of `options`.
  explicit LineAnswerer(NumberFormat format, ExpressionOptions options = {})
      : format_(format), options_(options) {}

  // The answer to `line`, without its line end, good until the next call. This is the one
  // place of the batch mode that catches errors.
  std::string_view answer(std::string_view line, LineReader reader = LineReader::PlainFirst);
  // The answer to a line longer than kLongestRequestLine, which has not been kept.
  std::string_view answerOverlongLine();

 private:
  const RequestFields& read(std::string_view line, LineReader reader);

  NumberFormat format_;
  ExpressionOptions options_;
  RequestFields fields_;
  std::string parsedTexts_;
  AnswerMembers members_;
  std::string text_;
  ExpressionSession expressions_;
};

// Returns the exit code: 0, or 1 when the answers could not be written, which ends the batch
// with a message on `err`, or the input could not be read. `format` is LineAnswerer's.
int runBatch(std::istream& in, std::ostream& out, std::ostream& err, NumberFormat format,
             ExpressionOptions options = {});

// The part of --help on the batch mode: every op's request and answer, and the protocol's rules.
std::string batchProtocolHelp();

}  // namespace quorvane::cli
