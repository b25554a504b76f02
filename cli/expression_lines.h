// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator without a command: expressions a line at a time, each answered on its own line.
// At a terminal the lines come from the prompt (prompt.h); otherwise from standard input as it
// stands, like bc: no prompt, no history, blank lines skipped, "quit" ends. And the texts that
// describe the expression language: the part of --help on it, and the summary that "help" prints.

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/expression/evaluate_expression.h"
#include "engine/expression/expression_options.h"
#include "engine/number_text/number_format.h"

namespace quorvane::cli {

// Answers one expression: its answer line on `out`, flushed; or, after flushing `out`, the
// error's message as terminal text (streams.h) on `err`, below a caret under the column of a syntax
// error when `caretIndent` is given (the width of the prompt before the typed line), after
// "line N: " when `lineNumber` is given (as bc names the line of a file). This is the one place
// of the calculator that catches errors; a failure leaves "ans" as it was. Returns whether the
// expression was answered.
bool answerExpression(ExpressionSession& session, std::string_view text, NumberFormat format,
                      const ExpressionOptions& options, std::ostream& out, std::ostream& err,
                      std::optional<std::size_t> caretIndent = std::nullopt,
                      std::optional<std::size_t> lineNumber = std::nullopt);

// A settings line, "angle deg|rad", "form rect|polar|exp" or "imaginary i|j" (two words, spaces
// around them or not), changes `options` for the lines after it and prints nothing. Returns
// whether `line` is one; a value the setting does not take is the message of the error, in
// `problem`, and leaves `options` as they were.
bool takeSettingLine(std::string_view line, ExpressionOptions& options, std::string& problem);

// A line of spaces and tabs only, or an empty one.
bool isBlankLine(std::string_view line);
// The line that ends the calculator: "quit", with spaces or tabs around it or not.
bool isQuitLine(std::string_view line);
// The line that asks for the summary of the language: "help" or "?", with blanks around it or not.
bool isHelpLine(std::string_view line);

// The longest line read, as in the batch: an expression of a megabyte and more fits.
inline constexpr std::size_t kLongestExpressionLine = std::size_t{4} << 20;

// Reads `in` to its end or to a "quit" line, a line ending in "\n" or "\r\n". An error names
// its line; a line whose text (without its "\n" or "\r\n") is longer than kLongestExpressionLine
// is an error too. Returns the exit code: 1
// when a line failed, the answers could not be written or the input could not be read, else 0.
// `options` hold until a settings line changes them.
int runExpressionLines(std::istream& in, std::ostream& out, std::ostream& err, NumberFormat format,
                       ExpressionOptions options = {});

// The part of --help that describes the expression language and the calculator modes; its
// function and constant names come from the engine's table.
std::string expressionHelp();

// The short summary of the language that "help" prints at the prompt and in pipe mode: operators,
// functions, constants, variables and ans, with examples; its function and constant names come
// from the engine's table. Ends in a line end.
std::string languageSummary();

}  // namespace quorvane::cli
