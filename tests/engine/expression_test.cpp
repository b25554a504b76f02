// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language: its grammar, its answers and its errors, each row named after the
// rule it pins down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/expression/syntax_error.h"
#include "engine/number_text/number_format.h"
#include "tests/engine/expression_error_cases.h"

namespace quorvane {
namespace {

// Checks the grammar, printed answers and errors of the expression language, and the state a
// session keeps. Tables of expression and expected text go through evaluateExpression, and failing
// expressions through the shared expectErrors, which compares class and message. Other tests
// compare values directly, try the nesting limit and feed in a megabyte of text. Calls to
// evaluateExpression here start afresh, while an ExpressionSession carries ans and its variables
// from one call to the next, so the steps inside the session tests depend on their order.
struct AnswerCase {
  // Goes into the failure message alone, so that a failing row can be found by its rule.
  const char* rule;
  std::string text;
  // Compared as a whole string, so a change in the number of digits printed or in how a zero part
  // is left out breaks the row.
  std::string answer;
};

// Evaluates with default number format and options. A mismatch is reported and the next row still
// runs, but an exception ends the loop.
void expectAnswers(const std::vector<AnswerCase>& cases) {
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(evaluateExpression(c.text, {}, {}).text, c.answer) << c.rule << ": " << c.text;
  }
}

TEST(Expression, Answers) {
  // The first row can be checked by hand: (1+2i)(3-4i) is 11+2i, and dividing by 3²+4² = 25 gives
  // 0.44+0.08i. In 1e+2i-1E-2i the exponent is read before the unit, so it is 100i-0.01i. In the
  // row on extended products the factors are 1+2^-30 and 1-2^-30: their product 1-2^-60 would
  // round to 1 as a double, and subtracting i's part of 1 would then leave 0.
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
      {"SpacesBetweenTokens", " 1 +  2 ", "3"},
      {"TabsAreSpaces", "\t1\t+ \t2\t", "3"},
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
  // trig rows print modulus and angle in radians: -1+i gives the square root of 2 and 3pi/4,
  // 2.356.
  expectAnswers(cases);
}

// What the language gained: powers, constants, functions, adjacent factors and typeset signs.
TEST(Expression, PowersFunctionsAndFactors) {
  // The binding order, tightest first, is power, adjacent factors, then "*" and "/". So 2pi^2 is
  // 2(pi^2), and 1/2pi is 1/(2pi), 0.159, not pi/2. A power binds tighter than a sign before it,
  // giving -2^2 = -4, and groups from the right: 2^3^2 is 2^9. A sign in an exponent covers the
  // power after it, so 2^-3^2 is 2^-9, but not adjacent factors: 2^-1pi is (2^-1)pi. An "e" counts
  // as an exponent only when a digit follows, with or without a sign between, so 2e-i is twice the
  // constant e, less i.
  const std::vector<AnswerCase> cases = {
      {"PowerBindsTighterThanSign", "-2^2", "-4"},
      {"PowerRightAssociative", "2^3^2", "512"},
      {"SignedExponent", "2^-2", "0.25"},
      {"SignInExponentBindsToItsPower", "2^-3^2*512", "1"},
      {"ExponentSignBeforeFactors", "2^-1pi", "1.5707963267949"},
      {"PowerBeforeProduct", "2*3^2", "18"},
      {"ZeroToZero", "0^0", "1"},
      {"ZeroToPositive", "0^(2-i)", "0"},
      {"IntegerPowerExact", "(1+i)^2", "2i"},
      {"NegativeBaseFromAbove", "(-8)^(1/3)", "1+1.73205080756888i"},
      {"Pi", "pi", "3.14159265358979"},
      {"PiLetter", "\xCF\x80", "3.14159265358979"},
      {"E", "e", "2.71828182845905"},
      {"NumberBeforeE", "2e", "5.43656365691809"},
      {"ExponentNeedsADigit", "2e1+2e-1+2E+1", "40.2"},
      {"ExponentThenImaginary", "2e1i", "20i"},
      {"ESignWithoutDigit", "2e-i", "5.43656365691809-1i"},
      {"FactorsNumberName", "2pi", "6.28318530717959"},
      {"FactorsWithSpace", "2 pi", "6.28318530717959"},
      {"FactorsParenthesis", "2(3)", "6"},
      {"FactorsTwoParentheses", "(1+i)(1-i)", "2"},
      {"FactorsFunction", "3sqrt(4)", "6"},
      {"FactorsUnitAfterSpace", "2 i", "2i"},
      {"FactorsAns", "2ans", "0"},
      {"FactorsTighterThanDivide", "1/2pi", "0.159154943091895"},
      {"PowerTighterThanFactors", "2pi^2", "19.7392088021787"},
      {"SignLooserThanFactors", "-2pi", "-6.28318530717959"},
      {"FactorsChain", "2pi e", "17.0794684453471"},
      {"FunctionOfSum", "sqrt(3^2+4^2)", "5"},
      {"NestedFunctions", "exp(ln(2))", "2"},
      {"FunctionThenPower", "sqrt(4)^3", "8"},
      {"EulerIdentity", "exp(i pi)", "-1+1.22464679914735E-16i"},
      {"SqrtOfNegative", "sqrt(-4)", "2i"},
      {"LnOfMinusOne", "ln(-1)", "3.14159265358979i"},
      {"LogIsNatural", "log(e)", "1"},
      {"Log10", "log10(1000)", "3"},
      {"Abs", "abs(3+4i)", "5"},
      {"Arg", "arg(-1)", "3.14159265358979"},
      {"Conj", "conj(1+2i)", "1-2i"},
      {"ReIm", "re(1+2i)+im(1+2i)", "3"},
      {"Sin", "sin(1+i)", "1.29845758141598+0.634963914784736i"},
      {"AsinBelowTheCut", "asin(2)", "1.5707963267949-1.31695789692482i"},
      {"TypesetSigns",
       "6\xE2\x88\x92"
       "2\xC3\x97"
       "3\xC3\xB7"
       "2\xC2\xB7"
       "2",
       "0"},
      {"QalcAnswerPasted",
       "\xE2\x88\x92"
       "112.935 \xE2\x88\x92 6.8592i",
       "-112.935-6.8592i"},
      {"TrigOfFunction", "trig(sqrt(-4))", "2(cos(1.5707963267949) + i*sin(1.5707963267949))"},
  };
  // The rows run without a session, so ans is zero and 2ans gives 0. The typeset signs behave as
  // their plain forms: 6-2*3/2*2 groups from the left as 6-((2*3)/2)*2, which is 0.
  expectAnswers(cases);
}

// Adjacent factors multiply with the engine's own operation, as "*" does, to the last bit.
TEST(Expression, FactorsAreTheEnginesProduct) {
  // The factors are chosen so that their products do not come out as short decimals; a different
  // rounding path could then show in the last bit.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"(1.1+2.3i)(3.7-0.3i)", "(1.1+2.3i)*(3.7-0.3i)"},
      {"0.1 pi", "0.1*pi"},
      {"3sqrt(2)", "3*sqrt(2)"},
  };
  // Values are compared rather than answers, because the printed text has 15 digits and could hide
  // a difference in the last bit.
  for (const auto& [factors, product] : pairs) {
    const ComplexValue a = evaluateExpression(factors, {}, {}).value;
    const ComplexValue b = evaluateExpression(product, {}, {}).value;
    EXPECT_EQ(a.re, b.re) << factors;
    EXPECT_EQ(a.im, b.im) << factors;
  }
}

