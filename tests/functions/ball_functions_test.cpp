// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The middle stage (Arb's balls) against the exact path, GNU MPC at 53 bits with the table's side
// of each cut (and for ln, MPFR's log1p formula): every value it returns must be the exact path's,
// bit for bit, on random arguments (fixed seed, printed) and on a table of hard cases; it must
// answer most ordinary arguments, decline where it says it does, and work on several threads.

#include "engine/functions/ball_functions.h"

#include <gtest/gtest.h>
#include <mpc.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "engine/errors.h"
#include "engine/functions/complex_functions.h"
#include "engine/functions/mpc_function.h"
#include "tests/functions/environment_count.h"
#include "tests/functions/random_arguments.h"

namespace quorvane {
namespace {

using enum ComplexFunction;

constexpr ComplexFunction kFunctions[] = {Sqrt, Exp,  Ln,   Log10, Sin,   Cos,   Tan,   Sinh, Cosh,
                                          Tanh, Asin, Acos, Atan,  Asinh, Acosh, Atanh, Abs,  Arg};

const char* nameOf(ComplexFunction f) {
  constexpr const char* kNames[] = {"sqrt", "exp",   "ln",    "log10", "sin",  "cos",
                                    "tan",  "sinh",  "cosh",  "tanh",  "asin", "acos",
                                    "atan", "asinh", "acosh", "atanh", "abs",  "arg"};
  return kNames[static_cast<int>(f)];
}

// A part of MPC's result as the double it rounds to: the middle stage answers only in the normal
// range, where MPFR's default exponent range rounds as the double's.
double partOf(mpfr_srcptr part) {
  const double x = mpfr_get_d(part, MPFR_RNDN);
  return x == 0.0 ? 0.0 : x;
}

// The exact path's value, or nothing at a pole.
std::optional<ComplexValue> exactValue(ComplexFunction f, ComplexValue z) {
  mpc_t result;
  mpc_init2(result, 53);
  std::optional<ComplexValue> value;
  if (f == Abs || f == Arg) {
    mpc_t argument;
    mpc_init2(argument, 53);
    mpc_set_d_d(argument, z.re, z.im == 0.0 ? 0.0 : z.im, MPC_RNDNN);  // arg's cut from above
    (f == Abs ? mpc_abs : mpc_arg)(mpc_realref(result), argument, MPFR_RNDN);
    value = ComplexValue{partOf(mpc_realref(result)), 0.0};
    mpc_clear(argument);
  } else {
    try {
      mpcFunctionValue(f, z, result);
      value = ComplexValue{partOf(mpc_realref(result)), partOf(mpc_imagref(result))};
    } catch (const EZeroDivide&) {
    }
  }
  mpc_clear(result);
  return value;
}

// complexPower's exact path after its zero base: the base's cut from above, mpc_pow_si for a
// small whole exponent.
ComplexValue exactPathPower(ComplexValue z, ComplexValue w, bool whole) {
  if (z.im == 0.0) z.im = 0.0;
  return whole ? exactWholePower(z, static_cast<long>(w.re)) : exactPower(z, w);
}

// The middle stage's answer, which when present must be the exact path's; whether there was one.
bool checkBall(ComplexFunction f, ComplexValue z) {
  const std::optional<ComplexValue> ball = ballComplexFunction(f, z);
  if (!ball) return false;
  const std::optional<ComplexValue> exact = exactValue(f, z);
  EXPECT_TRUE(exact && sameBits(*ball, *exact))
      << nameOf(f) << std::hexfloat << "(" << z.re << ", " << z.im << ") gave " << ball->re << " "
      << ball->im << ", MPC " << (exact ? exact->re : NAN) << " " << (exact ? exact->im : NAN);
  return true;
}

bool checkPower(ComplexValue z, ComplexValue w) {
  const bool whole = w.im == 0.0 && std::trunc(w.re) == w.re && std::fabs(w.re) <= 1024;
  const std::optional<ComplexValue> ball =
      whole ? ballWholePower(z, static_cast<long>(w.re)) : ballPower(z, w);
  if (!ball) return false;
  const ComplexValue exact = exactPathPower(z, w, whole);
  EXPECT_TRUE(sameBits(*ball, exact)) << powerMismatch(z, w, *ball, exact);
  return true;
}

bool isOrdinary(ComplexValue z) {
  const auto ordinary = [](double part) {
    return std::fabs(part) >= 0.01 && std::fabs(part) <= 20;
  };
  return ordinary(z.re) && ordinary(z.im);
}

TEST(BallFunctions, RandomArgumentsGiveTheExactPathsBitsAndMostAreAnswered) {
  const std::uint64_t seed = fromEnvironment("QUORVANE_BALL_SEED", 20270102);
  const std::uint64_t count = fromEnvironment("QUORVANE_BALL_CASES", 4000);
  std::printf("seed %llu, %llu arguments a function\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(count));
  std::mt19937_64 random(seed);
  for (const ComplexFunction f : kFunctions) {
    std::uint64_t answered = 0;
    std::uint64_t ordinary = 0;
    std::uint64_t ordinaryDeclined = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
      const ComplexValue z = randomArgument(random);
      const bool ball = checkBall(f, z);
      answered += ball ? 1 : 0;
      if (isOrdinary(z)) {
        ++ordinary;
        ordinaryDeclined += ball ? 0 : 1;
      }
    }
    std::printf("%s: %llu answered\n", nameOf(f), static_cast<unsigned long long>(answered));
    // 128 bits leave MPC about one ordinary argument in 2^60; many more is a broken stage.
    EXPECT_LE(ordinaryDeclined, ordinary / 500) << nameOf(f);
  }
}

TEST(BallFunctions, RandomPowersGiveTheExactPathsBitsAndMostAreAnswered) {
  const std::uint64_t count = fromEnvironment("QUORVANE_BALL_CASES", 4000);
  std::mt19937_64 random(fromEnvironment("QUORVANE_BALL_SEED", 20270102) + 1);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uint64_t ordinary = 0;
  std::uint64_t ordinaryDeclined = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const ComplexValue z = randomArgument(random);
    if (z.re == 0.0 && z.im == 0.0) continue;
    // A whole exponent, a real one, a complex one.
    const ComplexValue w = i % 3 == 0   ? ComplexValue{std::round(40 * unit(random)), 0}
                           : i % 3 == 1 ? ComplexValue{8 * unit(random), 0}
                                        : ComplexValue{4 * unit(random), 4 * unit(random)};
    const bool ball = checkPower(z, w);
    if (isOrdinary(z) && std::fabs(w.re) >= 0.01) {
      ++ordinary;
      ordinaryDeclined += ball ? 0 : 1;
    }
  }
  EXPECT_LE(ordinaryDeclined, ordinary / 500);
}

struct HardCase {
  const char* name;
  ComplexValue z;
};

TEST(BallFunctions, HardCasesGiveTheExactPathsBits) {
  constexpr double kPi = std::numbers::pi;
  const double belowOne = std::nextafter(1.0, 0.0);
  const double aboveOne = std::nextafter(1.0, 2.0);
  const std::vector<HardCase> cases = {
      {"BranchPoint", {1, 0}},
      {"BranchPointNegative", {-1, 0}},
      {"ImaginaryBranchPoint", {0, 1}},
      {"NextToBranchPoint", {aboveOne, 0x1p-52}},
      {"InsideNextToBranchPoint", {belowOne, 0}},
      {"NextToImaginaryBranchPoint", {0x1p-60, belowOne}},
      {"AboveTheCut", {-2, 0x1p-70}},
      {"BelowTheCut", {-2, -0x1p-70}},
      {"OnTheCutNegativeZero", {-2, -0.0}},
      {"NextToTheRightCut", {1.5, -0x1p-80}},
      {"NextToTheImaginaryCut", {-0x1p-80, 2}},
      {"OnTheImaginaryCut", {0, -2}},
      {"UnitCircle", {0.6, 0.8}},
      {"NearUnitCircle", {-2.33307913782842e-06, -0.9999999999999865}},
      {"NearPole", {kPi / 2, 0x1p-40}},
      {"NearZeroOfSine", {kPi, 0x1p-30}},
      {"NearOne", {aboveOne, 0}},
      {"Tiny", {0x1p-1000, -0x1p-1020}},
      {"TinyReal", {0x1p-600, 0}},
      {"Huge", {0x1p60, -0x1p59}},
      {"BeyondReach", {0x1p70, 1}},
      {"FarApartParts", {0x1.1d5b8f056a25p+87, 0x1.9b844c1bb7e7cp-148}},
      {"LargestParts", {0x1p1020, -0x1p1021}},
      {"HugeAndOne", {0x1p300, 1}},  // Arb's asinh gives an indeterminate ball: MPC answers
      {"ExpOverflowEdge", {709.78, 1}},
      {"ExpUnderflowEdge", {-708.5, 2}},
      {"SubnormalResult", {-745, 0.5}},
      {"PerfectSquare", {-3, 4}},
      {"Real", {2.5, 0}},
      {"Imaginary", {0, 2.5}},
  };
  for (const HardCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const ComplexFunction f : kFunctions) {
      checkBall(f, c.z);
      checkBall(f, {-c.z.re, c.z.im});
      checkBall(f, {c.z.im, c.z.re});
    }
    for (const ComplexValue w : std::vector<ComplexValue>{
             {2, 0}, {-3, 0}, {1024, 0}, {0.5, 0}, {1.0 / 3, 0}, {-2.5, 0}, {0.5, 1}, {0, 1}}) {
      if (c.z.re != 0.0 || c.z.im != 0.0) checkPower(c.z, w);
    }
  }
  // Negative bases with whole and fractional exponents: the cut from above.
  for (const double base : {-8.0, -2.0, -0.5, -1.0}) {
    for (const ComplexValue w :
         std::vector<ComplexValue>{{3, 0}, {-2, 0}, {1.0 / 3, 0}, {0.25, 0}, {0.5, -2}}) {
      checkPower({base, 0}, w);
      checkPower({base, -0.0}, w);
    }
  }
}

