// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text/number_to_text.h"

#include <cstdint>

#include "engine/float_model/extended_arithmetic.h"
#include "engine/number_text/number_format.h"
#include "engine/number_text/scale_by_power_of_ten.h"

namespace quorvane {
namespace {

constexpr std::uint64_t kTenPow15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenPow17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenPow18 = 1'000'000'000'000'000'000;

// |v| ~ 0.d1...dn * 10^exponent, with n <= 15 digits and d1 != 0.
struct DecimalForm {
  char digits[15];
  int count;
  int exponent;
};

// Stage 1: N, the 18-digit integer with |v| ~ N * 10^(E - 18), in extended arithmetic.
std::uint64_t eighteenDigits(Extended magnitude, int& decimalExponent) {
  // 19728 / 65536 stands for log10(2); the shift is a floor division for negative products too.
  decimalExponent = ((normalize(magnitude).exponent * 19728) >> 16) + 1;
  FloatStatus ignored;  // the scaled value of a finite extended cannot overflow
  for (;;) {
    const Extended scaled = scaleByPowerOfTen(magnitude, 18 - decimalExponent, ignored);
    std::uint64_t n = roundToUint64(scaled);
    if (n >= kTenPow18) {  // the estimate was one too small
      const Extended tenth =
          extended_arithmetic::divide(extendedFromUint64(n), extendedFromUint64(10), ignored);
      n = roundToUint64(tenth);
      ++decimalExponent;
    }
    if (n >= kTenPow17) return n;
    --decimalExponent;  // the estimate was one too large
  }
}

// Stage 2: half up to 15 digits on the 16th digit alone, trailing zeros dropped.
DecimalForm roundToFifteenDigits(std::uint64_t n, int decimalExponent) {
  std::uint64_t prefix = n / 1000;
  if ((n / 100) % 10 >= 5) ++prefix;
  if (prefix == kTenPow15) {  // the carry ran out of the first digit
    prefix /= 10;
    ++decimalExponent;
  }
  DecimalForm form{};
  form.exponent = decimalExponent;
  for (int i = 14; i >= 0; --i) {
    form.digits[i] = static_cast<char>('0' + prefix % 10);
    prefix /= 10;
  }
  form.count = 15;
  while (form.count > 1 && form.digits[form.count - 1] == '0') --form.count;
  return form;
}

// The text under construction, on the stack: the longest has 23 characters, and a std::string
// grown a character at a time would go to the heap for those above 15 more than once.
class ShortText {
 public:
  void push_back(char c) { chars_[size_++] = c; }
  void append(std::size_t count, char c) {
    for (std::size_t i = 0; i < count; ++i) push_back(c);
  }
  void append(const char* text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) push_back(text[i]);
  }
  // At least one digit, no leading zeros, "-" before a negative value.
  void appendInteger(int value) {
    if (value < 0) push_back('-');
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char digits[10];
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) push_back(digits[--count]);
  }
  std::string str() const { return std::string(chars_, size_); }

 private:
  char chars_[32];
  std::size_t size_ = 0;
};

// Stage 3: the layout.
void appendLayout(ShortText& text, const DecimalForm& form, char separator) {
  const int e = form.exponent;
  const int n = form.count;
  if (e >= -3 && e <= 0) {
    text.push_back('0');
    text.push_back(separator);
    text.append(static_cast<std::size_t>(-e), '0');
    text.append(form.digits, static_cast<std::size_t>(n));
  } else if (e >= 1 && e <= 15) {
    if (n <= e) {
      text.append(form.digits, static_cast<std::size_t>(n));
      text.append(static_cast<std::size_t>(e - n), '0');
    } else {
      text.append(form.digits, static_cast<std::size_t>(e));
      text.push_back(separator);
      text.append(form.digits + e, static_cast<std::size_t>(n - e));
    }
  } else {
    text.push_back(form.digits[0]);
    if (n > 1) {
      text.push_back(separator);
      text.append(form.digits + 1, static_cast<std::size_t>(n - 1));
    }
    text.push_back('E');
    text.appendInteger(e - 1);
  }
}

}  // namespace

std::string numberToText(Extended value, NumberFormat format) {
  if (value.isNaN()) return "NAN";
  if (value.isInfinity()) return value.isNegative() ? "-INF" : "INF";
  if (value.isZero()) return "0";

  int decimalExponent = 0;
  const std::uint64_t n = eighteenDigits(absolute(value), decimalExponent);
  ShortText text;
  if (value.isNegative()) text.push_back('-');
  appendLayout(text, roundToFifteenDigits(n, decimalExponent), format.decimalSeparator);
  return text.str();
}

}  // namespace quorvane
