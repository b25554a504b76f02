// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/complex_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/complex/arithmetic_from_texts.h"
#include "engine/errors.h"
#include "engine/number_text/number_format.h"

namespace quorvane {
namespace {

// Checks the four complex operators from operand text to result: four texts go into
// calculateFromTexts, and the printed parts, the stored value, or the class and message of the
// exception are compared with what is expected. Tables hold the operands, the operator and the
// outcome, and a loop evaluates the rows independently of each other. The last test skips the
// texts and hands doubles straight to applyOperator, where single bits and the sign of a zero can
// be checked.
struct TextCase {
  OperandTexts operands;
  ArithmeticOperator op;
  const char* re;
  const char* im;
};

TEST(ComplexArithmetic, ResultTexts) {
  // The four texts are the real and imaginary parts of the first operand, then those of the
  // second. For (1+2i)/(3+4i) the denominator is 9+16 = 25, so the parts are (3+8)/25 = 0.44 and
  // (6-4)/25 = 0.08.
  const std::vector<TextCase> cases = {
      {{"1", "2", "3", "4"}, ArithmeticOperator::Add, "4", "6"},
      {{"1", "2", "3", "4"}, ArithmeticOperator::Subtract, "-2", "-2"},
      {{"1", "2", "3", "4"}, ArithmeticOperator::Multiply, "-5", "10"},
      {{"1", "2", "3", "4"}, ArithmeticOperator::Divide, "0.44", "0.08"},
      {{"0", "0", "0", "0"}, ArithmeticOperator::Add, "0", "0"},
      {{"0", "0", "0", "0"}, ArithmeticOperator::Subtract, "0", "0"},
      {{"0", "0", "0", "0"}, ArithmeticOperator::Multiply, "0", "0"},
      // The products stay in extended precision: -2^-60 where rounded products would give 0.
      {{"1.00000000093132257", "1", "0.999999999068677425", "1"},
       ArithmeticOperator::Multiply,
       "-8.67361737988404E-19",
       "2"},
      {{"0.1", "0", "0.2", "0"}, ArithmeticOperator::Add, "0.3", "0"},
      {{"1", "0", "3", "0"}, ArithmeticOperator::Divide, "0.333333333333333", "0"},
      {{"1E-400", "5", "-1E-400", "-5"}, ArithmeticOperator::Add, "0", "0"},
  };
  for (const auto& c : cases) {
    const ArithmeticResult result = calculateFromTexts(c.operands, c.op, {});
    // The message names only the real operands, so the four rows for 1 and 3 are told apart by
    // their expected values.
    EXPECT_EQ(result.re, c.re) << c.operands.num1Re << " op " << c.operands.num2Re;
    EXPECT_EQ(result.im, c.im) << c.operands.num1Re << " op " << c.operands.num2Re;
  }
}

TEST(ComplexArithmetic, CommaSeparatorReadsAndPrints) {
  const NumberFormat comma{','};
  const auto result = calculateFromTexts({"0,5", "1", "0", "0,25"}, ArithmeticOperator::Add, comma);
  EXPECT_EQ(result.re, "0,5");
  EXPECT_EQ(result.im, "1,25");
  // Once the comma is the separator, a point is not accepted beside it.
  EXPECT_THROW(calculateFromTexts({"0.5", "1", "0", "0"}, ArithmeticOperator::Add, comma),
               EConvertError);
}

TEST(ComplexArithmetic, ResultValueIsWhatTheTextsPrint) {
  // 1/3 prints 15 digits; the value keeps the stored double.
  const auto result = calculateFromTexts({"1", "0", "3", "0"}, ArithmeticOperator::Divide, {});
  // The division forms 3/9, whose nearest double is also that of 1/3, so exact equality holds. A
  // tolerance would hide a value rebuilt from the 15 printed digits.
  EXPECT_EQ(result.value.re, 1.0 / 3.0);
  EXPECT_EQ(result.value.im, 0.0);
}

struct FailureCase {
  const char* corner;
  OperandTexts operands;
  ArithmeticOperator op;
  std::string className;
  std::string message;
};

TEST(ComplexArithmetic, FailuresStopAtTheirStep) {
  // The outcomes follow from the order of the steps and the range of a double. In
  // DenominatorUnderflows, 1E-200 squared is 1E-400, which is stored as 0 while the numerator
  // 1E-200 is not, hence a division by zero. In NumeratorOverflows the product is 1E600, and 1E308
  // doubled also passes the largest double, about 1.8E308. Texts are read in order, so 1E400 is
  // reported before abc.
  const std::vector<FailureCase> cases = {
      {"ZeroOverZero",
       {"0", "0", "0", "0"},
       ArithmeticOperator::Divide,
       "EInvalidOp",
       "Invalid floating point operation"},
      // The real part is computed first: 0/0 before 1/0.
      {"ImaginaryOverTinyDivisor",
       {"0", "1", "1E-200", "0"},
       ArithmeticOperator::Divide,
       "EInvalidOp",
       "Invalid floating point operation"},
      {"DenominatorUnderflows",
       {"1", "0", "1E-200", "0"},
       ArithmeticOperator::Divide,
       "EZeroDivide",
       "Floating point division by zero"},
      {"NumeratorOverflows",
       {"1E300", "0", "1E300", "0"},
       ArithmeticOperator::Divide,
       "EOverflow",
       "Floating point overflow"},
      {"SumOverflowsAtStore",
       {"1E308", "0", "1E308", "0"},
       ArithmeticOperator::Add,
       "EOverflow",
       "Floating point overflow"},
      {"ImaginarySumOverflows",
       {"0", "1E308", "0", "1E308"},
       ArithmeticOperator::Add,
       "EOverflow",
       "Floating point overflow"},
      {"DifferenceOverflows",
       {"1E308", "0", "-1E308", "0"},
       ArithmeticOperator::Subtract,
       "EOverflow",
       "Floating point overflow"},
      {"ProductOverflows",
       {"1E200", "0", "1E200", "0"},
       ArithmeticOperator::Multiply,
       "EOverflow",
       "Floating point overflow"},
      {"OperandOverflowsBeforeLaterBadText",
       {"1E400", "0", "0", "abc"},
       ArithmeticOperator::Add,
       "EOverflow",
       "Floating point overflow"},
      {"FirstBadTextWins",
       {"1", "x", "2", "y"},
       ArithmeticOperator::Add,
       "EConvertError",
       "'x' is not a valid floating point value"},
      {"BadLastText",
       {"1", "2", "3", " 4 4"},
       ArithmeticOperator::Multiply,
       "EConvertError",
       "' 4 4' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    // ADD_FAILURE does not leave the loop, so a row that wrongly succeeds is reported and the
    // later rows still run.
    try {
      calculateFromTexts(c.operands, c.op, {});
      ADD_FAILURE() << c.corner << ": no error";
    } catch (const Exception& error) {
      EXPECT_EQ(error.className(), c.className) << c.corner;
      EXPECT_EQ(error.message(), c.message) << c.corner;
    }
  }
}

TEST(ComplexDivide, RoundsNumeratorsAndDenominatorToDouble) {
  // Every intermediate is a double on the way: the quotient of exactly representable values.
  const ComplexValue quotient = applyOperator(ArithmeticOperator::Divide, {1.0, 2.0}, {3.0, 4.0});
  // The numerators 11 and 2 and the denominator 25 are exact doubles, so only the final division
  // rounds.
  EXPECT_EQ(quotient.re, 11.0 / 25.0);
  EXPECT_EQ(quotient.im, 2.0 / 25.0);
  // Below the normal range the numerator keeps only subnormal precision before it is divided:
  // 5 units of 2^-1074 times 0.5 is 2.5 units, stored as 2 (ties to even), and over 0.25 gives 8
  // units where the exact quotient has 10.
  const double unit = std::ldexp(1.0, -1074);
  const ComplexValue tiny = applyOperator(ArithmeticOperator::Divide, {5 * unit, 0.0}, {0.5, 0.0});
  EXPECT_EQ(tiny.re, 8 * unit);
  EXPECT_EQ(tiny.im, 0.0);
  // EXPECT_EQ takes -0 and +0 as equal, so the sign of the zero needs a check of its own.
  EXPECT_FALSE(std::signbit(tiny.im));  // +0 * 0.5 + (5 units) * -0 is +0
}

}  // namespace
}  // namespace quorvane
