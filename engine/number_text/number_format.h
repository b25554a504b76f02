// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How number texts are read and printed. Its one setting is the decimal separator, the only
// locale setting the number texts consult: there is no grouping, no locale minus sign and no
// locale exponent letter. Each front end fills a NumberFormat (from the user's locale, an option
// or a request) and hands it to every engine call that reads or prints a number text; the engine
// keeps none and asks the platform nothing.

#include <string>
#include <string_view>

namespace quorvane {

struct NumberFormat {
  // Requires isUsableDecimalSeparator (the front ends check what they are given).
  char decimalSeparator = '.';
};

// Whether `separator` can serve: visible ASCII punctuation (0x21 to 0x7E, not a letter or a
// digit) that neither the number texts nor quorvane-calc's expressions give a meaning, so not
// "+", "-", "*", "/", "^", "(", ")", "=" or "_". Any other would make texts ambiguous: with "5",
// 0.5 would print as "055" and read back as 55; with a space, as two words; with "i", the
// expression 3i would read as 3; with "/", 6/3 as 6.3; with "_", x_5 as x times 0.5. Letters are
// all kept out, the names of expressions being words.
bool isUsableDecimalSeparator(char separator);

// What is wrong with `text` as a decimal separator given by the user, naming it (a byte that
// cannot be seen as \xHH), or an empty text when it is one usable byte.
std::string decimalSeparatorProblem(std::string_view text);

}  // namespace quorvane
