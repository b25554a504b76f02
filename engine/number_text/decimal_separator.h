#pragma once
// The decimal separator: one character for the whole process, read from the user's locale at
// start-up and again whenever the desktop announces a change of its settings. It is the only
// locale setting the number texts consult: there is no grouping, no locale minus sign and no
// locale exponent letter.

namespace quorvane {

// The separator in force; "." until something sets it.
char decimalSeparator();
void setDecimalSeparator(char separator);

// The user's decimal symbol (LC_NUMERIC of the environment's locale) when it is exactly one
// character (byte) long, else ".". A locale that cannot be loaded also gives ".".
char decimalSeparatorFromLocale();

// Reads the user's locale again and makes its separator the current one.
void refreshDecimalSeparator();

}  // namespace quorvane
