// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/trig_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors.h"

namespace quorvane {
namespace {

struct TrigCase {
  const char* re;
  const char* im;
  const char* text;
};

void expectForms(const std::vector<TrigCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(trigFormFromTexts(c.re, c.im, {}), c.text) << c.re << " " << c.im;
  }
}

TEST(TrigForm, TextsOfTheFirstNumber) {
  const std::vector<TrigCase> cases = {
      {"3", "4", "5(cos(0.927295218001612) + i*sin(0.927295218001612))"},
      {"1", "1", "1.4142135623731(cos(0.785398163397448) + i*sin(0.785398163397448))"},
      {"1", "0", "1(cos(0) + i*sin(0))"},
      // The squares stay in extended precision: in doubles they would underflow to 0 or overflow.
      {"1E-200", "1E-200",
       "1.41421356237309E-200(cos(0.785398163397448) + i*sin(0.785398163397448))"},
      {"1E200", "-1E200",
       "1.4142135623731E200(cos(-0.785398163397448) + i*sin(-0.785398163397448))"},
      // The quotient 10^600 exists only in extended precision; its angle is pi/2 to 17 digits.
      {"1E-300", "1E300", "1E300(cos(1.5707963267949) + i*sin(1.5707963267949))"},
      // The correctly rounded arc tangent. The x87 unit's FPATAN is one unit off in the 64th bit
      // here, which tips the store into the neighbouring double and changes the printed angle
      // (0.744712130382096, 1.21581492263107 and 1.01135200614798).
      {"6.9705421999138951E-6", "6.4252208107346637E-6",
       "9.48008022262883E-6(cos(0.744712130382095) + i*sin(0.744712130382095))"},
      {"0.018508381908048873", "0.049930352738396161",
       "0.053250355167218(cos(1.21581492263108) + i*sin(1.21581492263108))"},
      {"0.0019558276977932648", "0.0031234487011461555",
       "0.00368526712358099(cos(1.01135200614799) + i*sin(1.01135200614799))"},
  };
  expectForms(cases);
}

// Left of the imaginary axis the angle is turned by the extended pi towards the number's own
// half plane; a zero imaginary part of either sign counts as the upper one.
TEST(TrigForm, NegativeRealPartsGetTheirOwnAngle) {
  const std::vector<TrigCase> cases = {
      {"-1", "1", "1.4142135623731(cos(2.35619449019234) + i*sin(2.35619449019234))"},
      {"-1", "-1", "1.4142135623731(cos(-2.35619449019234) + i*sin(-2.35619449019234))"},
      {"-3", "-4", "5(cos(-2.21429743558818) + i*sin(-2.21429743558818))"},
      {"-3", "4", "5(cos(2.21429743558818) + i*sin(2.21429743558818))"},
      {"-1", "0", "1(cos(3.14159265358979) + i*sin(3.14159265358979))"},
      {"-1", "-0", "1(cos(3.14159265358979) + i*sin(3.14159265358979))"},
      {"-2", "0", "2(cos(3.14159265358979) + i*sin(3.14159265358979))"},
      // A tiny angle vanishes in the sum with pi; the negative real axis is never -pi.
      {"-1", "1E-300", "1(cos(3.14159265358979) + i*sin(3.14159265358979))"},
      {"-1", "-1E-300", "1(cos(-3.14159265358979) + i*sin(-3.14159265358979))"},
      // Next to the imaginary axis the arc tangent is near -pi/2, the sum near +pi/2.
      {"-1E-300", "1E300", "1E300(cos(1.5707963267949) + i*sin(1.5707963267949))"},
      {"-1E-300", "-1E300", "1E300(cos(-1.5707963267949) + i*sin(-1.5707963267949))"},
  };
  expectForms(cases);
}

// On the imaginary axis there is no quotient: a quarter turn by the sign of the imaginary part,
// or 0 at the origin.
TEST(TrigForm, ZeroRealPartsAreWrittenToo) {
  const std::vector<TrigCase> cases = {
      {"0", "5", "5(cos(1.5707963267949) + i*sin(1.5707963267949))"},
      {"0", "-5", "5(cos(-1.5707963267949) + i*sin(-1.5707963267949))"},
      {"-0", "3", "3(cos(1.5707963267949) + i*sin(1.5707963267949))"},
      {"0", "0", "0(cos(0) + i*sin(0))"},
      {"-0", "-0", "0(cos(0) + i*sin(0))"},
      // Stored into a double the real part underflows to zero.
      {"1E-400", "1", "1(cos(1.5707963267949) + i*sin(1.5707963267949))"},
  };
  expectForms(cases);
}

// The texts are read, and the form printed, with the format's separator.
TEST(TrigForm, TextsInTheGivenFormat) {
  const NumberFormat comma{','};
  EXPECT_EQ(trigFormFromTexts("0,6", "-0,8", comma),
            "1(cos(-0,927295218001612) + i*sin(-0,927295218001612))");
  EXPECT_EQ(trigFormFromTexts("0,1", "-2,5", comma), trigForm(0.1, -2.5, comma));
  EXPECT_THROW(trigFormFromTexts("0.6", "1", comma), EConvertError);
}

struct TrigErrorCase {
  const char* re;
  const char* im;
  const char* className;
  const char* message;
};

TEST(TrigForm, ErrorsInTheOrderOfTheSteps) {
  const std::vector<TrigErrorCase> cases = {
      {"abc", "1", "EConvertError", "'abc' is not a valid floating point value"},
      {"1", " 2x", "EConvertError", "' 2x' is not a valid floating point value"},
      // num1Re is converted and stored before num1Im is read.
      {"1E400", "abc", "EOverflow", "Floating point overflow"},
      {"abc", "1E400", "EConvertError", "'abc' is not a valid floating point value"},
      // Both operands fit a double but the modulus does not.
      {"1.5E308", "1.5E308", "EOverflow", "Floating point overflow"},
      {"-1E308", "1.7E308", "EOverflow", "Floating point overflow"},
      {"-1.5E308", "-1.5E308", "EOverflow", "Floating point overflow"},
  };
  for (const auto& c : cases) {
    try {
      trigFormFromTexts(c.re, c.im, {});
      ADD_FAILURE() << "no error for " << c.re << " " << c.im;
    } catch (const Exception& e) {
      EXPECT_EQ(e.className(), c.className) << c.re << " " << c.im;
      EXPECT_EQ(e.message(), c.message) << c.re << " " << c.im;
    }
  }
}

TEST(TrigForm, ModulusAtTheEdgeOfTheDoubleRange) {
  EXPECT_EQ(trigForm(0.0, 1.7e308, {}), "1.7E308(cos(1.5707963267949) + i*sin(1.5707963267949))");
  EXPECT_EQ(trigForm(-0.0, -1.7e308, {}),
            "1.7E308(cos(-1.5707963267949) + i*sin(-1.5707963267949))");
  // Next to the largest double a small imaginary part either rounds away in the modulus or
  // pushes it past the overflow threshold (the midpoint between the largest double and 2^1024).
  EXPECT_EQ(trigForm(1.7976931348623157e308, 1e300, {}),
            "1.79769313486232E308(cos(5.562684646268E-9) + i*sin(5.562684646268E-9))");
  EXPECT_THROW(trigForm(1.7976931348623157e308, 1e301, {}), EOverflow);
}

}  // namespace
}  // namespace quorvane
