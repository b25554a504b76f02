// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <string>

#include "cli/batch_ops.h"
#include "cli/output_check.h"
#include "cli/separator_scope.h"

namespace quorvane::cli {
namespace {

Json answerRequest(const Json& value, Json& errorDetails) {
  const Request request(value);
  const BatchOp* op = findBatchOp(request.op());
  if (op == nullptr) throw RequestError("unknown op \"" + request.op() + "\"");
  request.checkMembers(op->members);
  const SeparatorScope scope(request.separator());
  Json answer = {{"ok", true}};
  const Json members = op->handle(request, errorDetails);
  for (const auto& [name, member] : members.items()) answer[name] = member;
  return answer;
}

Json errorAnswer(std::string_view className, std::string_view message) {
  return {{"ok", false}, {"error", std::string(className)}, {"message", std::string(message)}};
}

// nlohmann's text without its "[json.exception.parse_error.101] " tag.
std::string syntaxErrorMessage(const Json::exception& error) {
  const std::string_view what = error.what();
  const std::size_t tagEnd = what.find("] ");
  return "invalid JSON: " +
         std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

}  // namespace

Json answerLine(std::string_view line) {
  Json errorDetails = Json::object();
  try {
    return answerRequest(Json::parse(line), errorDetails);
  } catch (const Exception& error) {
    Json answer = errorAnswer(error.className(), error.message());
    for (const auto& [name, member] : errorDetails.items()) answer[name] = member;
    return answer;
  } catch (const Json::exception& error) {
    // The parser's errors: bad syntax, and a number beyond the double range (1e400), which it
    // reports as out_of_range rather than parse_error.
    return errorAnswer(RequestError::kClassName, syntaxErrorMessage(error));
  }
}

int runBatch(std::istream& in, std::ostream& out, std::ostream& err) {
  // Flushing is decided below; a tie would flush before every read (standard input is tied to
  // standard output), one write per answer.
  in.tie(nullptr);
  std::string line;
  // An answer that cannot be written ends the batch: the requests after it would be lost too.
  while (out && std::getline(in, line)) {
    out << answerLine(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // The answers go out whenever the input read so far is used up, before waiting for more: a
    // program that waits for each answer before it sends the next request gets it, and a stream
    // of requests is answered in large writes rather than one write per line.
    if (in.rdbuf()->in_avail() <= 0) out.flush();
  }
  return reportLostOutput(out, err) ? 1 : 0;
}

}  // namespace quorvane::cli
