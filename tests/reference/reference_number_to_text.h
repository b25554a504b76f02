// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended value to text on the x87 unit, as the calculator prints a result: an 18-digit decimal
// form computed in extended arithmetic (scaling by a power of ten, rounding to an integer with
// ties to even, one correction of the decimal exponent either way), then rounded to 15 digits
// half up on the 16th digit alone, trailing zeros dropped, and laid out in fixed notation for
// decimal exponents -3..15, scientific notation outside.

#include <string>

namespace quorvane::reference {

std::string numberToText(long double value, char separator);

}  // namespace quorvane::reference