// Each intermediate result is stored into a double before the next operator uses it: the first
// sum overflows as a stored value, although the whole would fit in extended precision.
TEST(Expression, IntermediateResultsAreStoredDoubles) {
  // The first sum is 2E308, above the largest double, about 1.8E308. Taking 1E308 away afterwards
  // cannot rescue it.
  EXPECT_THROW(evaluateExpression("1E308+1E308-1E308", {}, {}), EOverflow);
  // The parentheses make the difference, zero, come first, so no step leaves the range and the
  // answer is 1E308.
  EXPECT_EQ(evaluateExpression("1E308+(1E308-1E308)", {}, {}).text, "1E308");
}

// The format governs reading and printing alike: ",5i" is accepted without a leading digit and
// comes back as "0,5i".
TEST(Expression, CommaSeparator) {
  const NumberFormat comma{','};
  EXPECT_EQ(evaluateExpression("1,5+,5i", comma, {}).text, "1,5+0,5i");
  // With a comma as separator the point is refused as a syntax error, a different class from the
  // EConvertError that a second separator gives.
  EXPECT_THROW(evaluateExpression("1.5", comma, {}), ESyntaxError);
  // A session reads each text in the format it is given.
  ExpressionSession session;
  // The session keeps ans as a value, not as the text "0,5", which is why the next call can use a
  // point and still get 0.5+0.25.
  EXPECT_EQ(session.evaluate("0,5", comma).text, "0,5");
  EXPECT_EQ(session.evaluate("ans+0.25", {}).text, "0.75");
}

