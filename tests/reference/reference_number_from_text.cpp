// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_number_from_text.h"

#include <cfenv>
#include <cstddef>

#include "tests/reference/reference_scale.h"

namespace quorvane::reference {

namespace {

// The text and how far it has been read.
struct Reading {
  std::string_view text;
  std::size_t next = 0;

  bool at(char c) const { return next < text.size() && text[next] == c; }
  bool atDigit() const { return next < text.size() && text[next] >= '0' && text[next] <= '9'; }
  int digit() { return text[next++] - '0'; }
};

// Folds the digits into the accumulator, rounding after the product and after the sum.
int foldDigits(Reading& r, volatile long double& accumulator) {
  int count = 0;
  for (; r.atDigit(); ++count) {
    accumulator = accumulator * 10;
    accumulator = accumulator + r.digit();
  }
  return count;
}

// Reading ends right after the digit that brings the exponent to 500 or more.
int readExponent(Reading& r) {
  if (!r.at('E') && !r.at('e')) return 0;
  ++r.next;
  const bool negative = r.at('-');
  if (r.at('-') || r.at('+')) ++r.next;
  int exponent = 0;
  while (exponent < 500 && r.atDigit()) exponent = 10 * exponent + r.digit();
  return negative ? -exponent : exponent;
}

}  // namespace

std::optional<long double> numberFromText(std::string_view text, char separator) {
  Reading r{text};
  while (r.at(' ')) ++r.next;
  const bool negative = r.at('-');
  if (r.at('-') || r.at('+')) ++r.next;

  std::feclearexcept(FE_ALL_EXCEPT);
  volatile long double accumulator = 0.0L;
  const int integerDigits = foldDigits(r, accumulator);
  const bool hasSeparator = r.at(separator);
  if (hasSeparator) ++r.next;
  const int fractionDigits = hasSeparator ? foldDigits(r, accumulator) : 0;
  if (integerDigits == 0 && !hasSeparator) return std::nullopt;

  const int exponent = readExponent(r);
  while (r.at(' ')) ++r.next;
  if (r.next != text.size()) return std::nullopt;

  volatile long double value = scaleByPowerOfTen(accumulator, exponent - fractionDigits);
  if (negative) value = -value;
  if (std::fetestexcept(FE_OVERFLOW) != 0) return std::nullopt;
  return value;
}

}  // namespace quorvane::reference
