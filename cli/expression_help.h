// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of --help that describes the expression language and the calculator modes, and the
// short summary of the language that "help" prints at the prompt and in pipe mode.

#include <string>
#include <string_view>

namespace quorvane::cli {

std::string_view expressionHelp();

// Operators, functions, constants, variables and ans, with examples; its function and constant
// names come from the engine's table. Ends in a line end.
std::string languageSummary();

}  // namespace quorvane::cli