// The rows fix which error wins when a text has several. Grammar comes first: "foo+" reports the
// missing operand, not the name. Names come next: "1E400+foo" reports foo, not the overflow.
// Numbers follow, then functions and operators: "ln(0)+1E400" is an overflow, not a division by
// zero. Moving a check to another stage changes these answers.
TEST(Expression, Errors) {
  const std::string syntax = "ESyntaxError";
  // Columns start at 1 and count characters, so "é" in "(1×2é" is at column 5 although it begins
  // at the sixth byte. The end of the text is one past its last character: column 4 for "1 +". A
  // long name is cut to 32 characters before the dots, here x and 31 y's. Division by zero and
  // division by 1E-200, whose square 1E-400 is below the range of a double, have different
  // classes.
  const std::vector<ErrorCase> cases = {
      {"Empty", "", syntax,
       "Syntax error at column 1: found the end of the expression where an operand was expected"},
      {"MissingRightOperand", "1 +", syntax,
       "Syntax error at column 4: found the end of the expression where an operand was expected"},
      {"TwoOperators", "1+*2", syntax,
       "Syntax error at column 3: found \"*\" where an operand was expected"},
      {"TwoOperands", "2 3", syntax,
       "Syntax error at column 3: found \"3\" where an operator was expected"},
      {"NumberAfterFactor", "pi 2", syntax,
       "Syntax error at column 4: found \"2\" where an operator was expected"},
      {"NumberAfterParenthesis", "(1)2", syntax,
       "Syntax error at column 4: found \"2\" where an operator was expected"},
      {"UnclosedParenthesis", "(1+2", syntax,
       "Syntax error at column 5: found the end of the expression where \")\" was expected"},
      {"UnopenedParenthesis", "1+2)", syntax,
       "Syntax error at column 4: found \")\" with no \"(\" before it to match"},
      {"UnknownName", "2*foo", syntax, "Syntax error at column 3: \"foo\" is an unknown name"},
      {"NameGluedToNumber", "2in", syntax, "Syntax error at column 2: \"in\" is an unknown name"},
      {"UpperCaseUnit", "2I", syntax, "Syntax error at column 2: \"I\" is an unknown name"},
      {"BareUpperCaseE", "1E", syntax, "Syntax error at column 2: \"E\" is an unknown name"},
      {"ExponentSignWithoutDigits", "1E+i", syntax,
       "Syntax error at column 2: \"E\" is an unknown name"},
      {"UnknownFunction", "2*sqr(4)", syntax,
       "Syntax error at column 3: \"sqr\" is an unknown name"},
      {"NamesCheckedAfterSyntax", "foo+", syntax,
       "Syntax error at column 5: found the end of the expression where an operand was expected"},
      {"NamesCheckedBeforeNumbers", "1E400+foo", syntax,
       "Syntax error at column 7: \"foo\" is an unknown name"},
      {"FunctionNeedsParenthesis", "sqrt 4", syntax,
       "Syntax error at column 6: found \"4\" where \"(\" after \"sqrt\" was expected"},
      {"FunctionAtTheEnd", "2sin", syntax,
       "Syntax error at column 5: found the end of the expression where \"(\" after \"sin\" "
       "was expected"},
      {"PowerWithoutExponent", "2^", syntax,
       "Syntax error at column 3: found the end of the expression where an operand was expected"},
      {"AssignmentInside", "1+x=2", syntax,
       "Syntax error at column 4: found \"=\" where an operator was expected"},
      {"AssignToConstant", "pi = 3", syntax,
       "Syntax error at column 1: cannot assign to \"pi\", which is a constant"},
      {"AssignToFunction", "sin=1", syntax,
       "Syntax error at column 1: cannot assign to \"sin\", which is a function"},
      {"AssignToAns", "ans = 1", syntax,
       "Syntax error at column 1: cannot assign to \"ans\", which is a reserved name"},
      {"AssignToUnit", "i = 1", syntax,
       "Syntax error at column 1: cannot assign to \"i\", which is a reserved name"},
      {"AssignToUnderscoreName", "_x = 1", syntax,
       "Syntax error at column 1: cannot assign to \"_x\": a variable's name begins with a "
       "letter"},
      {"AssignNothing", "x =", syntax,
       "Syntax error at column 4: found the end of the expression where an operand was expected"},
      {"TrigAssigned", "x = trig(1)", syntax,
       "Syntax error at column 5: found \"trig\" inside an expression; it stands only as the "
       "whole expression"},
      {"ControlByte", "1\x01+2", syntax,
       "Syntax error at column 2: found byte 0x01 where an operator was expected"},
      {"ColumnCountsCharacters", "\xC3\xA9", syntax,
       "Syntax error at column 1: found \"\xC3\xA9\" where an operand was expected"},
      {"ColumnAfterMultibyte",
       "(1\xC3\x97"
       "2\xC3\xA9",
       syntax, "Syntax error at column 5: found \"\xC3\xA9\" where an operator was expected"},
      {"LongNameShortened", "x" + std::string(40, 'y'), syntax,
       "Syntax error at column 1: \"x" + std::string(31, 'y') + "...\" is an unknown name"},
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
      {"FunctionPole", "ln(0)", "EZeroDivide", "Floating point division by zero"},
      {"ZeroToNegative", "0^-1", "EZeroDivide", "Floating point division by zero"},
      {"FunctionOverflows", "exp(1000)", "EOverflow", "Floating point overflow"},
      {"PowerOverflows", "10^400", "EOverflow", "Floating point overflow"},
      {"FunctionsAfterNumbers", "ln(0)+1E400", "EOverflow", "Floating point overflow"},
      // The whole text is checked before any number is read, and every number is read before
      // any operator runs.
      {"SyntaxBeforeNumbers", "1.2.3+", syntax,
       "Syntax error at column 7: found the end of the expression where an operand was "
       "expected"},
      {"NumbersBeforeArithmetic", "0/0+1E400", "EOverflow", "Floating point overflow"},
  };
  // The column is part of the message compared, so a row fails on a shifted position as well as on
  // changed wording.
  expectErrors(cases);
}

