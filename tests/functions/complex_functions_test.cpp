// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions' promises that the reference check against mpmath cannot see: the side a point
// on a cut takes whatever the sign of its zero part, the errors, the sign of zero parts, and
// MPFR's state left as it was for the extended arithmetic.

#include "engine/functions/complex_functions.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"

namespace quorvane {
namespace {

using enum ComplexFunction;

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2;  // exact: a power of two apart
// acosh(2), asinh(2) and atanh(1/2) = ln(3)/2, rounded to double.
constexpr double kAcosh2 = 1.3169578969248168;
constexpr double kAtanhHalf = 0.5493061443340549;

struct CutCase {
  const char* name;
  ComplexFunction function;
  double re;
  double im;  // with its zero part given as +0: the case runs with -0 too
  ComplexValue value;
};

TEST(ComplexFunctions, PointsOnCutsTakeTheTablesSide) {
  const std::vector<CutCase> cases = {
      {"SqrtFromAbove", Sqrt, -4, 0, {0, 2}},
      {"LnFromAbove", Ln, -1, 0, {0, kPi}},
      {"ArgFromAbove", Arg, -1, 0, {kPi, 0}},
      {"AsinLeftFromAbove", Asin, -2, 0, {-kHalfPi, kAcosh2}},
      {"AsinRightFromBelow", Asin, 2, 0, {kHalfPi, -kAcosh2}},
      {"AcosLeftFromAbove", Acos, -2, 0, {kPi, -kAcosh2}},
      {"AcosRightFromBelow", Acos, 2, 0, {0, kAcosh2}},
      {"AtanhLeftFromAbove", Atanh, -2, 0, {-kAtanhHalf, kHalfPi}},
      {"AtanhRightFromBelow", Atanh, 2, 0, {kAtanhHalf, -kHalfPi}},
      {"AcoshFromAbove", Acosh, 0.5, 0, {0, 1.0471975511965979}},
      {"AcoshLeftOfMinusOne", Acosh, -2, 0, {kAcosh2, kPi}},
      {"AtanUpperFromTheRight", Atan, 0, 2, {kHalfPi, kAtanhHalf}},
      {"AtanLowerFromTheLeft", Atan, 0, -2, {-kHalfPi, -kAtanhHalf}},
      {"AsinhUpperFromTheRight", Asinh, 0, 2, {kAcosh2, kHalfPi}},
      {"AsinhLowerFromTheLeft", Asinh, 0, -2, {-kAcosh2, -kHalfPi}},
  };
  for (const CutCase& c : cases) {
    const bool zeroIm = c.im == 0;
    for (const double zero : {0.0, -0.0}) {
      const ComplexValue z = zeroIm ? ComplexValue{c.re, zero} : ComplexValue{zero, c.im};
      const ComplexValue value = applyFunction(c.function, z);
      EXPECT_EQ(value.re, c.value.re) << c.name << " zero " << zero;
      EXPECT_EQ(value.im, c.value.im) << c.name << " zero " << zero;
    }
  }
  // The base of a power takes its cut from above as well: (-8)^(1/2) = sqrt(8) i.
  const ComplexValue root = complexPower({-8, -0.0}, {0.5, 0});
  EXPECT_EQ(root.im, 2.8284271247461903);
}

// Points near the unit circle where GNU MPC 1.3.1's mpc_log is one unit off in the real part;
// the values are mpmath's at 3000 bits, rounded to the nearest double.
TEST(ComplexFunctions, LnIsCorrectlyRoundedNearTheUnitCircle) {
  struct LnCase {
    ComplexValue z;
    ComplexValue value;
  };
  const std::vector<LnCase> cases = {
      {{-0x1.3923fd1fdffe6p-19, -0x1.fffffffffff86p-1},
       {0x1.7d2106071e4c8p-39, -0x1.921fdc68c2758p+0}},
      {{-0x1.fff9ec52e6a75p-1, -0x1.2efc67742d9a8p-7},
       {-0x1.e5081b822be5fp-19, -0x1.90f0b77a1858fp+1}},
      {{0x1.c1bca2c9294d9p-1, 0x1.e96930de8b637p-2},
       {-0x1.419e1a24b7f70p-40, 0x1.fe448e95e4f90p-2}},
  };
  for (const LnCase& c : cases) {
    const ComplexValue value = applyFunction(Ln, c.z);
    EXPECT_EQ(value.re, c.value.re) << c.z.re << " " << c.z.im;
    EXPECT_EQ(value.im, c.value.im) << c.z.re << " " << c.z.im;
  }
}

TEST(ComplexFunctions, Errors) {
  struct ErrorCase {
    const char* name;
    ComplexFunction function;
    ComplexValue z;
    std::string className;
  };
  const std::vector<ErrorCase> cases = {
      {"LnPole", Ln, {0, 0}, "EZeroDivide"},
      {"Log10PoleNegativeZero", Log10, {-0.0, -0.0}, "EZeroDivide"},
      {"AtanhPoleAtOne", Atanh, {1, 0}, "EZeroDivide"},
      {"AtanhPoleAtMinusOne", Atanh, {-1, -0.0}, "EZeroDivide"},
      {"AtanPoleAtI", Atan, {0, 1}, "EZeroDivide"},
      {"AtanPoleAtMinusI", Atan, {-0.0, -1}, "EZeroDivide"},
      {"ExpOverflows", Exp, {710, 0}, "EOverflow"},
      {"CoshOverflowsInOnePart", Cosh, {711, 1}, "EOverflow"},
      {"AbsOverflows", Abs, {1.5e308, 1.5e308}, "EOverflow"},
      {"SinhOfHugeImaginary", Sin, {0, 1e308}, "EOverflow"},
  };
  for (const ErrorCase& c : cases) {
    try {
      applyFunction(c.function, c.z);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Exception& error) {
      EXPECT_EQ(error.className(), c.className) << c.name;
    }
  }
  EXPECT_THROW(complexPower({0, 0}, {-1, 0}), EZeroDivide);
  EXPECT_THROW(complexPower({0, 0}, {0, 2}), EZeroDivide);  // Re w = 0, w != 0
  EXPECT_THROW(complexPower({10, 0}, {400, 0}), EOverflow);
}

TEST(ComplexFunctions, PowerAtZero) {
  EXPECT_EQ(complexPower({0, 0}, {0, 0}).re, 1.0);
  EXPECT_EQ(complexPower({-0.0, 0}, {-0.0, -0.0}).re, 1.0);
  const ComplexValue zero = complexPower({0, 0}, {1e-300, -5});
  EXPECT_EQ(zero.re, 0.0);
  EXPECT_EQ(zero.im, 0.0);
}

std::uint64_t bits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

// Results below the normal range are rounded once on the subnormal grid, and one beyond half the
// smallest subnormal is a zero, quietly.
TEST(ComplexFunctions, GradualUnderflow) {
  EXPECT_EQ(applyFunction(Exp, {-745, 0}).re, 4.9406564584124654e-324);  // 2^-1074
  EXPECT_EQ(applyFunction(Exp, {-746, 0}).re, 0.0);
  EXPECT_EQ(applyFunction(Exp, {-744.5, 0}).re, 4.9406564584124654e-324);
  // exp(-709.5) = 7.38014831401258E-309, a subnormal of 51 significant bits (mpmath's bits).
  EXPECT_EQ(bits(applyFunction(Exp, {-709.5, 0}).re), 0x00054e90c99fb878u);
  // sinh(x) = x + x^3/6 + ... for the smallest subnormal: x itself.
  EXPECT_EQ(applyFunction(Sinh, {-4.9406564584124654e-324, 0}).re, -4.9406564584124654e-324);
}

// Every zero part of a result is +0, whatever the signs of the argument's parts.
TEST(ComplexFunctions, ZeroPartsArePositive) {
  for (const ComplexFunction f : {Sin, Tanh, Atan, Sqrt, Conj, Re, Im, Abs, Arg}) {
    const ComplexValue value = applyFunction(f, {-0.0, -0.0});
    EXPECT_EQ(bits(value.re), 0u) << static_cast<int>(f);
    EXPECT_EQ(bits(value.im), 0u) << static_cast<int>(f);
  }
  EXPECT_EQ(bits(applyFunction(Sin, {-2, -0.0}).im), 0u);
}

// The extended arithmetic borrows MPFR's exponent range per operation as the functions do; each
// must find it as the program left it, and the functions give the same after extended steps.
TEST(ComplexFunctions, MpfrStateIsLeftAsItWas) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(-5000);
  mpfr_set_emax(5000);
  mpfr_clear_flags();
  mpfr_set_underflow();
  const ComplexValue before = applyFunction(Exp, {-740, 1});
  EXPECT_THROW(applyFunction(Exp, {1000, 0}), EOverflow);
  EXPECT_EQ(mpfr_get_emin(), -5000);
  EXPECT_EQ(mpfr_get_emax(), 5000);
  EXPECT_TRUE(mpfr_underflow_p());
  EXPECT_FALSE(mpfr_overflow_p());
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  x87_emulation::store(x87_emulation::divide(x87_emulation::load(1), x87_emulation::load(3)));
  const ComplexValue after = applyFunction(Exp, {-740, 1});
  EXPECT_EQ(bits(before.re), bits(after.re));
  EXPECT_EQ(bits(before.im), bits(after.im));
}

}  // namespace
}  // namespace quorvane
