// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an operand field: its text converted by numberFromText and stored into a double at once.
// Throws EConvertError for a refused text and EOverflow when the value lies beyond the double
// range; a value below it becomes a subnormal or zero quietly.

#include <string_view>

namespace quorvane {

double readOperand(std::string_view text);

}  // namespace quorvane