// The column is also available as a number, so a caller need not parse the message. In "12 + )"
// the two spaces count, which puts the parenthesis at 6.
TEST(Expression, SyntaxErrorCarriesItsColumn) {
  try {
    evaluateExpression("12 + )", {}, {});
    FAIL() << "no error";
  } catch (const ESyntaxError& error) {
    EXPECT_EQ(error.column(), 6u);
  }
}

// Builds balanced text: depth 2 gives "((1))".
std::string nested(std::size_t depth) {
  return std::string(depth, '(') + "1" + std::string(depth, ')');
}

// Tests both sides of the limit: 10000 levels still give an answer, and one more is refused.
TEST(Expression, NestingLimit) {
  EXPECT_EQ(evaluateExpression(nested(10000), {}, {}).text, "1");
  try {
    evaluateExpression(nested(10001), {}, {});
    FAIL() << "no error";
  } catch (const ESyntaxError& error) {
    // The opening parentheses fill columns 1 to 10001, so the error points at the first one past
    // the limit.
    EXPECT_EQ(error.column(), 10001u);
    EXPECT_EQ(error.message(),
              "Syntax error at column 10001: parentheses nested deeper than 10000 levels");
  }
}

// A megabyte of text, as long sums and long runs of signs: evaluated without recursion.
TEST(Expression, MegabyteExpressions) {
  // Starting at one character and adding two keeps the size odd, so the loop stops at 1048577.
  // That text holds 524289 ones, which is size/2+1 in whole-number division and therefore the
  // expected sum.
  std::string sum = "1";
  while (sum.size() < (1u << 20)) sum += "+1";
  EXPECT_EQ(evaluateExpression(sum, {}, {}).text, std::to_string(sum.size() / 2 + 1));
  // The number of minus signs, 2^20, is even, so they cancel out and leave 2i.
  EXPECT_EQ(evaluateExpression(std::string(1u << 20, '-') + "2i", {}, {}).text, "2i");
  // A run of parentheses this long must end in an ordinary exception, not in an exhausted stack.
  EXPECT_THROW(evaluateExpression(std::string(1u << 20, '('), {}, {}), ESyntaxError);
}

