// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Degrees, phasors, the answer forms, j and the functions of several arguments: each row names
// the rule it pins down. The correct rounding at random arguments is held against mpmath by
// quorvane_functions_mpmath.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/expression/syntax_error.h"
#include "tests/engine/expression_error_cases.h"

namespace quorvane {
namespace {

// Checks how the expression language reads degrees, phasors and functions of several arguments,
// and how it prints answers in several forms. Tables of expression and expected text go through
// evaluateExpression with an ExpressionOptions value that fixes the angle unit, the answer form
// and the imaginary letter. One test draws random complex values, prints them as polar or
// exponential text, reads that text back and compares bit patterns. Failing expressions go to the
// shared expectErrors, which passes no options. The tests share constants and helpers but no
// changing state, so their order does not matter.
constexpr ExpressionOptions kRadians = {};
// The values are positional: angle unit, answer form, imaginary letter. A change of field order in
// ExpressionOptions has to be carried into this line and the option lists in the tests below.
constexpr ExpressionOptions kDegrees = {AngleUnit::Degrees, AnswerForm::Rect, 'i'};

// A row passes when the printed answer matches character for character, so the expected text pins
// the digits and the shape as well as the value: the imaginary unit is "1i", not "i".
struct AnswerCase {
  const char* rule;
  std::string text;
  std::string answer;
};

// A wrong answer is reported and the loop goes on, but an exception from evaluateExpression leaves
// the loop, so the rows after it are not reached.
void expectAnswers(const std::vector<AnswerCase>& cases, const ExpressionOptions& options) {
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(evaluateExpression(c.text, {}, {}, {}, options).text, c.answer)
        << c.rule << ": " << c.text;
  }
}

// The unit here is radians, so the degree sign alone makes an argument degrees. It survives sums
// of degree values, signs and products or quotients by plain numbers: 180°/2 is still 90°, whose
// cosine prints as 0, not the tiny remainder a rounded pi/2 would leave. Adding a plain number
// turns the value into radians, so 30°+0 gives pi/6, 0.5236. In 2^0° the sign belongs to the
// exponent: the answer is 1, where (2^0)° would be 0.01745.
TEST(AngleExpression, DegreeValuesAreExact) {
  expectAnswers(
      {
          {"SinThirty", "sin(30°)", "0.5"},
          {"CosNinety", "cos(90°)", "0"},
          {"SinHalfTurn", "sin(180°)", "0"},
          {"TanFortyFive", "tan(45°)", "1"},
          {"SumOfDegreeValues", "sin(30°+15°)-sin(45°)", "0"},
          {"ParenthesisedDegrees", "cos((45+15)°)", "0.5"},
          {"MinusKeepsDegrees", "sin(-30°)", "-0.5"},
          {"ProductByPlainKeepsDegrees", "sin(2*15°) + cos(180°/2)", "0.5"},
          {"ImplicitProductKeepsDegrees", "sin(2(15°))", "0.5"},
          {"DegreesAloneInRadians", "30°", "0.523598775598299"},
          {"DegreesWithPlainBecomeRadians", "30°+0", "0.523598775598299"},
          {"ComplexDegrees", "sin((90+2i)°)", "1.00060929670327"},
          {"ComplexDegreesZeroPart", "cos((180+1i)°)", "-1.00015231257626"},
          {"DegreeThenPower", "2^0°", "1"},
          {"CisOfDegrees", "cis(90°)", "1i"},
          {"DegToRadRoundTrip", "deg(pi)", "180"},
          {"Rad", "rad(180)", "3.14159265358979"},
      },
      kRadians);
}

// With this unit plain arguments are degrees, and inverse functions and arg answer in degrees. A
// complex result is scaled in both parts: asin(2) is 1.5708-1.3170i in radians, and multiplying by
// 180/pi gives 90-75.456i.
TEST(AngleExpression, DegreeUnit) {
  expectAnswers(
      {
          {"PlainArgumentInDegrees", "sin(30)", "0.5"},
          {"CosOfPlainNinety", "cos(90)", "0"},
          {"DegreeSignIsTheValue", "30°", "30"},
          {"AsinInDegrees", "asin(0.5)", "30"},
          {"AtanInDegrees", "atan(1)", "45"},
          {"ArgInDegrees", "arg(-1)", "180"},
          {"AcosInDegrees", "acos(-1)", "180"},
          {"ComplexAsinInDegrees", "asin(2)", "90-75.4561292902169i"},
          {"Atan2InDegrees", "atan2(-1, -1)", "-135"},
          {"PhasorInDegrees", "2∠90", "2i"},
          {"PolarInDegrees", "polar(2, -90)", "-2i"},
          {"HyperbolicUnchanged", "sinh(0)+cosh(0)", "1"},
          {"ExpUnchanged", "exp(0)", "1"},
      },
      kDegrees);
}

// The angle after ∠ takes in a power: 1∠3^2 is a unit phasor at 9 radians, so subtracting cis(9)
// leaves 0, while (1∠3)^2 would stand at 6. Roots are principal values: root(-8, 3) is 2 at 60°,
// 1+1.732i, not -2. atan2 takes y first, so atan2(0, -1) is pi. The last row keeps 1.22E-16
// because pi is a rounded number there, unlike an angle given in degrees.
TEST(AngleExpression, PhasorsAndFunctionsOfSeveralArguments) {
  expectAnswers(
      {
          {"PhasorSum", "10∠30° + 5∠-45°", "12.1957879437771+1.46446609406726i"},
          {"SignAfterAngleBelongsToTheAngle", "2∠-90°", "-2i"},
          {"AngleTighterThanProduct", "2*3∠90°", "6i"},
          {"AngleTighterThanFactors", "2 pi∠90°", "6.28318530717959i"},
          {"PowerTighterThanAngle", "1∠3^2 - cis(9)", "0"},
          {"PolarRadians", "polar(1, 0)", "1"},
          {"CisIsUnitPhasor", "cis(0)", "1"},
          {"Atan2", "atan2(1, 1)", "0.785398163397448"},
          {"Atan2NegativeXAxis", "atan2(0, -1)", "3.14159265358979"},
          {"Atan2Origin", "atan2(0, 0)", "0"},
          {"LogToBase", "log(8, 2)", "3"},
          {"LogBaseTen", "log(1000, 10)", "3"},
          {"LogOfOne", "log(1, 7)", "0"},
          {"LogComplex", "log(-1, -1)", "1"},
          {"LogOneArgumentIsNatural", "log(e)", "1"},
          {"SemicolonSeparates", "log(8; 2)", "3"},
          {"Root", "root(16, 4)", "2"},
          {"RootOfNegative", "root(-8, 3)", "1+1.73205080756888i"},
          {"SquareRootOfNegative", "root(-4, 2)", "2i"},
          {"NegativeDegree", "root(4, -2)", "0.5"},
          {"RootOfZero", "root(0, 3)", "0"},
          {"NestedCalls", "root(log(256, 2), 3)", "2"},
          {"UnitJ", "(1+2j)*j", "-2+1i"},
          {"JSquared", "j^2", "-1"},
          {"ImaginaryNumberWithJ", "3j", "3i"},
          {"EToImaginaryIsExp", "e^(i pi)", "-1+1.22464679914735E-16i"},
      },
      kRadians);
}

TEST(AngleExpression, AnswerForms) {
  // Each row carries its own options, since expectAnswers applies one set to a whole table.
  struct FormCase {
    const char* rule;
    std::string text;
    ExpressionOptions options;
    std::string answer;
  };
  const ExpressionOptions polar = {AngleUnit::Radians, AnswerForm::Polar, 'i'};
  const ExpressionOptions polarDegrees = {AngleUnit::Degrees, AnswerForm::Polar, 'i'};
  // The unit is degrees on purpose: 3+4i must still print the exponent 0.9273, its angle in
  // radians, and not 53.13.
  const ExpressionOptions exponential = {AngleUnit::Degrees, AnswerForm::Exp, 'j'};
  const ExpressionOptions letterJ = {AngleUnit::Radians, AnswerForm::Rect, 'j'};
  const std::vector<FormCase> cases = {
      {"PolarRadians", "3+4i", polar, "5∠0.927295218001612"},
      {"PolarDegrees", "3+4i", polarDegrees, "5∠53.130102354156°"},
      {"PolarNegativeReal", "-1", polarDegrees, "1∠180°"},
      {"PolarNegativeAngle", "-2i", polarDegrees, "2∠-90°"},
      {"PolarZero", "0", polarDegrees, "0"},
      {"ExpInRadiansWhateverTheUnit", "3+4i", exponential, "5e^(0.927295218001612j)"},
      {"ExpZero", "0", exponential, "0"},
      {"RectWithJ", "1+2i", letterJ, "1+2j"},
      {"RectWithJNegative", "1-2i", letterJ, "1-2j"},
  };
  // The modulus of 3+4i is 5 and its angle atan(4/3), 0.9273 radians or 53.13°. Zero has no angle
  // to show and prints as plain "0" in the polar and exponential forms.
  for (const FormCase& c : cases) {
    EXPECT_EQ(evaluateExpression(c.text, {}, {}, {}, c.options).text, c.answer) << c.rule;
  }
  // trig( ) stays the window's form.
  EXPECT_EQ(evaluateExpression("trig(-1)", {}, {}, {}, polarDegrees).text,
            "1(cos(3.14159265358979) + i*sin(3.14159265358979))");
}

// Comparing representations is stricter than comparing doubles: 0.0 == -0.0 holds, but their bits
// differ, so a lost sign of zero shows up.
std::uint64_t bits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

// A polar or exponential answer read back gives the phasor of its printed R and θ, rounded once:
// exactly what polar( ) of those texts gives, in every form and unit.
TEST(AngleExpression, FormsReadBackAsTheValueShown) {
  // The fixed seed gives the same generator sequence on each run, so a failure can be repeated.
  std::mt19937_64 random(32);
  std::uniform_real_distribution<double> part(-1000.0, 1000.0);
  const std::vector<ExpressionOptions> forms = {
      {AngleUnit::Radians, AnswerForm::Polar, 'i'},
      {AngleUnit::Degrees, AnswerForm::Polar, 'i'},
      {AngleUnit::Degrees, AnswerForm::Exp, 'j'},
  };
  for (int n = 0; n < 200; ++n) {
    // Braces evaluate left to right, so the real part is drawn first; the order of the draws is
    // part of what makes a run repeatable.
    const ComplexValue z{part(random), part(random)};
    for (const ExpressionOptions& options : forms) {
      // The value enters as ans, the third argument, rather than as text, so nothing is rounded
      // before the answer is printed.
      const std::string shown = evaluateExpression("ans", {}, z, {}, options).text;
      const ComplexValue read = evaluateExpression(shown, {}, {}, {}, options).value;
      // R∠θ is polar(R, θ) in the unit; Re^(θj) is polar(R, θ) in radians.
      const bool isPolar = options.form == AnswerForm::Polar;
      const std::string sign = isPolar ? "∠" : "e^(";
      // Positions count bytes, and "∠" takes three in UTF-8, so the step past the sign must use
      // its size. For "5e^(0.927295218001612j)" split is 1 and the angle text starts at 4; cutting
      // two bytes then leaves the bare number. A polar angle in degrees keeps its "°", which
      // polar( ) reads too.
      const std::size_t split = shown.find(sign);
      std::string angle = shown.substr(split + sign.size());
      if (!isPolar) angle.resize(angle.size() - 2);  // the "j)"
      // The exponent is in radians even when the options say degrees, so the comparison must
      // switch units for that form. The other fields keep their defaults, which do no harm because
      // the value is compared and not its text.
      const ExpressionOptions unit = {isPolar ? options.angle : AngleUnit::Radians};
      const ComplexValue expected =
          evaluateExpression("polar(" + shown.substr(0, split) + ", " + angle + ")", {}, {}, {},
                             unit)
              .value;
      EXPECT_EQ(bits(read.re), bits(expected.re)) << shown;
      EXPECT_EQ(bits(read.im), bits(expected.im)) << shown;
      // And the value shown is z's to the printed digits.
      EXPECT_NEAR(read.re, z.re, 1e-11 * (std::abs(z.re) + std::abs(z.im))) << shown;
    }
  }
}

// Columns count characters, not bytes: the end of "5∠" is column 3. A wrong argument count is
// reported at the function's name, column 3 in "2+sin(1, 2)". log(2, 1) divides by ln 1, which is
// zero, while log(1, 1) is zero by zero and has another class. In the last row the imaginary angle
// shrinks the phasor to about 2.6E292, which fits; the product by 1E300 is what overflows.
TEST(AngleExpression, Errors) {
  const std::string syntax = "ESyntaxError";
  const std::vector<ErrorCase> cases = {
      {"DegreeSignOnNothing", "°", syntax,
       "Syntax error at column 1: found \"°\" where an operand was expected"},
      {"AngleWithoutAngle", "5∠", syntax,
       "Syntax error at column 3: found the end of the expression where an operand was expected"},
      {"AngleWithoutModulus", "∠30", syntax,
       "Syntax error at column 1: found \"∠\" where an operand was expected"},
      {"Atan2OneArgument", "atan2(1)", syntax,
       "Syntax error at column 1: \"atan2\" takes 2 arguments; found 1 argument"},
      {"SinTwoArguments", "2+sin(1, 2)", syntax,
       "Syntax error at column 3: \"sin\" takes 1 argument; found 2 arguments"},
      {"LogThreeArguments", "log(1, 2, 3)", syntax,
       "Syntax error at column 1: \"log\" takes 1 or 2 arguments; found 3 arguments"},
      {"CommaOutsideAFunction", "(1, 2)", syntax,
       "Syntax error at column 3: found \",\" outside the parentheses of a function, where it "
       "separates arguments"},
      {"EmptyArgument", "atan2(1,)", syntax,
       "Syntax error at column 9: found \")\" where an operand was expected"},
      {"RootOfAFraction", "root(2, 0.5)", syntax,
       "Syntax error at column 1: \"root\" takes a whole number other than 0 as its second "
       "argument"},
      {"RootOfZeroDegree", "root(2, 0)", syntax,
       "Syntax error at column 1: \"root\" takes a whole number other than 0 as its second "
       "argument"},
      {"Atan2OfComplex", "atan2(i, 1)", syntax,
       "Syntax error at column 1: \"atan2\" takes real arguments, y and x; found a complex one"},
      {"JCannotBeAssigned", "j = 2", syntax,
       "Syntax error at column 1: cannot assign to \"j\", which is a reserved name"},
      {"TanPole", "tan(90°)", "EZeroDivide", "Floating point division by zero"},
      {"TanPoleInDegreeUnit", "tan(-270°)", "EZeroDivide", "Floating point division by zero"},
      {"LogBaseOne", "log(2, 1)", "EZeroDivide", "Floating point division by zero"},
      {"LogOneBaseOne", "log(1, 1)", "EInvalidOp", "Invalid floating point operation"},
      {"LogOfZero", "log(0, 2)", "EZeroDivide", "Floating point division by zero"},
      {"RootOfZeroNegativeDegree", "root(0, -2)", "EZeroDivide", "Floating point division by zero"},
      {"PhasorOverflow", "1E300∠(0+1E3i)°*1E300", "EOverflow", "Floating point overflow"},
  };
  expectErrors(cases);
}

}  // namespace
}  // namespace quorvane
