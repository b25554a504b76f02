// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character classes that number texts, names and the front ends agree on. Each takes one
// byte and looks at ASCII only, whatever the locale: a byte of a UTF-8 sequence is never a digit
// or part of a name, so that `isdigit`'s locale-dependent answers cannot change what a text means.

namespace quorvane {

constexpr bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// A name (a variable, a constant, a function) starts with a letter or `_` and goes on with
// letters, digits and `_`.
constexpr bool isNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool isNameCharacter(char c) {
  return isNameStart(c) || isAsciiDigit(c);
}

}  // namespace quorvane