// Where the value is built in (the cuts from above) or exact in Arb, the stage answers, and right.
TEST(BallFunctions, AnswersExactAndCutValues) {
  struct Expected {
    ComplexFunction f;
    ComplexValue z;
  };
  for (const Expected& e : std::vector<Expected>{{Sqrt, {-4, 0}},
                                                 {Sqrt, {-4, -0.0}},
                                                 {Sqrt, {4, 0}},
                                                 {Ln, {-2, -0.0}},
                                                 {Log10, {-100, 0}},
                                                 {Arg, {-2, 0}},
                                                 {Ln, {1, 0}},
                                                 {Exp, {0, 0}},
                                                 {Sin, {2, 0}},
                                                 {Asin, {0.5, 0}},
                                                 {Atan, {0, 0.5}},
                                                 {Abs, {3, 4}},
                                                 // Parts between 2^1023 and the largest double.
                                                 {Exp, {709.7, 0.5}},
                                                 {Cosh, {-709.7, 0.25}},
                                                 // Small parts beside large intermediate values,
                                                 // answered by the second try.
                                                 {Ln, {-0x1.8e881c063583cp-52, -1}},
                                                 {Atan, {0x1.62107ddd1715cp+11, -0x1p-54}},
                                                 {Acos, {0x1.56e0bb043b82p+10, -0x1p-63}},
                                                 // Far beyond the periodic functions' reach.
                                                 {Arg, {0x1p87, 0x1p-148}},
                                                 {Ln, {-0x1p-173, -0x1p171}}}) {
    EXPECT_TRUE(checkBall(e.f, e.z)) << nameOf(e.f) << " " << e.z.re << " " << e.z.im;
  }
  EXPECT_TRUE(sameBits(*ballComplexFunction(Sqrt, {-4, -0.0}), {0, 2}));
  EXPECT_TRUE(sameBits(*ballComplexFunction(Arg, {-2, 0}), {std::numbers::pi, 0}));
  EXPECT_TRUE(sameBits(*ballComplexFunction(Sin, {2, 0}), {std::sin(2.0), 0}));
  // Arb takes a half-integer exponent of a positive base as a square root, exactly.
  EXPECT_TRUE(checkPower({4, 0}, {0.5, 0}));
  const auto squared = ballWholePower({1, 1}, 2);
  ASSERT_TRUE(squared);
  EXPECT_TRUE(sameBits(*squared, {0, 2}));  // exact in Arb, the zero part +0
  const auto cubeRoot = ballPower({-8, 0}, {1.0 / 3, 0});
  ASSERT_TRUE(cubeRoot);
  EXPECT_TRUE(sameBits(*cubeRoot, exactPathPower({-8, 0}, {1.0 / 3, 0}, false)));
  EXPECT_GT(cubeRoot->im, 0);  // from above: 1 + 1.73i, not 1 - 1.73i
}

