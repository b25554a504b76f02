// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decimal separator: one character for the whole process, which the program sets from the
// user's locale at start-up (the window again whenever the desktop announces a change of its
// settings). The engine only holds and applies it and asks the platform nothing. It is the only
// locale setting the number texts consult: there is no grouping, no locale minus sign and no
// locale exponent letter.

#include <string>
#include <string_view>

namespace quorvane {

// Whether `separator` can serve: a visible ASCII character (0x21 to 0x7E) that the number texts
// give no other meaning, so not a digit, "+", "-", "E" or "e". Any other would make printed texts
// ambiguous: with "5", 0.5 would print as "055" and read back as 55; with a space, as two words.
bool isUsableDecimalSeparator(char separator);

// What is wrong with `text` as a decimal separator given by the user, naming it (a byte that
// cannot be seen as \xHH), or an empty text when it is one usable byte.
std::string decimalSeparatorProblem(std::string_view text);

// The separator in force; "." until something sets it.
char decimalSeparator();
// Requires a usable separator (the callers check what they are given).
void setDecimalSeparator(char separator);

}  // namespace quorvane
