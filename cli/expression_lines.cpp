// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/expression_lines.h"

#include <string>

#include "cli/expression_help.h"
#include "cli/line_input.h"
#include "cli/output_check.h"
#include "cli/terminal_text.h"
#include "engine/errors.h"
#include "engine/expression/syntax_error.h"

namespace quorvane::cli {
namespace {

std::string_view withoutSpaces(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

// A file written on Windows ends its lines in CRLF.
std::string_view withoutCarriageReturn(std::string_view line) {
  return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

bool answerExpression(ExpressionSession& session, std::string_view text, NumberFormat format,
                      std::ostream& out, std::ostream& err, std::optional<std::size_t> caretIndent,
                      std::optional<std::size_t> lineNumber) {
  try {
    out << session.evaluate(text, format).text << '\n';
    out.flush();
    return true;
  } catch (const Exception& error) {
    out.flush();
    const auto* syntax = dynamic_cast<const ESyntaxError*>(&error);
    if (syntax != nullptr && caretIndent) {
      err << std::string(*caretIndent + syntax->column() - 1, ' ') << "^\n";
    }
    if (lineNumber) err << "line " << *lineNumber << ": ";
    err << terminalMessage(error) << '\n';
    err.flush();
    return false;
  }
}

bool isBlankLine(std::string_view line) {
  return withoutSpaces(line).empty();
}

bool isQuitLine(std::string_view line) {
  return withoutSpaces(line) == "quit";
}

bool isHelpLine(std::string_view line) {
  return withoutSpaces(line) == "help" || withoutSpaces(line) == "?";
}

int runExpressionLines(std::istream& in, std::ostream& out, std::ostream& err,
                       NumberFormat format) {
  ExpressionSession session;
  bool allAnswered = true;
  LineInput input(in, kLongestExpressionLine);
  // An answer that cannot be written ends the run, as in the batch.
  for (LineInput::Status status; out && (status = input.next()) != LineInput::Status::End &&
                                 status != LineInput::Status::ReadError;) {
    if (status == LineInput::Status::TooLong) {
      out.flush();
      err << "line " << input.lineNumber() << ": The line is longer than " << input.longestLine()
          << " bytes.\n";
      allAnswered = false;
      continue;
    }
    const std::string_view line = withoutCarriageReturn(input.line());
    if (isQuitLine(line)) break;
    if (isBlankLine(line)) continue;
    if (isHelpLine(line)) {
      out << languageSummary();
      continue;
    }
    allAnswered =
        answerExpression(session, line, format, out, err, std::nullopt, input.lineNumber()) &&
        allAnswered;
  }
  const bool lost = reportLostOutput(out, err);
  const bool unread = input.reportReadError(err);
  return allAnswered && !lost && !unread ? 0 : 1;
}

}  // namespace quorvane::cli
