// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 reference itself, checked against the calculator's documented examples before it is
// trusted as the judge of the engine.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/reference/reference_calculator.h"
#include "tests/reference/reference_number_from_text.h"
#include "tests/reference/reference_number_to_text.h"
#include "tests/reference/x87_fixture.h"

namespace quorvane::reference {
namespace {

using X87ReferenceTest = X87Fixture;

// These marks share a column with strings of 16 hex digits, so a failure cannot be mistaken for a
// stored value.
const std::string kRefused = "refused";
const std::string kOverflow = "overflow at the store";

// Comparing bits keeps -0.0 apart from 0.0, which == would treat as equal, and shows a difference
// in the last place.
std::string bitsOfDouble(double value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llX",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}

// What an operand field holds after its text is read and stored.
std::string readAndStore(const std::string& text, char separator) {
  // The two failures stay distinct: 1E4932 still fits an extended value and fails only at the
  // store, while 1E4933 overflows during reading and is refused.
  const auto value = numberFromText(text, separator);
  if (!value) return kRefused;
  const StoredDouble stored = storeIntoDouble(*value);
  return stored.overflow ? kOverflow : bitsOfDouble(stored.value);
}

TEST_F(X87ReferenceTest, ReadsTheDocumentedTexts) {
  // The zeros act differently on each side of the last digit. "0.", the zeros and "1" leave an
  // accumulator of 1 and a scale of 10^-5001, which gives zero; "1." and the zeros push the
  // accumulator past the extended range, so the text is refused.
  const std::string fiveThousandZeros(5000, '0');
  struct Row {
    std::string text;
    char separator;
    std::string stored;
  };
  // Rows run from texts that give a double, through those that overflow at the store, to those the
  // reader refuses. Several pin where exponent reading ends: 0E4999 goes from 499 to 4999 and is
  // used up, while 0E5000 stops at 500 with a "0" left over and is refused. 1E0500 reaches 500 on
  // its last digit, so it reads and then overflows at the store.
  const Row rows[] = {
      {"0", '.', bitsOfDouble(0.0)},
      {" 12  ", '.', bitsOfDouble(12)},
      {"+.5", '.', bitsOfDouble(0.5)},
      {"5.", '.', bitsOfDouble(5)},
      {".", '.', bitsOfDouble(0.0)},
      {"-.", '.', bitsOfDouble(-0.0)},
      {"-0", '.', bitsOfDouble(-0.0)},
      {"1e5", '.', bitsOfDouble(1e5)},
      {"1E+5", '.', bitsOfDouble(1e5)},
      {"1E005", '.', bitsOfDouble(1e5)},
      {"1E-", '.', bitsOfDouble(1)},
      {".E5", '.', bitsOfDouble(0.0)},
      {"00001", '.', bitsOfDouble(1)},
      {"123456789012345678901234567890", '.', bitsOfDouble(1.2345678901234568e29)},
      {"0E4999", '.', bitsOfDouble(0.0)},
      {"1E-4999", '.', bitsOfDouble(0.0)},
      {"1E-400", '.', bitsOfDouble(0.0)},
      {"0." + fiveThousandZeros + "1", '.', bitsOfDouble(0.0)},
      {"4.897602222867039E-22", '.', bitsOfDouble(4.8976022228670385e-22)},
      {"1,5", ',', bitsOfDouble(1.5)},
      {"1,000", ',', bitsOfDouble(1)},
      {"1E1000", '.', kOverflow},
      {"1E0500", '.', kOverflow},
      {"1E4932", '.', kOverflow},
      {"", '.', kRefused},
      {"   ", '.', kRefused},
      {"-", '.', kRefused},
      {"E5", '.', kRefused},
      {"- 5", '.', kRefused},
      {"1 E5", '.', kRefused},
      {"1E+-5", '.', kRefused},
      {"1..2", '.', kRefused},
      {"\t12", '.', kRefused},
      {"1,5", '.', kRefused},
      {"0x10", '.', kRefused},
      {"1E4933", '.', kRefused},
      {"0E5000", '.', kRefused},
      {"1E-5000", '.', kRefused},
      {"1." + fiveThousandZeros, '.', kRefused},
  };
  for (const Row& row : rows) {
    // The cut to 40 characters keeps the texts with thousands of zeros out of the failure message.
    EXPECT_EQ(readAndStore(row.text, row.separator), row.stored)
        << "text \"" << row.text.substr(0, 40) << "\" with '" << row.separator << "'";
  }
}

TEST_F(X87ReferenceTest, PrintsTheDocumentedDoubles) {
  struct Row {
    double value;
    char separator;
    // A plain literal is enough, since the other side of the comparison is a std::string and the
    // contents are compared.
    const char* text;
  };
  // Many rows sit on an edge of the format. 1e14 has decimal exponent 15 and prints in full, while
  // 1e15 has 16 and turns scientific; 999999999999999.9 gets there by a carry through fifteen
  // nines. The square root of 2 has 5 as its 16th digit, so ...309 rounds to ...310 and loses the
  // trailing zero.
  const Row rows[] = {
      {0.1 + 0.2, '.', "0.3"},
      {1.0 / 3, '.', "0.333333333333333"},
      {2.0 / 3, '.', "0.666666666666667"},
      {-1.0 / 3, '.', "-0.333333333333333"},
      {std::sqrt(2.0), '.', "1.4142135623731"},
      {3.141592653589793, '.', "3.14159265358979"},
      {1e14, '.', "100000000000000"},
      {999999999999999, '.', "999999999999999"},
      {1e15, '.', "1E15"},
      {123456789012345678.0, '.', "1.23456789012346E17"},
      {0.0001, '.', "0.0001"},
      {0.00001, '.', "1E-5"},
      {-1e-10, '.', "-1E-10"},
      {123456789.12345679, '.', "123456789.123457"},
      {9.999999999999998, '.', "10"},
      {999999999999999.9, '.', "1E15"},
      {9.999999999999999e-5, '.', "0.0001"},
      {-0.0, '.', "0"},
      {std::numeric_limits<double>::max(), '.', "1.79769313486232E308"},
      {std::numeric_limits<double>::min(), '.', "2.2250738585072E-308"},
      {std::numeric_limits<double>::denorm_min(), '.', "4.94065645841247E-324"},
      {std::ldexp(1.0, -681), '.', "9.96719495109757E-206"},
      {1.437037424479785, '.', "1.43703742447979"},
      {0.5, ',', "0,5"},
      {2.5e-5, ',', "2,5E-5"},
  };
  for (const Row& row : rows) {
    // Widening a double to extended is exact, so the printer sees the very value in the row. The
    // message gives the bits because two neighbouring doubles can print alike.
    EXPECT_EQ(numberToText(row.value, row.separator), row.text) << bitsOfDouble(row.value);
  }
}

TEST_F(X87ReferenceTest, CalculatesTheDocumentedRows) {
  struct Row {
    std::array<std::string_view, 4> texts;
    char op;
    const char* answer;
  };
  // The error rows also pin which step fails first. With 1E-200 as divisor the squared
  // denominator, 1E-400, is stored as zero under a nonzero numerator, hence the division by zero
  // rather than a large quotient. With 1E400 and "y" together the overflow wins, because the first
  // operand is stored before the third is read.
  const Row rows[] = {
      {{"1", "2", "3", "4"}, '+', "4 6"},
      {{"1", "2", "3", "4"}, '-', "-2 -2"},
      {{"1", "2", "3", "4"}, '*', "-5 10"},
      {{"1", "2", "3", "4"}, '/', "0.44 0.08"},
      {{"1.00000000093132257", "1", "0.999999999068677425", "1"}, '*', "-8.67361737988404E-19 2"},
      {{"0", "0", "0", "0"}, '*', "0 0"},
      {{"0", "0", "0", "0"}, '/', "EInvalidOp Invalid floating point operation"},
      {{"1E308", "0", "1E308", "0"}, '+', "EOverflow Floating point overflow"},
      {{"1E300", "0", "1E300", "0"}, '/', "EOverflow Floating point overflow"},
      {{"1", "0", "1E-200", "0"}, '/', "EZeroDivide Floating point division by zero"},
      {{"1", "2", "3", "x"}, '+', "EConvertError 'x' is not a valid floating point value"},
      {{"1E400", "0", "y", "0"}, '+', "EOverflow Floating point overflow"},
  };
  for (const Row& row : rows) {
    const CalculatorAnswer a = calculate(row.texts, row.op, '.');
    // Joins whichever pair of fields is filled, so one string comparison covers values and errors
    // alike.
    const std::string answer =
        a.errorClass.empty() ? a.re + " " + a.im : a.errorClass + " " + a.message;
    EXPECT_EQ(answer, row.answer) << row.texts[0] << " " << row.texts[1] << " " << row.op << " "
                                  << row.texts[2] << " " << row.texts[3];
  }
}

}  // namespace
}  // namespace quorvane::reference
