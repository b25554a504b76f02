// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts for the differential sample. Most are numbers of up to 40 digits in every shape the
// syntax allows (signs, a separator anywhere, an exponent with or without sign, leading zeros),
// scaled to land near the ends of the double and the extended range or on the exponent reader's
// limits (499, 500, 4999, 5000); others sit right beside the midpoint of two adjacent doubles.
// Some carry spaces around them, some a junk character, a wrong separator or a stray sign; a few
// are thousands of digits long, to reach the accumulator's overflow and the scaling's lower end.

#include <string>

#include "tests/reference/random_source.h"

namespace quorvane::reference {

std::string sampleNumberText(RandomSource& random, char separator);

// The value as a user might type it: 1 to 25 significant digits, in fixed or scientific notation
// with a lower-case exponent letter, and `separator` for the decimal point.
std::string writeDouble(RandomSource& random, double value, char separator);

}  // namespace quorvane::reference
