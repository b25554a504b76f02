// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Error messages as the plain commands write them to a terminal. An operand is quoted as it came,
// so a message could carry an escape sequence that drives the terminal, or a 100,000-digit
// operand. Here the quoted operand keeps its first kLongestQuote bytes, then "..." and its
// length; control bytes (below 0x20, and 0x7F) show as \xHH; the full stop rule applies last.
// Batch answers are JSON and keep the whole text, escaped by JSON's rules instead.

#include <cstddef>
#include <string>
#include <string_view>

#include "float_model/errors.h"

namespace quorvane::cli {

inline constexpr std::size_t kLongestQuote = 1000;

// `text` with each control byte written as \xHH (two lower-case hex digits).
std::string withControlBytesEscaped(std::string_view text);

std::string terminalMessage(const Exception& error);

}  // namespace quorvane::cli
