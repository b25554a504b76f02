// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interactive calculator on a terminal, with libedit (BSD-licensed, from Debian) for line
// editing: the prompt "> ", emacs key bindings and the user's ~/.editrc, history recalled with
// the Up and Down keys and kept between runs in the history file (history_file.h), each line
// appended as it is typed. Tab completes the name before the cursor: the language's functions,
// constants, ans and trig, and the variables assigned so far. Ctrl+D on an empty line or the line
// "quit" leaves; Ctrl+C abandons the line being typed. An answer goes to standard output; an error
// to standard error, a syntax error with a caret under its column.
//
// The typed bytes are read as UTF-8, as in pipe mode: a line with a byte that is not UTF-8 is
// refused for that byte with pipe mode's message, and is not written to the history file.
//
// A missing history file is no error (the first run has none). One that is not ours or cannot be
// read is left as it is and reported once, and the run keeps no history; one that cannot be
// written is reported once on standard error, and the calculator carries on.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expression/evaluate_expression.h"
#include "engine/number_text/number_format.h"

namespace quorvane::cli {

struct NameCompletion {
  std::string insert;                // what to type after the cursor; "(" follows a function's name
  std::vector<std::string> choices;  // the names that begin so, sorted, when more than one does
};

// The start of the name that ends at `cursor` in `line`: a run of letters, digits and "_" that
// begins with a letter or "_" (so in "2pi" the name is "pi").
std::string_view nameBeforeCursor(std::string_view line, std::size_t cursor);

// Completes `prefix` to the longest text that every matching name shares.
NameCompletion completeName(std::string_view prefix, const ExpressionVariables& variables);

// Returns the exit code: 0.
int runInteractivePrompt(NumberFormat format, ExpressionOptions options = {});

}  // namespace quorvane::cli
