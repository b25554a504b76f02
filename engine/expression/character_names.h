// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Characters as a message names them. Texts are bytes taken as UTF-8; a character that a reader
// would take for another (a no-break space for a space, an en dash for a minus sign) or would not
// see at all (a zero-width space, a direction mark) is named by its code point and its Unicode
// name, as in U+00A0 (no-break space), so that a message never shows a puzzle.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The Unicode name of a character that looks like another or like nothing, else nullopt.
std::optional<std::string_view> lookAlikeName(char32_t code);

// Whether a look-alike shows as blank space or not at all.
bool isBlankLookAlike(char32_t code);

// "U+00A0": at least four upper-case hex digits.
std::string codePointText(char32_t code);

}  // namespace quorvane
