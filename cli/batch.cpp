// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <new>
#include <string>

#include "cli/batch_line_reader.h"
#include "cli/command_table.h"
#include "cli/streams.h"

namespace quorvane::cli {
namespace {

void answerRequest(const Request& request, NumberFormat toolFormat,
                   const ExpressionOptions& toolOptions, ExpressionSession& expressions,
                   AnswerMembers& members) {
  const CommandSpec* op = findBatchOp(request.op());
  if (op == nullptr) throw RequestError("unknown op \"" + std::string(request.op()) + "\"");
  request.checkMembers(op->members);
  const NumberFormat format{request.separator().value_or(toolFormat.decimalSeparator)};
  op->answer(request, {format, expressions, toolOptions}, members);
}

// nlohmann's text without its "[json.exception.parse_error.101] " tag.
std::string syntaxErrorMessage(const Json::exception& error) {
  const std::string_view what = error.what();
  const std::size_t tagEnd = what.find("] ");
  return "invalid JSON: " +
         std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

}  // namespace

// The request's texts point into the line or, when the parser reads it, into `parsedTexts_`.
const RequestFields& LineAnswerer::read(std::string_view line, LineReader reader) {
  // The JSON parser would take a NUL byte for the end of the line and answer what came before.
  if (line.find('\0') != std::string_view::npos) {
    throw RequestError("a request line must not hold a NUL byte");
  }
  if (reader == LineReader::PlainFirst && readPlainRequestLine(line, fields_)) return fields_;
  readJsonRequestLine(line, parsedTexts_, fields_);
  return fields_;
}

std::string_view LineAnswerer::answer(std::string_view line, LineReader reader) {
  members_.clear();
  text_.clear();
  try {
    answerRequest(Request(read(line, reader)), format_, options_, expressions_, members_);
    members_.writeSuccess(text_);
  } catch (const Exception& error) {
    members_.writeError(text_, error.className(), error.message());
  } catch (const Json::exception& error) {
    // The parser's errors: bad syntax, and a number beyond the double range (1e400), which it
    // reports as out_of_range rather than parse_error.
    members_.clear();
    members_.writeError(text_, RequestError::kClassName, syntaxErrorMessage(error));
  } catch (const std::bad_alloc&) {
    // Under a memory limit one line's parse or answer may not fit; what it holds is given back
    // before its answer is written, and the lines after it are answered as ever.
    parsedTexts_ = std::string();
    fields_ = RequestFields();
    members_ = AnswerMembers();
    text_.clear();
    members_.writeError(text_, kOutOfMemoryClassName, kOutOfMemoryMessage);
  }
  return text_;
}

std::string_view LineAnswerer::answerOverlongLine() {
  members_.clear();
  text_.clear();
  members_.writeError(
      text_, RequestError::kClassName,
      "a request line holds at most " + std::to_string(kLongestRequestLine) + " bytes");
  return text_;
}

int runBatch(std::istream& in, std::ostream& out, std::ostream& err, NumberFormat format,
             ExpressionOptions options) {
  // Flushing is decided below; a tie would flush before every read (standard input is tied to
  // standard output), one write per answer.
  in.tie(nullptr);
  LineInput input(in, kLongestRequestLine);
  LineAnswerer answerer(format, options);
  // An answer that cannot be written ends the batch: the requests after it would be lost too.
  for (LineInput::Status status; out && (status = input.next()) != LineInput::Status::End &&
                                 status != LineInput::Status::ReadError;) {
    out << (status == LineInput::Status::TooLong ? answerer.answerOverlongLine()
                                                 : answerer.answer(input.line()))
        << '\n';
    // The answers go out whenever the input read so far is used up, before waiting for more: a
    // program that waits for each answer before it sends the next request gets it, and a stream
    // of requests is answered in large writes rather than one write per line.
    if (!input.hasWaitingInput()) out.flush();
  }
  // Noted before anything else can set errno: the loop ends on a failed write.
  const int failure = outputFailure(out);
  const bool lost = reportLostOutput(out, err, failure);
  const bool unread = input.reportReadError(err);
  return lost || unread ? 1 : 0;
}

std::string batchProtocolHelp() {
  std::string help =
      "Batch mode (--batch): one JSON request per line on standard input, one JSON answer per\n"
      "line on standard output, until the input ends.\n";
  for (const CommandSpec& op : commandTable()) {
    if (op.answer != nullptr && !op.synopsis.empty())
      help += "  " + std::string(op.synopsis) + "\n";
  }
  help +=
      "  T is a text: the UTF-8 bytes of a JSON string. X20 is the 80-bit extended value in\n"
      "  20 lower-case hex digits (sign and exponent, then the significand with its integer\n"
      "  bit), X16 a double's 64 bits in 16 hex digits.\n"
      "  Any request may carry \"separator\":\"C\": the decimal separator C (as for\n"
      "  --decimal-separator) for that request only.\n"
      "  Errors: {\"ok\":false,\"error\":CLASS,\"message\":M}, M without a full stop; a parse\n"
      "  whose value overflows the double adds \"extended\":X20. A line that is not a valid\n"
      "  request gets the class \"request\", and the batch goes on. Bytes of an answer that\n"
      "  are not valid UTF-8 are written as U+FFFD. A request line holds at most 4 MiB,\n"
      "  every object in it at most 64 members, nested at most 32 deep.";
  return help;
}

}  // namespace quorvane::cli