// GNU MPC 1.3.1's asin, acos and acosh do not end (their precision grows until memory runs out)
// where x^2 - y^2 = 1 exactly, and asinh where y^2 - x^2 = 1: the middle stage answers there, so
// applyFunction does. The expected values are mpmath's, at 300 bits.
TEST(BallFunctions, AnswersWhereMpcDoesNotEnd) {
  struct Known {
    ComplexFunction f;
    ComplexValue z;
    ComplexValue value;
  };
  for (const Known& k :
       std::vector<Known>{{Asin, {1.25, 0.75}, {0x1.d2cf5c7c70f0cp-1, 0x1.081eb4b421591p+0}},
                          {Acos, {2.125, 1.875}, {0x1.821d0965ad9b7p-1, -0x1.bb7d2fe4dd78ep+0}},
                          {Acosh, {1.25, 0.75}, {0x1.081eb4b421591p+0, 0x1.51700e0c14b25p-1}},
                          {Asinh, {0.75, 1.25}, {0x1.081eb4b421591p+0, 0x1.d2cf5c7c70f0cp-1}}}) {
    const auto ball = ballComplexFunction(k.f, k.z);
    ASSERT_TRUE(ball) << nameOf(k.f);
    EXPECT_TRUE(sameBits(*ball, k.value))
        << nameOf(k.f) << std::hexfloat << " " << ball->re << " " << ball->im;
    EXPECT_TRUE(sameBits(applyFunction(k.f, k.z), k.value)) << nameOf(k.f);
  }
}

