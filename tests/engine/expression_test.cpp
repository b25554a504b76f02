// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language: its grammar, its answers and its errors, each row named after the
// rule it pins down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expression/evaluate_expression.h"
#include "expression/syntax_error.h"
#include "float_model/errors.h"
#include "number_text/decimal_separator.h"

namespace quorvane {
namespace {

struct AnswerCase {
  const char* rule;
  std::string text;
  std::string answer;
};

TEST(Expression, Answers) {
  const std::vector<AnswerCase> cases = {
      {"OneOperatorAsTheButton", "(1+2i)/(3+4i)", "0.44+0.08i"},
      {"ProductBeforeSum", "1+2*3", "7"},
      {"ParenthesesFirst", "(1+2)*3", "9"},
      {"DivisionLeftAssociative", "8/4/2", "1"},
      {"SubtractionLeftAssociative", "10-4-3", "3"},
      {"SignBindsTighterThanProduct", "-2*3+1", "-5"},
      {"SignAfterOperator", "2*-3", "-6"},
      {"SignsRepeat", "- -+-3", "-3"},
      {"UnitSquared", "i*i", "-1"},
      {"UnitAlone", "i", "1i"},
      {"ImaginaryNumber", "1.5E3i", "1500i"},
      {"ImaginaryAfterSignedExponent", "1e+2i-1E-2i", "99.99i"},
      {"NumberTextShapes", ".5+5.+1E-5", "5.50001"},
      {"ExponentWithoutDigits", "1E+i", "1i"},
      {"SpacesBetweenTokens", " 1 +  2 ", "3"},
      {"NegativeImaginaryPart", "0.44-0.08i", "0.44-0.08i"},
      {"ZeroRealPartLeftOut", "3-3+2i", "2i"},
      {"ZeroImaginaryPartLeftOut", "2i*2i", "-4"},
      {"BothZero", "-0*i", "0"},
      {"ScientificPartsRead", "1E20-1E-5i", "1E20-1E-5i"},
      // Both products of a part stay extended until the part is stored: -2^-60, not 0.
      {"ProductsStayExtended", "(1.00000000093132257+i)*(0.999999999068677425+i)",
       "-8.67361737988404E-19+2i"},
      {"TrigOfValue", "trig(3+4i)", "5(cos(0.927295218001612) + i*sin(0.927295218001612))"},
      {"TrigLeftHalfPlane", "trig(-1+i)",
       "1.4142135623731(cos(2.35619449019234) + i*sin(2.35619449019234))"},
      {"TrigOnImaginaryAxis", " trig ( (2i) ) ",
       "2(cos(1.5707963267949) + i*sin(1.5707963267949))"},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(evaluateExpression(c.text, {}).text, c.answer) << c.rule << ": " << c.text;
  }
}

// Each intermediate result is stored into a double before the next operator uses it: the first
// sum overflows as a stored value, although the whole would fit in extended precision.
TEST(Expression, IntermediateResultsAreStoredDoubles) {
  EXPECT_THROW(evaluateExpression("1E308+1E308-1E308", {}), EOverflow);
  EXPECT_EQ(evaluateExpression("1E308+(1E308-1E308)", {}).text, "1E308");
}

TEST(Expression, CommaSeparator) {
  const char saved = decimalSeparator();
  setDecimalSeparator(',');
  EXPECT_EQ(evaluateExpression("1,5+,5i", {}).text, "1,5+0,5i");
  EXPECT_THROW(evaluateExpression("1.5", {}), ESyntaxError);
  setDecimalSeparator(saved);
}

struct ErrorCase {
  const char* rule;
  std::string text;
  std::string className;
  std::string message;
};

TEST(Expression, Errors) {
  const std::string syntax = "ESyntaxError";
  const std::vector<ErrorCase> cases = {
      {"Empty", "", syntax,
       "Syntax error at column 1: found the end of the expression where an operand was expected"},
      {"MissingRightOperand", "1 +", syntax,
       "Syntax error at column 4: found the end of the expression where an operand was expected"},
      {"TwoOperators", "1+*2", syntax,
       "Syntax error at column 3: found \"*\" where an operand was expected"},
      {"TwoOperands", "2 3", syntax,
       "Syntax error at column 3: found \"3\" where an operator was expected"},
      {"NoImplicitProduct", "2(3)", syntax,
       "Syntax error at column 2: found \"(\" where an operator was expected"},
      {"UnclosedParenthesis", "(1+2", syntax,
       "Syntax error at column 5: found the end of the expression where \")\" was expected"},
      {"UnopenedParenthesis", "1+2)", syntax,
       "Syntax error at column 4: found \")\" with no \"(\" before it to match"},
      {"UnknownName", "2*foo", syntax,
       "Syntax error at column 3: found \"foo\" where an operand was expected"},
      {"NameGluedToNumber", "2in", syntax,
       "Syntax error at column 2: found \"in\" where an operator was expected"},
      {"UpperCaseUnit", "2I", syntax,
       "Syntax error at column 2: found \"I\" where an operator was expected"},
      {"ImaginaryNeedsNoSpace", "2 i", syntax,
       "Syntax error at column 3: found \"i\" where an operator was expected"},
      {"ControlByte", "1\t+2", syntax,
       "Syntax error at column 2: found byte 0x09 where an operator was expected"},
      {"ColumnCountsCharacters", "\xC3\xA9", syntax,
       "Syntax error at column 1: found \"\xC3\xA9\" where an operand was expected"},
      {"ColumnAfterMultibyte",
       "(1\xC3\x97"
       "2",
       syntax, "Syntax error at column 3: found \"\xC3\x97\" where an operator was expected"},
      {"LongNameShortened", "x" + std::string(40, 'y'), syntax,
       "Syntax error at column 1: found \"x" + std::string(31, 'y') +
           "...\" where an operand was expected"},
      {"TrigInside", "1+trig(2)", syntax,
       "Syntax error at column 3: found \"trig\" inside an expression; it stands only as the "
       "whole expression"},
      {"TrigWithoutParenthesis", "trig 2", syntax,
       "Syntax error at column 6: found \"2\" where \"(\" after \"trig\" was expected"},
      {"NothingAfterTrig", "trig(1)*2", syntax,
       "Syntax error at column 8: found \"*\" where the end of the expression was expected"},
      // Numbers are judged by the operand fields' reader, with its class and message.
      {"SecondSeparator", "1.2.3+1", "EConvertError",
       "'1.2.3' is not a valid floating point value"},
      {"ExponentTooLong", "1E5000", "EConvertError",
       "'1E5000' is not a valid floating point value"},
      {"BeyondDoubleWhenStored", "1E400i", "EOverflow", "Floating point overflow"},
      {"ZeroByZero", "1/0", "EInvalidOp", "Invalid floating point operation"},
      {"DenominatorUnderflows", "1/1E-200", "EZeroDivide", "Floating point division by zero"},
      // The whole text is checked before any number is read, and every number is read before
      // any operator runs.
      {"SyntaxBeforeNumbers", "1.2.3+", syntax,
       "Syntax error at column 7: found the end of the expression where an operand was "
       "expected"},
      {"NumbersBeforeArithmetic", "0/0+1E400", "EOverflow", "Floating point overflow"},
  };
  for (const ErrorCase& c : cases) {
    try {
      evaluateExpression(c.text, {});
      ADD_FAILURE() << c.rule << ": no error";
    } catch (const Exception& error) {
      EXPECT_EQ(error.className(), c.className) << c.rule;
      EXPECT_EQ(error.message(), c.message) << c.rule;
    }
  }
}

TEST(Expression, SyntaxErrorCarriesItsColumn) {
  try {
    evaluateExpression("12 + )", {});
    FAIL() << "no error";
  } catch (const ESyntaxError& error) {
    EXPECT_EQ(error.column(), 6u);
  }
}

std::string nested(std::size_t depth) {
  return std::string(depth, '(') + "1" + std::string(depth, ')');
}

TEST(Expression, NestingLimit) {
  EXPECT_EQ(evaluateExpression(nested(10000), {}).text, "1");
  try {
    evaluateExpression(nested(10001), {});
    FAIL() << "no error";
  } catch (const ESyntaxError& error) {
    EXPECT_EQ(error.column(), 10001u);
    EXPECT_EQ(error.message(),
              "Syntax error at column 10001: parentheses nested deeper than 10000 levels");
  }
}

// A megabyte of text, as long sums and long runs of signs: evaluated without recursion.
TEST(Expression, MegabyteExpressions) {
  std::string sum = "1";
  while (sum.size() < (1u << 20)) sum += "+1";
  EXPECT_EQ(evaluateExpression(sum, {}).text, std::to_string(sum.size() / 2 + 1));
  EXPECT_EQ(evaluateExpression(std::string(1u << 20, '-') + "2i", {}).text, "2i");
  EXPECT_THROW(evaluateExpression(std::string(1u << 20, '('), {}), ESyntaxError);
}

TEST(ExpressionSession, AnsIsTheLastSuccessfulAnswer) {
  ExpressionSession session;
  EXPECT_EQ(session.evaluate("ans").text, "0");
  EXPECT_EQ(session.evaluate("1+2i").text, "1+2i");
  EXPECT_EQ(session.evaluate("ans*2").text, "2+4i");
  EXPECT_THROW(session.evaluate("ans/0"), EInvalidOp);
  EXPECT_THROW(session.evaluate("ans+"), ESyntaxError);
  EXPECT_EQ(session.evaluate("ans").text, "2+4i");
  // trig( ) answers with a text; ans becomes the value it was taken of.
  EXPECT_EQ(session.evaluate("trig(3+4i)").text,
            "5(cos(0.927295218001612) + i*sin(0.927295218001612))");
  EXPECT_EQ(session.evaluate("-ans").text, "-3-4i");
}

}  // namespace
}  // namespace quorvane
