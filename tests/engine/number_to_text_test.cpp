// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text/number_to_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/number_text/number_from_text.h"

namespace quorvane {
namespace {

struct PrintCase {
  const char* corner;
  double value;
  const char* text;
};

// The printed texts of stored doubles with "." as the separator, one row per corner of the
// 18-digit stage, the 15-digit rounding and the layout.
const std::vector<PrintCase> kPrinted = {
    {"SumOfTenthAndFifth", 0.1 + 0.2, "0.3"},
    {"OneThird", 1.0 / 3.0, "0.333333333333333"},
    {"TwoThirdsRoundsUp", 2.0 / 3.0, "0.666666666666667"},
    {"NegativeThird", -1.0 / 3.0, "-0.333333333333333"},
    {"OneSeventh", 1.0 / 7.0, "0.142857142857143"},
    {"CarryTurnsFifteenthDigitIntoDroppedZero", std::sqrt(2.0), "1.4142135623731"},
    {"Pi", 3.141592653589793, "3.14159265358979"},
    {"NegativeHalfInteger", -2.5, "-2.5"},
    {"Integer", 100.0, "100"},
    {"FourteenZeros", 1e14, "100000000000000"},
    {"LargestFixedInteger", 999999999999999.0, "999999999999999"},
    {"FirstScientificInteger", 1e15, "1E15"},
    {"SixteenDigits", 1234567890123456.0, "1.23456789012346E15"},
    {"EighteenDigitsStored", 123456789012345678.0, "1.23456789012346E17"},
    {"TenToTheTwenty", 1e20, "1E20"},
    {"SmallestFixed", 0.0001, "0.0001"},
    {"SmallestFixedTwoDigits", 0.00015, "0.00015"},
    {"LargestScientificBelowOne", 0.00001, "1E-5"},
    {"Millionth", 0.000001, "1E-6"},
    {"ScientificFraction", 2.5e-5, "2.5E-5"},
    {"NegativeScientific", -1e-10, "-1E-10"},
    {"FixedWithFraction", 123456789.12345679, "123456789.123457"},
    {"RoundsUpToTen", 9.999999999999998, "10"},
    {"RoundsUpIntoScientific", 999999999999999.9, "1E15"},
    {"RoundsUpIntoFixed", 9.999999999999999e-5, "0.0001"},
    {"PositiveZero", 0.0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"LargestDouble", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {"SmallestNormal", std::numeric_limits<double>::min(), "2.2250738585072E-308"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"EstimateOneTooLarge", std::ldexp(1.0, -681), "9.96719495109757E-206"},
    {"TwoStageRounding", 1.437037424479785, "1.43703742447979"},
    {"ThreeDigitExponent", -1.5e-300, "-1.5E-300"},
    {"Infinity", std::numeric_limits<double>::infinity(), "INF"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF"},
    {"NaNHasNoSign", -std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

TEST(NumberToText, PrintsStoredDoubles) {
  for (const auto& c : kPrinted) {
    EXPECT_EQ(numberToText(c.value, {'.'}), c.text) << c.corner;
  }
}

TEST(NumberToText, UsesTheSeparatorInBothNotations) {
  EXPECT_EQ(numberToText(0.5, {','}), "0,5");
  EXPECT_EQ(numberToText(2.5e-5, {','}), "2,5E-5");
  EXPECT_EQ(numberToText(0.0001, {','}), "0,0001");
  EXPECT_EQ(numberToText(-1234.5, {','}), "-1234,5");
}

// The longest texts: a sign, 15 digits, the separator and a four-digit negative exponent, which
// only an extended value beyond the double range has.
TEST(NumberToText, LongestTextsAreExtendedValues) {
  EXPECT_EQ(numberToText(-1.23456789012345e-300, {'.'}), "-1.23456789012345E-300");
  EXPECT_EQ(numberToText(numberFromText("-1.23456789012345E-4900", {'.'}), {'.'}),
            "-1.23456789012345E-4900");
}

TEST(NumberToText, PrintsExtendedValuesBeyondTheDoubleRange) {
  EXPECT_EQ(numberToText(numberFromText("1E4932", {'.'}), {'.'}), "1E4932");
  EXPECT_EQ(numberToText(numberFromText("-3.5E-4900", {'.'}), {'.'}), "-3.5E-4900");
}

// A printed text, read back, prints as the same text: printing keeps every digit that reading
// needs. (Read back, the largest double's text lies beyond the double range, so the extended
// value is printed, not a stored double.)
TEST(NumberToText, EveryPrintedTextReadsBackToItself) {
  for (const auto& c : kPrinted) {
    if (!std::isfinite(c.value)) continue;
    for (const char separator : {'.', ','}) {
      const std::string text = numberToText(c.value, {separator});
      EXPECT_EQ(numberToText(numberFromText(text, {separator}), {separator}), text) << c.corner;
    }
  }
}

}  // namespace
}  // namespace quorvane
