// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message the tool writes to a terminal (the commands, the prompt, pipe mode, the history's
// warnings, the usage errors) passes here. An operand is quoted as it came, so a message could
// carry an escape sequence that drives the terminal, characters that cannot be told from others,
// or a 100,000-digit operand. Here the quoted operand keeps its first kLongestQuote bytes, then
// "..." and its length; the full stop rule applies; then what a terminal would act on or show
// misleadingly is escaped: control bytes (below 0x20, and 0x7F) and bytes that are not UTF-8 as
// \xHH, the C1 controls (U+0080 to U+009F) and the blank or invisible look-alikes of
// character_names.h as \uHHHH (\u00a0 for a no-break space), in lower-case hex digits.
// Batch answers are JSON and keep the whole text, escaped by JSON's rules instead.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/errors.h"

namespace quorvane::cli {

inline constexpr std::size_t kLongestQuote = 1000;

// `text` with the escapes above.
std::string terminalText(std::string_view text);

// `text` with the escapes above in each of its lines; its line breaks stay.
std::string terminalLines(std::string_view text);

// The error's message, its quote shortened, with the full stop rule and the escapes.
std::string terminalMessage(const Exception& error);

}  // namespace quorvane::cli