// One session runs through the whole test, so each expected value rests on the calls before it.
TEST(ExpressionSession, AnsIsTheLastSuccessfulAnswer) {
  ExpressionSession session;
  // Before a first answer ans is zero, not an unknown name.
  EXPECT_EQ(session.evaluate("ans", {}).text, "0");
  EXPECT_EQ(session.evaluate("1+2i", {}).text, "1+2i");
  EXPECT_EQ(session.evaluate("ans*2", {}).text, "2+4i");
  // This fails while calculating and the next line while parsing; the check after them shows that
  // neither kind of failure touches ans.
  EXPECT_THROW(session.evaluate("ans/0", {}), EInvalidOp);
  EXPECT_THROW(session.evaluate("ans+", {}), ESyntaxError);
  EXPECT_EQ(session.evaluate("ans", {}).text, "2+4i");
  // trig( ) answers with a text; ans becomes the value it was taken of.
  EXPECT_EQ(session.evaluate("trig(3+4i)", {}).text,
            "5(cos(0.927295218001612) + i*sin(0.927295218001612))");
  // Had ans been lost or left alone by trig, this would not be -3-4i: the value before that call
  // was 2+4i.
  EXPECT_EQ(session.evaluate("-ans", {}).text, "-3-4i");
}

// The calls build on each other, so a line added or moved here can change the values and the count
// expected further down.
TEST(ExpressionSession, Variables) {
  ExpressionSession session;
  EXPECT_EQ(session.evaluate("x = 1+2i", {}).text, "1+2i");
  EXPECT_EQ(session.evaluate("ans", {}).text, "1+2i");  // an assignment sets ans
  // (1+2i)² is 1-4+4i. A name may hold digits and underscores after its first letter, and a tab
  // may stand before the "=".
  EXPECT_EQ(session.evaluate("y_2\t= x^2", {}).text, "-3+4i");
  EXPECT_EQ(session.evaluate("2x + y_2", {}).text, "-1+8i");
  // The right side is worked out with the old x, (1+2i)i = -2+i, before the new value is stored.
  EXPECT_EQ(session.evaluate("x = x*i", {}).text, "-2+1i");
  // Capital E is free to be a variable, while lower-case e is the constant. Once it is assigned,
  // 2E is a product, 10, and not a number with an unfinished exponent.
  EXPECT_EQ(session.evaluate("E = 5", {}).text, "5");
  EXPECT_EQ(session.evaluate("2E", {}).text, "10");
  // A failing assignment changes neither the variable nor ans.
  EXPECT_THROW(session.evaluate("x = 1/0", {}), EInvalidOp);
  // The unknown name w stops the assignment, so z must not come into being; reading it below is an
  // unknown name as well.
  EXPECT_THROW(session.evaluate("z = 2w", {}), ESyntaxError);
  EXPECT_EQ(session.evaluate("x", {}).text, "-2+1i");
  EXPECT_THROW(session.evaluate("z", {}), ESyntaxError);
  // The three are x, y_2 and E: assigning x again replaced its value, and the failed z added
  // nothing.
  EXPECT_EQ(session.variables().size(), 3u);
  // Without a session, an assignment is only named.
  const ExpressionAnswer answer = evaluateExpression("v = 2", {}, {});
  // The answer carries the name and the value, and storing them is left to the caller.
  EXPECT_EQ(answer.assignedTo, "v");
  EXPECT_EQ(answer.text, "2");
}

}  // namespace
}  // namespace quorvane
