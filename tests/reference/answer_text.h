// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One text per answer, written the same way for the engine and for the reference, so that two
// answers agree exactly when their texts are equal: bit patterns in hex, printed texts quoted,
// errors as class and message.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::reference {

std::string extendedAnswer(std::uint16_t signExponent, std::uint64_t significand,
                           std::string_view printed);
std::string doubleAnswer(double value, std::string_view printed);
std::string errorAnswer(std::string_view errorClass, std::string_view message);
std::string resultsAnswer(std::string_view re, std::string_view im);
// A text read: the extended value (or the refusal), then what its store into a double gave.
std::string readingAnswer(std::string_view value, std::string_view stored);
// A double printed, then the printed text read back.
std::string printingAnswer(std::string_view printed, std::string_view readBack);

// Control characters and bytes above 126 as \xNN; a text longer than a line is cut in its
// middle, with the number of characters left out. For showing, never for comparing.
std::string readable(std::string_view text);

}  // namespace quorvane::reference
