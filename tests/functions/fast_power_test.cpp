// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast stage of z^w (fast_power.h) against complexPower's exact path (GNU MPC's mpc_pow, the
// base's cut from above): every value it returns must be the exact path's, bit for bit, on
// random bases and exponents (fixed seed, printed) and on a table of hard cases; it must answer
// most ordinary powers and decline outside its domain.

#include "engine/functions/fast_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "engine/functions/complex_functions.h"
#include "engine/functions/mpc_function.h"
#include "tests/functions/environment_count.h"
#include "tests/functions/random_arguments.h"

namespace quorvane {
namespace {

// The fast answer for z^w, which when present must be the exact path's (both take a zero
// imaginary part of the base as +0); whether there was one.
bool checkFast(ComplexValue z, ComplexValue w) {
  const std::optional<ComplexValue> fast = fastPower(z, w);
  if (!fast) return false;
  const ComplexValue exact = exactPower(z, w);
  EXPECT_TRUE(sameBits(*fast, exact)) << powerMismatch(z, w, *fast, exact);
  return true;
}

// Bases: the middle stage's mix (random_arguments.h), and points next to the unit circle all
// round it, where ln z's real part is small.
ComplexValue randomBase(std::mt19937_64& random) {
  if (random() % 5 != 0) return randomArgument(random);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const double t = std::numbers::pi * unit(random);
  const double scale = 1 + std::ldexp(unit(random), -static_cast<int>(random() % 60));
  return {scale * std::cos(t), scale * std::sin(t)};
}

// Exponents: real and complex ones of ordinary size, small and large parts (the latter take
// w ln z to the exponential's and the sine's domain edges), and simple fractions.
ComplexValue randomExponent(std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  switch (random() % 5) {
    case 0:
      return {8 * unit(random), 0};
    case 1:
      return {2 * unit(random), 2 * unit(random)};
    case 2:
      return {std::ldexp(unit(random), -static_cast<int>(random() % 40)),
              std::ldexp(unit(random), -static_cast<int>(random() % 40))};
    case 3:
      return {300 * unit(random), 300 * unit(random)};
    default:
      return {static_cast<double>(random() % 9) / static_cast<double>(1 + random() % 8) - 4,
              random() % 2 ? 0.0 : 0.5 * static_cast<double>(random() % 5)};
  }
}

TEST(FastPower, RandomPowersGiveTheExactPathsBitsAndMostAreAnswered) {
  const std::uint64_t seed = fromEnvironment("QUORVANE_FAST_SEED", 20270103);
  const std::uint64_t count = fromEnvironment("QUORVANE_FAST_CASES", 100000);
  std::printf("seed %llu, %llu powers\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(count));
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uint64_t answered = 0;
  std::uint64_t ordinary = 0;
  std::uint64_t ordinaryDeclined = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const ComplexValue z = randomBase(random);
    const ComplexValue w = randomExponent(random);
    const bool fast = checkFast(z, w);
    answered += fast ? 1 : 0;
    // The benchmark's kind: both parts of the base in +-4 and of the exponent in +-2, away from
    // 0 and from the axes.
    if (i % 8 == 0) {
      const ComplexValue b = {4 * unit(random), 4 * unit(random)};
      const ComplexValue e = {2 * unit(random), 2 * unit(random)};
      const bool away = std::fabs(b.re) >= 0.01 && std::fabs(b.im) >= 0.01 &&
                        std::fabs(e.re) >= 0.01 && std::fabs(e.im) >= 0.01;
      const bool ordinaryFast = checkFast(b, e);
      ordinary += away ? 1 : 0;
      ordinaryDeclined += away && !ordinaryFast ? 1 : 0;
    }
  }
  std::printf("%llu of %llu answered fast; %llu of %llu ordinary declined\n",
              static_cast<unsigned long long>(answered), static_cast<unsigned long long>(count),
              static_cast<unsigned long long>(ordinaryDeclined),
              static_cast<unsigned long long>(ordinary));
  // The errors of ln z (2^-65 of each part) grow with |w ln z|: about two in a hundred of the
  // ordinary powers round too close to call. Many more is a broken stage, not a careful one.
  EXPECT_LT(ordinaryDeclined, ordinary / 20);
}

struct HardCase {
  const char* name;
  ComplexValue z;
  ComplexValue w;
};

TEST(FastPower, HardCasesGiveTheExactPathsBits) {
  const double e = std::numbers::e;
  const double belowOne = std::nextafter(1.0, 0.0);
  const double aboveOne = std::nextafter(1.0, 2.0);
  const std::vector<HardCase> cases = {
      {"UnitCircle", {0.6, 0.8}, {0.5, 0.25}},
      {"NearUnitCircle", {-2.33307913782842e-06, -0.9999999999999865}, {0.3, 1.1}},
      {"JustInsideTheCircle", {belowOne, 0x1p-30}, {3.5, -2}},
      {"JustOutsideTheCircle", {aboveOne, 0}, {0.5, 0}},
      {"AboveTheCut", {-2, 0x1p-70}, {0.5, 0.5}},
      {"BelowTheCut", {-2, -0x1p-70}, {0.5, 0.5}},
      {"OnTheCut", {-2, 0}, {0.3, 1.1}},
      {"OnTheCutNegativeZero", {-2, -0.0}, {0.3, 1.1}},
      {"NegativeBaseRealExponent", {-8, 0}, {1.0 / 3, 0}},
      {"NextToTheImaginaryAxis", {-0x1p-80, 2}, {1.5, -0.5}},
      // w ln z next to multiples of pi/2: cos or sin of Im u next to 0.
      {"QuarterTurn", {-1, 0}, {0.5, 0}},
      {"QuarterTurnOff", {-1, 0}, {0.5 + 0x1p-40, 0}},
      {"HalfTurn", {0, 1}, {2 + 0x1p-30, 0x1p-60}},
      {"ManyTurns", {-1, 0}, {4000.5, 0}},
      // e^(Re u) next to the exponential's domain edges.
      {"LargeGrowth", {e, 0}, {511.5, 0.25}},
      {"BeyondTheGrowthDomain", {e, 0}, {512.5, 0.25}},
      {"SmallGrowth", {e, 0}, {-511.5, 0.25}},
      {"Overflow", {2, 0}, {1023.5, 0}},
      {"Underflow", {2, 0}, {-1074.5, 0}},
      {"SubnormalResult", {0.5, 0}, {1050.5, 0}},
      // Exact values, and values next to 1.
      {"SquareRootOfFour", {4, 0}, {0.5, 0}},
      {"CubeRootOfEight", {8, 0}, {1.0 / 3, 0}},
      {"FourthRootOfSixteen", {16, 0}, {0.25, 0}},
      {"ITotheI", {0, 1}, {0, 1}},
      {"SquareRootOfMinusOne", {-1, 0}, {0.5, 0}},
      {"OneToAnything", {1, 0}, {0.3, 1.1}},
      {"TinyExponent", {3, 4}, {0x1p-200, -0x1p-250}},
      {"TinyBase", {0x1p-1000, 0x1p-1020}, {0.25, 0.1}},
      // A subnormal imaginary part beside a large real one: arg z is below the subnormals, but
      // e^(Re u) brings the result's imaginary part back into the normal range.
      {"SubnormalBesideLarge", {0x1.f23a928fc58p+16, 0x0.000000000004p-1022}, {10.5, 0}},
      {"HugeBase", {0x1p900, -0x1p899}, {0.5, -0.01}},
  };
  for (const HardCase& c : cases) {
    SCOPED_TRACE(c.name);
    checkFast(c.z, c.w);
    checkFast({c.z.im, c.z.re}, c.w);
    checkFast(c.z, {c.w.re, -c.w.im});
    checkFast({c.z.re, -c.z.im}, {-c.w.re, c.w.im});
  }
  // Exact and ordinary results the stage answers, not only checks.
  for (const HardCase& c : std::vector<HardCase>{{"SquareRootOfFour", {4, 0}, {0.5, 0}},
                                                 {"ITotheI", {0, 1}, {0, 1}},
                                                 {"OneToAnything", {1, 0}, {0.3, 1.1}},
                                                 {"Portrait", {1.5, -0.5}, {0.3, 1.1}},
                                                 {"OnTheCut", {-2, 0}, {0.3, 1.1}}}) {
    EXPECT_TRUE(checkFast(c.z, c.w)) << c.name;
  }
  EXPECT_TRUE(sameBits(*fastPower({4, 0}, {0.5, 0}), {2, 0}));
  EXPECT_TRUE(sameBits(*fastPower({0, 1}, {0, 1}), {0x1.a9bcc46f767dfp-3, 0}));  // e^(-pi/2)
}

// Where the domain ends the stage declines, and the later stages answer.
TEST(FastPower, DeclinesOutsideItsDomain) {
  const double e = std::numbers::e;
  for (const HardCase& c : std::vector<HardCase>{
           {"ZeroBase", {0, 0}, {0.5, 1}},
           {"WholeExponent", {1.5, 0.5}, {3, 0}},
           {"LargeWholeExponent", {0.6, 0.8}, {2000, 0}},
           {"HugeExponentPart", {1, 0x1p-20}, {0.5, 0x1p21}},
           {"TinyExponentPart", {1.5, 0.5}, {0.5, 0x1p-310}},
           {"GrowthBeyond512", {e, 0}, {512.5, 0.25}},
           {"HugeImaginaryExponent", {-1, 0}, {6000.5, 0}},  // Im u = 6000.5 pi > 2^14
           {"ExactZeroPart", {-1, 0}, {0.5, 0}},             // i, whose real part is 0
           {"BaseBeyondTheKernels", {0x1p1010, 1}, {0.5, 0.5}},
       }) {
    EXPECT_FALSE(fastPower(c.z, c.w)) << c.name;
    EXPECT_NO_THROW(complexPower(c.z, c.w)) << c.name;
  }
}

}  // namespace
}  // namespace quorvane
