// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tab completion of the prompt: the names of the language (functions, constants, ans, trig) and
// the session's variables that begin with the name being typed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/expression/evaluate_expression.h"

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

}  // namespace quorvane::cli
