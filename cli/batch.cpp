// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <string>

#include "cli/batch_line_reader.h"
#include "cli/batch_ops.h"
#include "cli/output_check.h"
#include "cli/separator_scope.h"

namespace quorvane::cli {
namespace {

void answerRequest(const Request& request, AnswerMembers& members) {
  const BatchOp* op = findBatchOp(request.op());
  if (op == nullptr) throw RequestError("unknown op \"" + std::string(request.op()) + "\"");
  request.checkMembers(op->members);
  const SeparatorScope scope(request.separator());
  op->handle(request, members);
}

// nlohmann's text without its "[json.exception.parse_error.101] " tag.
std::string syntaxErrorMessage(const Json::exception& error) {
  const std::string_view what = error.what();
  const std::size_t tagEnd = what.find("] ");
  return "invalid JSON: " +
         std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

}  // namespace

// The request's texts point into the line or, when the parser reads it, into `parsed_`.
const RequestFields& LineAnswerer::read(std::string_view line, LineReader reader) {
  if (reader == LineReader::PlainFirst && readPlainRequestLine(line, fields_)) return fields_;
  parsed_ = Json::parse(line);
  readJsonRequest(parsed_, fields_);
  return fields_;
}

std::string_view LineAnswerer::answer(std::string_view line, LineReader reader) {
  members_.clear();
  text_.clear();
  try {
    answerRequest(Request(read(line, reader)), members_);
    members_.writeSuccess(text_);
  } catch (const Exception& error) {
    members_.writeError(text_, error.className(), error.message());
  } catch (const Json::exception& error) {
    // The parser's errors: bad syntax, and a number beyond the double range (1e400), which it
    // reports as out_of_range rather than parse_error.
    members_.clear();
    members_.writeError(text_, RequestError::kClassName, syntaxErrorMessage(error));
  }
  return text_;
}

int runBatch(std::istream& in, std::ostream& out, std::ostream& err) {
  // Flushing is decided below; a tie would flush before every read (standard input is tied to
  // standard output), one write per answer.
  in.tie(nullptr);
  std::string line;
  LineAnswerer answerer;
  // An answer that cannot be written ends the batch: the requests after it would be lost too.
  while (out && std::getline(in, line)) {
    out << answerer.answer(line) << '\n';
    // The answers go out whenever the input read so far is used up, before waiting for more: a
    // program that waits for each answer before it sends the next request gets it, and a stream
    // of requests is answered in large writes rather than one write per line.
    if (in.rdbuf()->in_avail() <= 0) out.flush();
  }
  return reportLostOutput(out, err) ? 1 : 0;
}

}  // namespace quorvane::cli
