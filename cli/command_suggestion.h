// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command a mistyped first word most likely meant: one whose name has the same letters in
// another case ("Add"), one that the word begins or ends before ("divide", "ad"), or one within
// two edits of it ("dvi", "mull": a letter inserted, removed, changed, or two side by side
// swapped). The closest wins, in that order, and then the first in the table. Nothing for a word
// that in lower case is a name of the expression language ("Pi", "SQRT"): that name was meant.

#include <optional>
#include <string_view>

namespace quorvane::cli {

std::optional<std::string_view> commandMeant(std::string_view word);

}  // namespace quorvane::cli
