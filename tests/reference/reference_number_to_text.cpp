// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_number_to_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tests/reference/reference_scale.h"

namespace quorvane::reference {

namespace {

// Prints an extended value by way of a decimal form, a digit string plus an exponent. The
// magnitude is first scaled to an integer of 18 digits, that string is rounded to 15 digits as
// text, and the layout then picks fixed or scientific notation from the exponent. NaN, infinities
// and zero are answered before this path, which needs a finite nonzero magnitude.
constexpr long double kTenPow17 = 100000000000000000.0L;
// An integer has exactly 18 digits when it is at least 10^17 and below 10^18.
constexpr long double kTenPow18 = 1000000000000000000.0L;

struct DecimalForm {
  std::string digits;  // d1 d2 ..., no leading zero
  int exponent;        // the value is 0.d1d2... * 10^exponent
};

long double roundToInteger(long double x) {
  volatile long double rounded = std::rintl(x);  // the current mode: to nearest, ties to even
  return rounded;
}

// floor(e * log10(2)) + 1 with the integer ratio 19728 / 65536 standing for log10(2).
int estimateDecimalExponent(int binaryExponent) {
  const long product = static_cast<long>(binaryExponent) * 19728;
  long quotient = product / 65536;
  // Division in C++ truncates toward zero, so negative inexact quotients go down by one to give
  // the floor: binary exponent -1 gives 0, then -1, and an estimate of 0.
  if (product % 65536 != 0 && product < 0) --quotient;
  return static_cast<int>(quotient) + 1;
}

DecimalForm eighteenDigits(long double magnitude) {
  int exponent = estimateDecimalExponent(std::ilogbl(magnitude));
  for (;;) {
    long double n = roundToInteger(scaleByPowerOfTen(magnitude, 18 - exponent));
    // Reached when the estimate is one too low or rounding carries up to 10^18. For 1000 the
    // binary exponent 9 estimates 3, n becomes 10^18, and a tenth of it with exponent 4 is right.
    if (n >= kTenPow18) {
      volatile long double tenth = n / 10;
      n = roundToInteger(tenth);
      ++exponent;
    }
    // The estimate was too high; the next pass scales the original magnitude again, so the
    // rounding of this pass is not carried along.
    if (n < kTenPow17) {
      --exponent;
      continue;
    }
    return {std::to_string(static_cast<std::uint64_t>(n)), exponent};
  }
}

// Half up on the 16th digit, carrying to the left; trailing zeros dropped.
DecimalForm roundToFifteenDigits(DecimalForm form) {
  const bool roundUp = form.digits[15] >= '5';
  form.digits.resize(15);
  if (roundUp) {
    // Nines turn to zeros until a digit can take the carry. If all fifteen are nines, as for
    // 9.999999999999998, the digits become "1" and the exponent rises from 1 to 2, which prints as
    // 10.
    int i = 14;
    while (i >= 0 && form.digits[i] == '9') form.digits[i--] = '0';
    if (i < 0) {
      form.digits = "1";
      ++form.exponent;
    } else {
      ++form.digits[i];
    }
  }
  while (form.digits.size() > 1 && form.digits.back() == '0') form.digits.pop_back();
  return form;
}

std::string layOut(const DecimalForm& form, char separator) {
  const std::string& d = form.digits;
  const int n = static_cast<int>(d.size());
  const int e = form.exponent;
  // Exponent -3 is the smallest in fixed notation: digits "1" give 0.0001, while exponent -4 goes
  // on to 1E-5.
  if (e >= -3 && e <= 0) return std::string("0") + separator + std::string(-e, '0') + d;
  if (e >= 1 && e <= 15) {
    if (n <= e) return d + std::string(e - n, '0');
    return d.substr(0, e) + separator + d.substr(e);
  }
  std::string text = d.substr(0, 1);
  if (n > 1) text += separator + d.substr(1);
  // The form has its point before the first digit and this notation has it after, hence the
  // exponent less one.
  return text + "E" + std::to_string(e - 1);
}

}  // namespace

std::string numberToText(long double value, char separator) {
  if (std::isnan(value)) return "NAN";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "INF";
  // Zero has to leave before the exponent estimate, which has no meaning for it. The sign is
  // dropped, so -0.0 prints as "0".
  if (value == 0) return "0";
  return sign + layOut(roundToFifteenDigits(eighteenDigits(std::fabs(value))), separator);
}

}  // namespace quorvane::reference
