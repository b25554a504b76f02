// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which bytes can be the decimal separator: every accepted one keeps every printed text readable
// as the same number, and the bytes that would not are refused.

#include "engine/number_text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"

namespace quorvane {
namespace {

// Values whose texts use each layout: fixed with and without a fraction, leading zeros after the
// separator, scientific with either exponent sign, subnormal, and the largest double.
constexpr double kValues[] = {0.5,      -0.5,   2.5e-5, 0.0001,   1234.5, -123456789012345.0,
                              1e15,     1e-300, 5e-324, -1.5e308, 0.1,    1e16,
                              -2.25e-7, 105.0,  1e100,  1.5e308};

TEST(DecimalSeparator, EveryAcceptedByteKeepsPrintedTextsReadable) {
  int accepted = 0;
  for (int code = 0; code < 256; ++code) {
    const char separator = static_cast<char>(code);
    if (!isUsableDecimalSeparator(separator)) continue;
    ++accepted;
    for (const double value : kValues) {
      const std::string text = numberToText(value, {separator});
      // Read back, it is the same number: it prints as the same text again.
      std::string again;
      EXPECT_NO_THROW(again = numberToText(x87_emulation::store(numberFromText(text, {separator})),
                                           {separator}))
          << "separator 0x" << std::hex << code << ", text " << text;
      EXPECT_EQ(again, text) << "separator 0x" << std::hex << code;
    }
  }
  // The 32 ASCII punctuation characters but the nine that expressions use.
  EXPECT_EQ(accepted, 32 - 9);
}

TEST(DecimalSeparator, RefusesBytesThatMakeTextsAmbiguousOrInvisible) {
  // Under "5", 0.5 would print "055", which reads 55; under "E", "0E5"; under a space, "0 5".
  // Under "i" the expression 3i would read 3, under "/" 6/3 would read 6.3, under "_" the name
  // x_5 would read x times 0.5.
  for (const char refused :
       {'5',    '0',    '9', '+', '-', 'E', 'e', ' ', '\t', '\n', '\0', '\x1b', '\x7f', '\x80',
        '\xb7', '\xff', 'i', 'x', 'D', 'z', 'A', '*', '/',  '^',  '(',  ')',    '=',    '_'}) {
    EXPECT_FALSE(isUsableDecimalSeparator(refused)) << static_cast<int>(refused);
    EXPECT_NE(decimalSeparatorProblem(std::string(1, refused)), "") << static_cast<int>(refused);
  }
  for (const char usable : {'.', ',', '\'', ';', ':', '~', '!', '"', '#', '\\', '`'}) {
    EXPECT_TRUE(isUsableDecimalSeparator(usable)) << usable;
    EXPECT_EQ(decimalSeparatorProblem(std::string(1, usable)), "") << usable;
  }
}

TEST(DecimalSeparator, ProblemNamesTheByteAsItCanBeSeen) {
  EXPECT_EQ(decimalSeparatorProblem("5"),
            "\"5\" cannot be the decimal separator: it must be an ASCII punctuation character "
            "other than \"+\", \"-\", \"*\", \"/\", \"^\", \"(\", \")\", \"=\" and \"_\"");
  EXPECT_EQ(decimalSeparatorProblem(std::string(1, '\0')).substr(0, 6), "\"\\x00\"");
  EXPECT_EQ(decimalSeparatorProblem(" ").substr(0, 6), "\"\\x20\"");
  EXPECT_EQ(decimalSeparatorProblem("\xc2\xb7"), "must be exactly one byte");
  EXPECT_EQ(decimalSeparatorProblem(""), "must be exactly one byte");
}

}  // namespace
}  // namespace quorvane
