// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/result_checks.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/reference_evaluation.h"
#include "engine/complex/arithmetic_from_texts.h"
#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane::bench {
namespace {

// Compares engine results with independently found ones and turns each disagreement into one line
// of text. checkResults takes an input set's values, then its texts, then its divisions, and a
// disagreement does not stop the checks after it. The mismatch functions return an empty string
// for agreement, which noteIfMismatch drops. A division whose stored parts agree bit for bit then
// has both printed parts put through the same text check as the plain values.
constexpr int kDigits = 15;

std::string printed(const char* format, double value) {
  // The longest format used here, "%.40e", needs at most 48 characters with a sign, a three-digit
  // exponent and no terminator.
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// "%.15g" with its exponent rewritten the engine's way: "1.5e+20" becomes "1.5E20", "1e-05"
// becomes "1E-5". Zero of either sign is "0".
std::string fifteenDigitsBySnprintf(double value) {
  if (value == 0) return "0";
  const std::string text = printed("%.15g", value);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  // atoi takes the sign and the padding zeros, so "+20" gives 20 and "-05" gives -5, and to_string
  // writes neither the plus nor the padding.
  const int exponent = std::atoi(text.c_str() + e + 1);
  return text.substr(0, e) + "E" + std::to_string(exponent);
}

// A printed number as a 15-digit integer M and the decimal exponent X of its first digit.
struct FifteenDigits {
  bool negative = false;
  // Stays 0 for a zero; otherwise exactly 15 digits with a nonzero first one, so a step of 1 is
  // one unit in the 15th digit.
  std::int64_t mantissa = 0;
  int exponent = 0;
};

FifteenDigits parseFifteenDigits(std::string_view text) {
  FifteenDigits result;
  result.negative = !text.empty() && text[0] == '-';
  if (result.negative) text.remove_prefix(1);
  // Only a capital E is recognised, so text from snprintf must have had its exponent rewritten
  // first.
  const std::size_t e = text.find('E');
  int exponent =
      e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
  std::string digits;
  int integerDigits = 0;
  bool pointSeen = false;
  for (const char c : text.substr(0, e)) {
    if (c == '.') {
      pointSeen = true;
    } else {
      digits += c;
      if (!pointSeen) ++integerDigits;
    }
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return result;
  // "0.00123" gives the digits 000123 with one integer digit and the first nonzero at index 3, so
  // 0 + 1 - 1 - 3 = -3; "123.4" gives 0 + 3 - 1 - 0 = 2.
  result.exponent = exponent + integerDigits - 1 - static_cast<int>(first);
  digits = digits.substr(first);
  // Restores the trailing zeros that printing drops: "1.5" becomes 150000000000000.
  digits.resize(kDigits, '0');
  result.mantissa = std::stoll(digits);
  return result;
}

// The two texts are neighbours among the 15-digit decimals.
bool adjacent(const FifteenDigits& a, const FifteenDigits& b) {
  constexpr std::int64_t kSmallest = 100'000'000'000'000;
  constexpr std::int64_t kLargest = 999'999'999'999'999;
  if (a.negative != b.negative) return false;
  if (a.exponent == b.exponent) return std::llabs(a.mantissa - b.mantissa) == 1;
  const auto& lower = a.exponent < b.exponent ? a : b;
  const auto& upper = a.exponent < b.exponent ? b : a;
  // Across a power of ten the mantissas are far apart although the numbers are neighbours:
  // 999999.999999999 has exponent 5 and the largest mantissa, 1000000 has exponent 6 and the
  // smallest.
  return upper.exponent == lower.exponent + 1 && lower.mantissa == kLargest &&
         upper.mantissa == kSmallest;
}

// The exact digits 16 to 20 of |value| lie within 0.2 percent of a unit from 50000.
bool nearHalfUnit(double value) {
  // The value must be finite, since the slicing below relies on 41 digits being printed.
  const std::string exact = printed("%.40e", std::fabs(value));  // "d.ddd...e+XX"
  const std::string digits = exact.substr(0, 1) + exact.substr(2, 40);
  // Indexes 0 to 14 are the digits that are kept, so the five from index 15 are the 16th to the
  // 20th; 49900 counts as near the half, 49700 does not.
  const int tail = std::stoi(digits.substr(kDigits, 5));
  return tail >= 49'800 && tail <= 50'200;
}

std::string textMismatch(double value, const std::string& text) {
  const std::string expected = fifteenDigitsBySnprintf(value);
  if (text == expected) return "";
  // Both conditions are needed: a one-unit difference away from a half, or a larger one near it,
  // is still reported.
  if (nearHalfUnit(value) && adjacent(parseFifteenDigits(text), parseFifteenDigits(expected))) {
    return "";
  }
  return "numberToText(" + printed("%a", value) + ") = \"" + text + "\", \"%.15g\" gives \"" +
         expected + "\"";
}

std::string readMismatch(const std::string& text) {
  const ReferenceOutcome expected = referenceReadOperand(text);
  std::string error;
  double stored = 0.0;
  try {
    // Conversion and store share the try block, so an error from either is compared by class with
    // the reference's.
    stored = x87_emulation::store(numberFromText(text, {}));
  } catch (const Exception& e) {
    error = e.className();
  }
  // Once both sides raise the same class there is no stored value to compare. Otherwise the bits
  // are compared, because == would let 0 and -0 pass as equal.
  if (error == expected.error &&
      (!error.empty() ||
       std::bit_cast<std::uint64_t>(stored) == std::bit_cast<std::uint64_t>(expected.re))) {
    return "";
  }
  return "numberFromText(\"" + text + "\") stored " +
         (error.empty() ? printed("%a", stored) : error) + ", the reference " +
         (expected.error.empty() ? printed("%a", expected.re) : expected.error);
}

std::string divisionMismatch(const std::array<std::string, 4>& texts) {
  const ReferenceOutcome expected = referenceDivideTexts(texts);
  std::string description =
      "(" + texts[0] + " + i " + texts[1] + ") / (" + texts[2] + " + i " + texts[3] + "): ";
  try {
    const ArithmeticResult result = calculateFromTexts({texts[0], texts[1], texts[2], texts[3]},
                                                       ArithmeticOperator::Divide, {});
    const ComplexValue value = result.value;
    if (!expected.error.empty()) return description + "no error, the reference " + expected.error;
    if (std::bit_cast<std::uint64_t>(value.re) != std::bit_cast<std::uint64_t>(expected.re) ||
        std::bit_cast<std::uint64_t>(value.im) != std::bit_cast<std::uint64_t>(expected.im)) {
      return description + printed("%a", value.re) + " + i " + printed("%a", value.im) +
             ", the reference " + printed("%a", expected.re) + " + i " + printed("%a", expected.im);
    }
    // At most one line per division: the imaginary text is checked only when the real one passes.
    const std::string textError = textMismatch(value.re, result.re);
    return textError.empty() ? textMismatch(value.im, result.im) : textError;
  } catch (const Exception& e) {
    // A matching class settles the division, as the engine then has no values or texts to check.
    if (e.className() == expected.error) return "";
    return description + std::string(e.className()) + ", the reference " +
           (expected.error.empty() ? "none" : expected.error);
  }
}

void noteIfMismatch(std::vector<std::string>& mismatches, const std::string& inputName,
                    std::string mismatch) {
  if (!mismatch.empty()) mismatches.push_back("[" + inputName + "] " + std::move(mismatch));
}

}  // namespace

std::vector<std::string> checkResults(const InputSet& inputs) {
  std::vector<std::string> mismatches;
  for (const double value : inputs.values) {
    noteIfMismatch(mismatches, inputs.name, textMismatch(value, numberToText(value, {})));
  }
  for (const std::string& text : inputs.texts) {
    noteIfMismatch(mismatches, inputs.name, readMismatch(text));
  }
  for (const auto& division : inputs.divisions) {
    noteIfMismatch(mismatches, inputs.name, divisionMismatch(division));
  }
  return mismatches;
}

}  // namespace quorvane::bench