TEST(BallFunctions, DeclinesWhereItSays) {
  // Cuts whose side is left to MPC.
  EXPECT_FALSE(ballComplexFunction(Asin, {2, 0}));
  EXPECT_FALSE(ballComplexFunction(Acos, {-2, -0.0}));
  EXPECT_FALSE(ballComplexFunction(Atanh, {3, 0}));
  EXPECT_FALSE(ballComplexFunction(Acosh, {0.5, 0}));
  EXPECT_FALSE(ballComplexFunction(Atan, {0, 2}));
  EXPECT_FALSE(ballComplexFunction(Asinh, {-0.0, -2}));
  // Beyond 2^64, subnormal and overflowing parts.
  EXPECT_FALSE(ballComplexFunction(Sin, {0x1p65, 1}));
  EXPECT_FALSE(ballPower({2, 1}, {0x1p65, 0.5}));
  EXPECT_FALSE(ballComplexFunction(Sin, {0x1p-1030, 0}));
  EXPECT_FALSE(ballComplexFunction(Exp, {-740, 1}));
  EXPECT_FALSE(ballComplexFunction(Exp, {710, 1}));
  EXPECT_FALSE(ballComplexFunction(Exp, {std::log(0x1.fffffffffffffp1023) + 0x1p-40, 0}));
  EXPECT_FALSE(ballWholePower({2, 0}, 1024));  // 2^1024 overflows
  // A result with an exact part whose ball is not a point: exp(ln 4 / 2 + i pi / 2) = 2i, whose
  // real part's ball holds 0 and its neighbours. MPC decides.
  EXPECT_FALSE(ballPower({-4, 0}, {0.5, 0}));
  // Other rounding modes.
  ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
  const bool declined = !ballComplexFunction(Atan, {1, 1});
  std::fesetround(FE_TONEAREST);
  EXPECT_TRUE(declined);
}

// Each thread has its own Arb variables and caches, freed when it ends (the sanitize preset's
// leak check sees any that are not); the answers do not depend on the thread.
TEST(BallFunctions, AnswersAlikeOnSeveralThreads) {
  const std::vector<ComplexValue> arguments = {{0.5, 0.25}, {-1.5, 2}, {3, -0.75}, {1e-5, 7}};
  std::vector<ComplexValue> expected;
  for (const ComplexValue z : arguments) expected.push_back(*ballComplexFunction(Atanh, z));
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
          const auto ball = ballComplexFunction(Atanh, arguments[i]);
          if (!ball || !sameBits(*ball, expected[i])) ++mismatches[t];
        }
        ballPower(arguments[round % 4], {0.5, 1.5});
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace quorvane
