// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text/number_from_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"
#include "tests/engine/test_support.h"

namespace quorvane {
namespace {

using testing::bitsOf;

// Checks how text becomes an 80-bit extended value: which texts are accepted, which are refused,
// and the exact bits that result. Ordinary values go through numberFromText and then
// x87_emulation::store, which narrows them to a double, so a failure can be tied to its step:
// EConvertError comes from the conversion, EOverflow from the store. Signed zeros and the
// subnormal are compared as Extended, before any narrowing.
constexpr Extended kPlusZero{0x0000, 0};
// The top bit of signExponent is the sign, so the two zeros differ in that bit alone.
constexpr Extended kMinusZero{0x8000, 0};

struct AcceptedCase {
  std::string text;
  char separator;
  double stored;  // the double the value stores as
};

// Texts the conversion accepts, with the double that the caller's store makes of them.
const std::vector<AcceptedCase> kAccepted = {
    {"0", '.', 0.0},
    {" 12  ", '.', 12.0},
    {"+.5", '.', 0.5},
    {"5.", '.', 5.0},
    {"00001", '.', 1.0},
    {"1e5", '.', 100000.0},
    {"1E+5", '.', 100000.0},
    {"1E005", '.', 100000.0},
    {"1E", '.', 1.0},
    {"1E+", '.', 1.0},
    {"1E-", '.', 1.0},
    {"-2.5", '.', -2.5},
    {"1,5", ',', 1.5},
    {"1,000", ',', 1.0},
    {"123456789012345678901234567890", '.', 1.2345678901234568E29},
    // Rounded twice (to 64 bits, then to 53): one unit below the double nearest to the text.
    {"4.897602222867039E-22", '.', testing::doubleFromBits(0x3b8280ab93dff492)},
    {"1E-400", '.', 0.0},  // below the double range: zero at the store
    {"2.2250738585072014E-308", '.', 2.2250738585072014E-308},
    {"4.9406564584124654E-324", '.', 4.9406564584124654E-324},
    {"1.7976931348623157E308", '.', 1.7976931348623157E308},
};

TEST(NumberFromText, AcceptsAndStores) {
  for (const auto& c : kAccepted) {
    // Bits are compared because == would take 0.0 and -0.0 for equal.
    const double stored = x87_emulation::store(numberFromText(c.text, {c.separator}));
    EXPECT_EQ(bitsOf(stored), bitsOf(c.stored)) << '"' << c.text << '"';
  }
}

TEST(NumberFromText, ZerosKeepTheTypedSign) {
  // The exponent is judged even when the digits are zero: 0E4999 gives zero here, while 0E5000 is
  // among the refused texts. 1E-4999 is not zero as typed but underflows to it.
  const std::vector<std::pair<std::string, Extended>> cases = {
      {"0", kPlusZero},       {".", kPlusZero},
      {".E5", kPlusZero},     {"0E4999", kPlusZero},
      {"1E-4999", kPlusZero}, {"-0", kMinusZero},
      {"-.", kMinusZero},     {"0." + std::string(5000, '0') + "1", kPlusZero},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(numberFromText(text, {'.'}), expected) << '"' << text.substr(0, 20) << '"';
  }
}

TEST(NumberFromText, BeyondTheDoubleRangeConvertsButFailsAtTheStore) {
  for (const std::string text : {"1E1000", "1E0500", "1E4932", "1E400", "1.8E308"}) {
    Extended value;
    ASSERT_NO_THROW(value = numberFromText(text, {'.'})) << text;
    // 1.8E308 is just past the largest double, about 1.7977E308, yet far inside the extended
    // range, so only the narrowing may throw.
    EXPECT_THROW(x87_emulation::store(value), EOverflow) << text;
  }
}

TEST(NumberFromText, SubnormalExtendedValuesAreKept) {
  // 1E-4940 lies below the smallest normal extended value (about 3.4E-4932): 10^-4940 / 2^-16445
  // is 0x663278E62.1BB..., which rounds down.
  const Extended value = numberFromText("1E-4940", {'.'});
  // A zero exponent field marks a subnormal; the significand then counts units of 2^-16445.
  EXPECT_EQ(value.signExponent, 0);
  EXPECT_EQ(value.significand, 0x663278E62u);
}

TEST(NumberFromText, RefusesWithTheWholeText) {
  // The explicit length in the NUL entry keeps its zero byte; without it the string would end at
  // "1", a valid number.
  const std::vector<std::string> refused = {
      "",
      "   ",
      "+",
      "-",
      "E5",
      "- 5",
      "1 E5",
      "1E 5",
      "1E+-5",
      "--1",
      "1..2",
      "1.2.3",
      "\t12",
      "12\t",
      "1,5",
      "INF",
      "NAN",
      "0x10",
      "1E4933",
      "1E4999",
      "0E5000",
      "1E5000",
      "1E-5000",
      "1E10000",
      "abc",
      "1e5x",
      "+-1",
      "1.5.",
      "12 3",
      ". ,",
      std::string("1\0", 2),
      "1." + std::string(5000, '0'),  // the accumulator leaves the extended range
  };
  for (const auto& text : refused) {
    try {
      numberFromText(text, {'.'});
      ADD_FAILURE() << "accepted \"" << text.substr(0, 20) << '"';
    } catch (const EConvertError& error) {
      // The text is quoted untrimmed, with its spaces, tabs and NUL byte.
      EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
  }
}

TEST(NumberFromText, SeparatorIsTheOnlyLocaleSetting) {
  EXPECT_THROW(numberFromText("1.5", {','}), EConvertError);
  EXPECT_THROW(numberFromText("1,000.5", {','}), EConvertError);
  EXPECT_EQ(x87_emulation::store(numberFromText("-0,25E1", {','})), -2.5);
}

TEST(NumberFromText, LongTextsFinishAndAreQuotedInFull) {
  const std::string manyDigits(1 << 20, '7');  // overflows the accumulator
  try {
    numberFromText(manyDigits, {'.'});
    ADD_FAILURE() << "a megabyte of digits was accepted";
  } catch (const EConvertError& error) {
    // The fixed wording takes 38 characters: the opening quote and 37 from the closing quote on.
    EXPECT_EQ(error.message().size(), manyDigits.size() + 38);
  }
  const std::string tinyFraction = "0." + std::string(1 << 20, '0') + "5";
  // Leading zeros leave the accumulator at zero, so a million of them cannot overflow it; the
  // final 5 is then scaled by 10^-1048577 and underflows.
  EXPECT_EQ(numberFromText(tinyFraction, {'.'}), kPlusZero);
  const std::string manyZeros = std::string(1 << 20, '0') + "42";
  EXPECT_EQ(x87_emulation::store(numberFromText(manyZeros, {'.'})), 42.0);
}

}  // namespace
}  // namespace quorvane
