#pragma once
// The decimal separator: one character for the whole process, read from the user's locale at
// start-up and again whenever the desktop announces a change of its settings. It is the only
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

// The user's decimal symbol (LC_NUMERIC of the environment's locale) when it is exactly one
// character (byte) long and usable, else ".". A locale that cannot be loaded also gives ".".
char decimalSeparatorFromLocale();

// Reads the user's locale again and makes its separator the current one.
void refreshDecimalSeparator();

}  // namespace quorvane
