// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to extended value on the x87 unit, step by step as the calculator reads an operand:
// leading spaces, an optional sign, digits and fraction digits folded into one accumulator
// (times ten, plus the digit, each step rounded to extended), an exponent that stops reading
// after the digit that brings it to 500 or more, trailing spaces, and then the scaling by the
// power of ten with the sign applied last. All conditions are masked while it runs; the unit's
// overflow flag, set anywhere on the way, refuses the text.

#include <optional>
#include <string_view>

namespace quorvane::reference {

// No value when the text is refused.
std::optional<long double> numberFromText(std::string_view text, char separator);

}  // namespace quorvane::reference
