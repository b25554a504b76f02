// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/expression_lines.h"

#include <string>

#include "cli/expression_help.h"
#include "expression/syntax_error.h"
#include "float_model/errors.h"

namespace quorvane::cli {
namespace {

std::string_view withoutSpaces(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

}  // namespace

bool answerExpression(ExpressionSession& session, std::string_view text, std::ostream& out,
                      std::ostream& err, std::optional<std::size_t> caretIndent) {
  try {
    out << session.evaluate(text).text << '\n';
    out.flush();
    return true;
  } catch (const Exception& error) {
    out.flush();
    const auto* syntax = dynamic_cast<const ESyntaxError*>(&error);
    if (syntax != nullptr && caretIndent) {
      err << std::string(*caretIndent + syntax->column() - 1, ' ') << "^\n";
    }
    err << withFullStop(error.message()) << '\n';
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

int runExpressionLines(std::istream& in, std::ostream& out, std::ostream& err) {
  ExpressionSession session;
  bool allAnswered = true;
  std::string line;
  while (std::getline(in, line) && !isQuitLine(line)) {
    if (isBlankLine(line)) continue;
    if (isHelpLine(line)) {
      out << languageSummary();
      continue;
    }
    allAnswered = answerExpression(session, line, out, err) && allAnswered;
  }
  return allAnswered && out ? 0 : 1;
}

}  // namespace quorvane::cli
