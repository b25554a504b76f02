// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast stage (exp, sin, cos, tan, sinh, cosh, tanh, the inverse functions, abs, sqrt, arg,
// ln, log10) against GNU MPC at 53 bits (the exact path's definition; for ln, MPFR's log of the
// exact x^2 + y^2): every part it returns must be MPC's, bit for bit, on random arguments (fixed
// seed, printed) and on constructed hard cases; it must answer most ordinary arguments, decline
// outside its domain, and never change what applyFunction answers. Also the rounding test on
// intervals around a midpoint.

#include <gtest/gtest.h>
#include <mpc.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/functions/complex_functions.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/phase_coordinates.h"
#include "engine/functions/rounding_test.h"
#include "tests/functions/environment_count.h"

namespace quorvane {
namespace {

using enum ComplexFunction;

constexpr ComplexFunction kFastFunctions[] = {Exp,   Sin,  Cos,  Tan,  Sinh,  Cosh,
                                              Tanh,  Asin, Acos, Atan, Asinh, Acosh,
                                              Atanh, Abs,  Sqrt, Arg,  Ln,    Log10};

using MpcFunction = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);

int mpcAbs(mpc_ptr result, mpc_srcptr z, mpc_rnd_t) {
  mpfr_set_zero(mpc_imagref(result), 1);
  return mpc_abs(mpc_realref(result), z, MPFR_RNDN);
}

int mpcArg(mpc_ptr result, mpc_srcptr z, mpc_rnd_t) {
  mpfr_set_zero(mpc_imagref(result), 1);
  return mpc_arg(mpc_realref(result), z, MPFR_RNDN);
}

// ln z as log(x^2 + y^2)/2 + i atan2(y, x), the sum of squares exact at a precision that holds
// any two doubles' squares: mpc_log misrounds near the unit circle (complex_functions.cpp), and
// this is another formulation than the exact path's log1p.
int referenceLn(mpc_ptr result, mpc_srcptr z, mpc_rnd_t) {
  constexpr mpfr_prec_t kExactSquares = 4400;
  mpfr_t sum;
  mpfr_t square;
  mpfr_init2(sum, kExactSquares);
  mpfr_init2(square, kExactSquares);
  mpfr_sqr(sum, mpc_realref(z), MPFR_RNDN);
  mpfr_sqr(square, mpc_imagref(z), MPFR_RNDN);
  mpfr_add(sum, sum, square, MPFR_RNDN);
  const int re = mpfr_log(mpc_realref(result), sum, MPFR_RNDN);
  mpfr_div_2ui(mpc_realref(result), mpc_realref(result), 1, MPFR_RNDN);
  const int im = mpfr_atan2(mpc_imagref(result), mpc_imagref(z), mpc_realref(z), MPFR_RNDN);
  mpfr_clear(sum);
  mpfr_clear(square);
  return MPC_INEX(re, im);
}

struct Reference {
  const char* name;
  MpcFunction mpc;
};

Reference referenceOf(ComplexFunction f) {
  switch (f) {
    case Exp:
      return {"exp", mpc_exp};
    case Sin:
      return {"sin", mpc_sin};
    case Cos:
      return {"cos", mpc_cos};
    case Tan:
      return {"tan", mpc_tan};
    case Sinh:
      return {"sinh", mpc_sinh};
    case Cosh:
      return {"cosh", mpc_cosh};
    case Tanh:
      return {"tanh", mpc_tanh};
    case Sqrt:
      return {"sqrt", mpc_sqrt};
    case Arg:
      return {"arg", mpcArg};
    case Ln:
      return {"ln", referenceLn};
    case Log10:
      return {"log10", mpc_log10};
    case Asin:
      return {"asin", mpc_asin};
    case Acos:
      return {"acos", mpc_acos};
    case Atan:
      return {"atan", mpc_atan};
    case Asinh:
      return {"asinh", mpc_asinh};
    case Acosh:
      return {"acosh", mpc_acosh};
    case Atanh:
      return {"atanh", mpc_atanh};
    default:
      return {"abs", mpcAbs};
  }
}

const char* nameOf(ComplexFunction f) {
  return referenceOf(f).name;
}

// MPC's correctly rounded value, in MPFR's default exponent range: the fast stage's domains lie
// far inside the double range, where no subnormal rounding or overflow applies.
ComplexValue mpcValue(ComplexFunction f, ComplexValue z) {
  mpc_t argument;
  mpc_t result;
  mpc_init2(argument, 53);
  mpc_init2(result, 53);
  // The cuts' sides of complex_functions.h, whatever the sign of a zero part, as applyFunction
  // has them: sqrt's, arg's, ln's, log10's and acosh's from above; asin's, acos's and atanh's from
  // below right of 1 and from above left of -1; atan's and asinh's from the right above i and
  // from the left below -i.
  const bool fromAbove = f == Sqrt || f == Arg || f == Ln || f == Log10 || f == Acosh;
  const bool realCut = f == Asin || f == Acos || f == Atanh;
  const bool imaginaryCut = f == Atan || f == Asinh;
  if (fromAbove && z.im == 0.0) z.im = 0.0;
  if (realCut && z.im == 0.0) z.im = z.re > 0.0 ? -0.0 : 0.0;
  if (imaginaryCut && z.re == 0.0) z.re = z.im > 0.0 ? 0.0 : -0.0;
  mpc_set_d_d(argument, z.re, z.im, MPC_RNDNN);
  referenceOf(f).mpc(result, argument, MPC_RNDNN);
  const double re = mpfr_get_d(mpc_realref(result), MPFR_RNDN);
  const double im = mpfr_get_d(mpc_imagref(result), MPFR_RNDN);
  mpc_clear(argument);
  mpc_clear(result);
  return {re == 0.0 ? 0.0 : re, im == 0.0 ? 0.0 : im};
}

bool sameBits(ComplexValue a, ComplexValue b) {
  return std::bit_cast<std::uint64_t>(a.re) == std::bit_cast<std::uint64_t>(b.re) &&
         std::bit_cast<std::uint64_t>(a.im) == std::bit_cast<std::uint64_t>(b.im);
}

// The fast answer, which when present must be MPC's; returns whether there was one.
bool checkFast(ComplexFunction f, ComplexValue z) {
  const std::optional<ComplexValue> fast = fastComplexFunction(f, z);
  if (!fast) return false;
  const ComplexValue exact = mpcValue(f, z);
  EXPECT_TRUE(sameBits(*fast, exact))
      << nameOf(f) << "(" << z.re << (z.im < 0 ? "" : "+") << z.im << "i) gave " << fast->re << " "
      << fast->im << ", MPC " << exact.re << " " << exact.im << std::hexfloat << " at " << z.re
      << " " << z.im;
  return true;
}

// Arguments of every kind the stage meets: ordinary ones, magnitudes spread over many binades
// (the kernels' series and reductions), and points next to multiples of pi/2 and near the
// domains' edges.
ComplexValue randomArgument(std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> binade(-40, 9);
  switch (random() % 4) {
    case 0:
      return {20 * unit(random), 20 * unit(random)};
    case 1:
      return {std::ldexp(unit(random), binade(random)), std::ldexp(unit(random), binade(random))};
    case 2: {
      const double k = std::floor(200 * unit(random));
      const double nearMultiple = k * std::numbers::pi / 2;
      const double offset = std::ldexp(unit(random), -static_cast<int>(random() % 50));
      return {nearMultiple + offset, std::ldexp(unit(random), binade(random))};
    }
    default:
      return {500 * unit(random), 16000 * unit(random)};
  }
}

// The count a function and the seed: QUORVANE_FAST_CASES and QUORVANE_FAST_SEED for the long
// run (tests/functions/CMakeLists.txt), else a modest default.
// QUORVANE_FAST_FUNCTIONS, names separated by commas, limits the long run to those functions.
bool selected(ComplexFunction f) {
  const char* names = std::getenv("QUORVANE_FAST_FUNCTIONS");
  if (names == nullptr) return true;
  return (std::string(",") + names + ",").find(std::string(",") + nameOf(f) + ",") !=
         std::string::npos;
}

TEST(FastFunctions, RandomArgumentsGiveMpcsBitsAndMostAreAnswered) {
  const std::uint64_t seed = fromEnvironment("QUORVANE_FAST_SEED", 20270101);
  const std::uint64_t kCount = fromEnvironment("QUORVANE_FAST_CASES", 100000);
  std::printf("seed %llu, %llu arguments a function\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(kCount));
  std::mt19937_64 random(seed);
  for (const ComplexFunction f : kFastFunctions) {
    if (!selected(f)) continue;
    std::uint64_t answered = 0;
    std::uint64_t ordinaryDeclined = 0;
    for (std::uint64_t i = 0; i < kCount; ++i) {
      const ComplexValue z = randomArgument(random);
      const bool ordinary = std::fabs(z.re) <= 20 && std::fabs(z.im) <= 20 &&
                            std::fabs(z.re) >= 0.01 && std::fabs(z.im) >= 0.01;
      const bool fast = checkFast(f, z);
      answered += fast ? 1 : 0;
      ordinaryDeclined += ordinary && !fast ? 1 : 0;
    }
    std::printf("%s: %llu answered fast\n", nameOf(f), static_cast<unsigned long long>(answered));
    // A stage that declines more than a few ordinary arguments is broken, not careful.
    EXPECT_LT(ordinaryDeclined, kCount / 200) << nameOf(f);
  }
}

// arg, ln and log10 where their small results need relative bounds: angles down to a ratio of
// 2^-1000 on both sides of the positive real direction, and |z| within 2^-60 to 2^-7 of 1 (a
// point of the circle scaled by 1 + d, rounded), every one answered or left to the exact path
// with the reference's bits.
TEST(FastFunctions, RandomSmallLogarithmsAndAnglesGiveTheReferencesBits) {
  const std::uint64_t seed = fromEnvironment("QUORVANE_FAST_SEED", 20270101);
  const std::uint64_t kCount = fromEnvironment("QUORVANE_FAST_CASES", 100000);
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
  for (const ComplexFunction f : {Arg, Ln, Log10}) {
    std::uint64_t answered = 0;
    for (std::uint64_t i = 0; i < kCount; ++i) {
      ComplexValue z;
      if (random() % 2 == 0) {
        const double x =
            std::ldexp(1 + std::fabs(unit(random)), static_cast<int>(random() % 400) - 200);
        z = {x, x * std::ldexp(unit(random), -static_cast<int>(random() % 1000))};
      } else {
        const double t = angle(random);
        const double scale = 1 + std::ldexp(unit(random), -7 - static_cast<int>(random() % 54));
        z = {scale * std::cos(t), scale * std::sin(t)};
      }
      answered += checkFast(f, z) ? 1 : 0;
    }
    std::printf("%s: %llu answered fast\n", nameOf(f), static_cast<unsigned long long>(answered));
    EXPECT_GT(answered, kCount * 8 / 10) << nameOf(f);
  }
}

struct HardCase {
  const char* name;
  ComplexValue z;
};

TEST(FastFunctions, HardCasesGiveMpcsBits) {
  constexpr double kPi = std::numbers::pi;
  const double nearPiBelow = std::nextafter(kPi, 0.0);
  const std::vector<HardCase> cases = {
      {"PiOverTwo", {kPi / 2, 1}},
      {"Pi", {kPi, 0.5}},
      {"JustBelowPi", {nearPiBelow, -3}},
      {"ManyPi", {355, 2}},  // 355 is within 3e-5 of 113 pi
      {"LargeMultipleOfPi", {std::round(5000 / kPi) * kPi, 1e-3}},
      {"TinyImaginary", {1.25, 0x1p-40}},
      {"SeriesEdgeBelow", {0.75, std::nextafter(0x1p-8, 0.0)}},
      {"SeriesEdge", {0.75, 0x1p-8}},
      {"SmallestDomainArgument", {0x1p-300, 0x1p-300}},
      {"NearExpDomainEdge", {511.9999, 3}},
      {"ExpDomainEdge", {512, -2}},
      {"NearSinDomainEdge", {16383.75, 0.5}},
      {"UnitCircle", {std::cos(1.0), std::sin(1.0)}},
      {"PythagoreanTriple", {3, 4}},  // |z| = 5 exactly
      {"NegligiblePart", {1.5, 0x1p-460}},
      {"SqrtTinyImaginary", {-2, 0x1p-790}},
      {"SqrtNegativeZeroImaginary", {-4, -0.0}},
      {"PerfectSquare", {-3, 4}},  // sqrt(-3 + 4i) = 1 + 2i
      {"ModulusDomainEdge", {0x1p900, 0x1p899}},
      {"ArgDiagonal", {1.5, std::nextafter(1.5, 2.0)}},  // the table's last entry, atan 1
      {"ArgTableTie", {128, 1}},  // s/l = 1/128 exactly: rounds to the even entry 0
      {"ArgJustAboveTableTie", {128, std::nextafter(1.0, 2.0)}},
      {"ArgTableMidpoint", {64, 1.5}},  // s/l = 3/128: halfway between two entries
      {"ArgSmallestRatio", {-1, 0x1p-300}},
      {"ArgBelowSmallestRatio", {-1, 0x1p-301}},
      {"ArgLargeParts", {0x1p1000, -0x1p999}},
      {"ArgTinyParts", {-0x1p-1000, 0x1p-1000}},
      {"LnBandEdgeTie", {1, 0.0625}},  // |z|^2 = 1 + 2^-8: rounds to the declined entry
      {"LnJustOutsideBand", {1, std::nextafter(0.0625, 1.0)}},
      {"LnInsideBand", {-2.33307913782842e-06, -0.9999999999999865}},
      {"LnPowerOfTwo", {0x1p-600, 0}},                      // log|z| a multiple of ln 2
      {"LnExponentStep", {0x1.6a09e667f3bcdp-1, 0x1p-30}},  // |z|^2 near 1/2 from m's two sides
      // The logarithm's polynomial (Estrin's scheme) where its reduced argument is widest: |z|^2 =
      // sqrt 2 (m = sqrt(2)/2, 2^-7.5 from its entry), next to a tie between two entries
      // (m = 91.5/128), and m's top, just below sqrt 2.
      {"LnWidestReducedArgument", {1, std::sqrt(std::numbers::sqrt2 - 1)}},
      {"LnReducedTie", {std::sqrt(183.0 / 128), 0}},
      {"LnTopOfReduced", {std::nextafter(std::sqrt(std::numbers::sqrt2), 0.0), 0}},
      {"ExactZeroImaginary", {2.5, 0}},
      {"ExactZeroReal", {0, 2.5}},
      {"Zero", {0, 0}},
      {"NegativeZeros", {-0.0, -0.0}},
      // tan and tanh: next to their poles (the double nearest 29 pi/2 lies within 6e-19 of it),
      // where the denominator cos^2 + sinh^2 is tiny, and far from the real axis, where one part
      // is tiny beside the other; up to the domain's edge and beyond it.
      {"NearestPole", {0x1.6c6cbc45dc8dep+5, 0}},
      {"NearestPoleOffAxis", {0x1.6c6cbc45dc8dep+5, 0x1p-30}},
      {"PoleTwoUnitsAway", {std::nextafter(std::nextafter(kPi / 2, 4.0), 4.0), 0}},
      {"NearPoleCloseToAxis", {kPi / 2 + 1e-6, 1e-7}},
      {"NearLargePole", {0x1.5a4fbea3a16b6p+13, 1e-9}},
      {"FarFromAxis", {0.75, 40}},
      {"NearAZeroFarFromAxis", {kPi, 150}},
      {"TinyRealPartFarFromAxis", {1, 310}},  // 2^-894
      {"TinyRealPartBelowTheFastOnes", {2.25, 313}},
      {"BeyondTangentDomain", {2.25, 330}},
      {"JustBelowFlat", {-1, 399.5}},
      // atanh (and atan, with the parts exchanged): its poles and branch points +-1, the cuts
      // beyond them with both signs of zero, next to them, tiny and huge arguments, and results
      // near zero (x small beside a large y).
      {"BranchPoint", {1, 0}},
      {"BranchPointNegativeZero", {1, -0.0}},
      {"NextToBranchPoint", {1, 0x1p-30}},
      {"JustBeyondBranchPoint", {std::nextafter(1.0, 2.0), 0}},
      {"JustBeforeBranchPoint", {std::nextafter(1.0, 0.0), 0}},
      {"OnTheCut", {2, 0}},
      {"OnTheCutNegativeZero", {2, -0.0}},
      {"NextToTheCut", {2, 0x1p-40}},
      {"InsideTheSegment", {0.5, -0.0}},
      {"BesideTheUnitCircle", {0.6, 0.8}},  // (1 - x)^2 + y^2 = 2(1 - x): log's band
      {"TinyArgument", {0x1p-290, -0x1p-295}},
      {"SmallArgument", {1e-5, 2e-5}},
      {"NearZeroEdge", {0x1p-29, -0x1p-29}},
      {"JustBeyondNearZero", {std::nextafter(0x1p-29, 1.0), 0x1p-29}},
      {"SubnormalArgument", {0x1p-1074, -0x1p-1060}},
      {"NextToI", {0x1p-30, 1}},
      {"HugeArgument", {0x1p399, 0x1p398}},
      {"BeyondTheDomain", {0x1p401, 1}},
      {"SmallRealPartOfResult", {0x1p-200, 0x1p100}},
      {"ResultNearIOverTwo", {1e-6, 1e6}},
  };
  for (const HardCase& c : cases) {
    for (const ComplexFunction f : kFastFunctions) {
      SCOPED_TRACE(c.name);
      checkFast(f, c.z);
      checkFast(f, {c.z.im, c.z.re});
      checkFast(f, {-c.z.re, c.z.im});
    }
  }
}

// Next to the positive real direction arg is atan of a small ratio, answered relative to it down
// to a ratio of 2^-900 (ln's imaginary part too; log10's down to 2^-700): ratios on both sides
// of the table's first step (1/128, a tie at 2^-7 exactly), where the polynomial's terms stop
// mattering (2^-27, 2^-40), next to a midpoint (atan t just below t for t near 2^-25.7), and
// down to the domain's edge and beyond it, where the exact path answers.
TEST(FastFunctions, SmallAnglesAreAnsweredWithMpcsBits) {
  struct SmallAngle {
    ComplexValue z;
    bool argAnswered;
    bool lnAnswered;
  };
  const std::vector<SmallAngle> cases = {
      {{128, 1}, true, true},                         // s/l = 2^-7 exactly
      {{128, std::nextafter(1.0, 2.0)}, true, true},  // the table's first entry, atan 1/64
      {{1, std::nextafter(0x1p-7, 0.0)}, true, true},
      {{3, 0.01}, true, true},
      {{2, 0x1p-26}, true, true},
      {{1.5, std::nextafter(0x1p-40, 1.0)}, true, true},
      {{4, 0x1.3988e1408d30ep-24}, true, true},
      // atan(2^-53/(1 - 2^-53)) lies 2^-106 of it above a midpoint: left to the exact path.
      {{std::nextafter(1.0, 0.0), 0x1p-53}, false, false},
      {{0x1p1000, 0x1p500}, true, true},
      {{0x1p-100, 0x1p-999}, true, true},
      {{0x1p-200, 0x1p-1074}, true, true},  // a subnormal part, a ratio of 2^-874
      {{1.5, 0x1p-900}, true, true},        // the domain's edge (for the scaled smaller part)
      {{1.5, 0x1p-901}, false, false},
      {{3, 0x1p-1000}, false, false},
      {{1, 0x1p-1074}, false, false},
      {{-1, 0x1p-800}, true, false},  // next to pi (absolute bounds suffice); |z|^2 - 1 2^-1600
      {{0x1p-850, 3}, true, true},
  };
  for (const SmallAngle& c : cases) {
    for (const double sign : {1.0, -1.0}) {
      const ComplexValue z = {c.z.re, sign * c.z.im};
      EXPECT_EQ(checkFast(Arg, z), c.argAnswered) << std::hexfloat << z.re << " " << z.im;
      EXPECT_EQ(checkFast(Ln, z), c.lnAnswered) << std::hexfloat << z.re << " " << z.im;
      checkFast(Log10, z);
      for (const ComplexFunction f : {Arg, Ln, Log10}) {
        EXPECT_TRUE(sameBits(applyFunction(f, z), mpcValue(f, z)))
            << nameOf(f) << std::hexfloat << " " << z.re << " " << z.im;
      }
    }
  }
}

// Next to the unit circle ln's real part is log1p(x^2 + y^2 - 1)/2: exactly +0 on it (only at
// 1, i, -1, -i for doubles), and answered where |z| lies within 1e-15 of 1 and the sum cancels:
// the doubles nearest Pythagorean points (3/5, 4/5), (5/13, 12/13), (20/29, 21/29) and their
// neighbours, 1 - 2^-53 with y^2 cancelling its 2^-52, angles of the circle, and up to where
// x^2 + y^2 - 1 falls below 2^-900 (the exact path answers).
TEST(FastFunctions, NearTheUnitCircleLnIsAnsweredWithTheReferencesBits) {
  std::vector<ComplexValue> points = {{1, 0},
                                      {0, 1},
                                      {-1, 0},
                                      {0, -1},
                                      {1, 0x1p-27},
                                      {std::nextafter(1.0, 0.0), 0x1p-26},
                                      {std::nextafter(1.0, 0.0), std::nextafter(0x1p-26, 1.0)},
                                      {std::nextafter(1.0, 2.0), 0x1p-400},
                                      {1, 0x1p-450},
                                      {0.999, 0.0447102},
                                      {1.0075, 0.001}};
  for (const auto& [p, q, r] : {std::array{3.0, 4.0, 5.0}, {5, 12, 13}, {20, 21, 29}}) {
    for (int up = -1; up <= 1; ++up) {
      for (int right = -1; right <= 1; ++right) {
        const double x = p / r;
        const double y = q / r;
        points.push_back(
            {up == 0 ? x : std::nextafter(x, up), right == 0 ? y : std::nextafter(y, right)});
      }
    }
  }
  for (int k = 1; k < 64; ++k) points.push_back({std::cos(k * 0.1), std::sin(k * 0.1)});
  int answered = 0;
  for (const ComplexValue z : points) {
    answered += checkFast(Ln, z) ? 1 : 0;
    checkFast(Log10, z);
    for (const ComplexFunction f : {Ln, Log10}) {
      EXPECT_TRUE(sameBits(applyFunction(f, z), mpcValue(f, z)))
          << nameOf(f) << std::hexfloat << " " << z.re << " " << z.im;
    }
  }
  EXPECT_GE(answered, static_cast<int>(points.size()) - 2);
  for (const ComplexValue z : {ComplexValue{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
    const auto exact = fastComplexFunction(Ln, z);
    ASSERT_TRUE(exact);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(exact->re), 0u);  // +0
  }
}

TEST(FastFunctions, ExactCasesAreAnsweredExactly) {
  const auto one = fastComplexFunction(Exp, {0, 0});
  ASSERT_TRUE(one);
  EXPECT_TRUE(sameBits(*one, {1, 0}));
  const auto realSine = fastComplexFunction(Sin, {2.5, 0});
  ASSERT_TRUE(realSine);
  EXPECT_TRUE(sameBits(*realSine, mpcValue(Sin, {2.5, 0})));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(realSine->im), 0u);  // cos 2.5 sinh 0 is exactly +0
  // arg on the axes: 0 exactly, and pi, +-pi/2 rounded (the cut from above for -0).
  for (const ComplexValue z : {ComplexValue{2, 0}, {-2, 0}, {-2, -0.0}, {0, 3}, {0, -3}}) {
    const auto axis = fastComplexFunction(Arg, z);
    ASSERT_TRUE(axis) << z.re << " " << z.im;
    EXPECT_TRUE(sameBits(*axis, mpcValue(Arg, z))) << z.re << " " << z.im;
  }
  EXPECT_TRUE(sameBits(*fastComplexFunction(Arg, {-2, 0}), {std::numbers::pi, 0}));
  const auto imaginarySinh = fastComplexFunction(Sinh, {0, 2.5});
  ASSERT_TRUE(imaginarySinh);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(imaginarySinh->re), 0u);  // +0, not -0
}

// On the inverse functions' cuts, whatever the sign of the zero part, the fast stage answers with
// the side of complex_functions.h, as the exact path does: asin, acos and atanh from below right
// of 1 and from above left of -1, acosh from above, atan and asinh from the right above i and from
// the left below -i. The side shows in the sign of one part; a zero part is +0.
TEST(FastFunctions, InverseFunctionsTakeTheCutsSides) {
  struct CutCase {
    ComplexFunction f;
    ComplexValue z;  // its zero part is tried with both signs
    bool sideInRealPart;
    bool negative;  // the sign of that part
  };
  const std::vector<CutCase> cases = {
      {Asin, {3, 0}, false, true},    {Asin, {-2.5, 0}, false, false},
      {Acos, {3, 0}, false, false},   {Acos, {-2.5, 0}, false, true},
      {Atanh, {3, 0}, false, true},   {Atanh, {-2.5, 0}, false, false},
      {Acosh, {-3, 0}, false, false}, {Acosh, {0.5, 0}, false, false},
      {Atan, {0, 3}, true, false},    {Atan, {0, -2.5}, true, true},
      {Asinh, {0, 3}, true, false},   {Asinh, {0, -2.5}, true, true},
  };
  for (const CutCase& c : cases) {
    for (const double zero : {0.0, -0.0}) {
      const ComplexValue z =
          c.sideInRealPart ? ComplexValue{zero, c.z.im} : ComplexValue{c.z.re, zero};
      SCOPED_TRACE(testing::Message() << nameOf(c.f) << "(" << z.re << ", " << z.im << ")");
      const auto fast = fastComplexFunction(c.f, z);
      ASSERT_TRUE(fast);
      EXPECT_TRUE(sameBits(*fast, applyFunction(c.f, z)));
      EXPECT_TRUE(sameBits(*fast, mpcValue(c.f, z)));
      EXPECT_EQ(std::signbit(c.sideInRealPart ? fast->re : fast->im), c.negative);
    }
  }
  // Inside the cuts' gaps the part is 0, +0; the poles are errors, which only the exact path
  // raises.
  for (const ComplexFunction f : {Asin, Acos, Atanh}) {
    const auto inside = fastComplexFunction(f, {0.5, -0.0});
    ASSERT_TRUE(inside) << nameOf(f);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(inside->im), 0u) << nameOf(f);
  }
  for (const ComplexValue z : {ComplexValue{1, 0}, {-1, -0.0}}) {
    EXPECT_FALSE(fastComplexFunction(Atanh, z));
    EXPECT_FALSE(fastComplexFunction(Atan, {z.im, z.re}));
  }
}

// Within 2^-29 of 0 asin, asinh, atan and atanh round to their argument, subnormals too, the
// largest parts and powers of 2 (where the gap below is the smaller) included.
TEST(FastFunctions, OddInverseFunctionsAreTheIdentityNearZero) {
  const double edge = 0x1p-29;
  const double belowEdge = std::nextafter(edge, 0.0);
  for (const ComplexValue z : {ComplexValue{edge, -edge},
                               {-belowEdge, belowEdge},
                               {0x1p-40, -0.0},
                               {-0.0, 0x1p-30},
                               {0x1p-1074, -0x1.8p-1070},
                               {0x1.fffffffffffffp-31, 0x1p-31}}) {
    for (const ComplexFunction f : {Asin, Asinh, Atan, Atanh}) {
      const auto fast = fastComplexFunction(f, z);
      ASSERT_TRUE(fast) << nameOf(f) << " " << z.re << " " << z.im;
      EXPECT_TRUE(sameBits(*fast, {z.re + 0.0, z.im + 0.0})) << nameOf(f) << " " << z.re;
      EXPECT_TRUE(sameBits(*fast, applyFunction(f, z))) << nameOf(f) << " " << z.re;
    }
  }
  EXPECT_FALSE(fastComplexFunction(Atanh, {std::nextafter(0x1p-29, 1.0), 0x1p-301}));
}

TEST(FastFunctions, DeclinesOutsideItsDomain) {
  const std::vector<ComplexValue> outside = {{513, 1},      {1, 0x1p15},       {0x1p-320, 1},
                                             {1, 0x1p-320}, {std::nan(""), 1}, {-800, 1}};
  for (const ComplexValue z : outside) {
    // The hyperbolic factor's argument is re for exp, sinh, cosh and tanh, im for sin, cos, tan.
    for (const ComplexFunction f : {Exp, Sin, Cos, Tan, Sinh, Cosh, Tanh}) {
      const bool swapped = f == Sin || f == Cos || f == Tan;
      EXPECT_FALSE(fastComplexFunction(f, swapped ? ComplexValue{z.im, z.re} : z))
          << nameOf(f) << " " << z.re << " " << z.im;
    }
  }
  for (const ComplexValue z : {ComplexValue{0, 0},
                               {0x1p901, 1},
                               {0x1p-902, 0x1p-901},
                               {0x1p-901, 0},
                               {1, std::nan("")},
                               {std::nan(""), 1},
                               {1, std::numeric_limits<double>::infinity()}}) {
    EXPECT_FALSE(fastComplexFunction(Abs, z)) << z.re << " " << z.im;
    if (z.re != 0.0 || z.im != 0.0) {
      EXPECT_FALSE(fastComplexFunction(Sqrt, z)) << z.re << " " << z.im;
    }
  }
  // tan's and tanh's quotient needs its denominator cosh^2 below 2^995.
  EXPECT_FALSE(fastComplexFunction(Tan, {1, 330}));
  EXPECT_FALSE(fastComplexFunction(Tanh, {-330, 1}));
  // arg with ratios below the domain's 2^-900, out of range, or not finite.
  for (const ComplexValue z : {ComplexValue{1, 0x1p-901},
                               {-1, -0x1p-910},
                               {0x1p-100, 0x1p-1074},
                               {0x1p1001, 1},
                               {0x1p-1001, 0x1p-1001},
                               {std::nan(""), 1},
                               {-1, std::numeric_limits<double>::infinity()}}) {
    EXPECT_FALSE(fastComplexFunction(Arg, z)) << z.re << " " << z.im;
  }
  // ln and log10 where arg declines, out of range, or where |z|^2 - 1 is not 0 but below 2^-900.
  for (const ComplexValue z :
       {ComplexValue{5, 0x1p-905}, {0x1p1001, 1}, {1, 0x1p-460}, {-1, 0x1p-500}}) {
    EXPECT_FALSE(fastComplexFunction(Ln, z)) << z.re << " " << z.im;
    EXPECT_FALSE(fastComplexFunction(Log10, z)) << z.re << " " << z.im;
  }
  for (const ComplexValue z : {ComplexValue{0x1p401, 1},
                               {1, -0x1p401},
                               {0x1p-301, 1},
                               {1, 0x1p-301},
                               {std::nan(""), 1},
                               {1, std::numeric_limits<double>::infinity()}}) {
    for (const ComplexFunction f : {Asin, Acos, Atan, Asinh, Acosh, Atanh}) {
      EXPECT_FALSE(fastComplexFunction(f, z)) << nameOf(f) << " " << z.re << " " << z.im;
    }
  }
  EXPECT_FALSE(fastComplexFunction(Log10, {5, 0x1p-705}));  // the product's smallest factor
}

TEST(FastFunctions, OtherRoundingModesSendEverythingToTheExactPath) {
  const ComplexValue z = {1.5, -0.5};
  const ComplexValue before = applyFunction(Sin, z);
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  const bool declined = !fastComplexFunction(Sin, z);
  const ComplexValue upward = applyFunction(Sin, z);
  std::fesetround(FE_TONEAREST);
  EXPECT_TRUE(declined);
  EXPECT_TRUE(sameBits(before, upward));
  EXPECT_TRUE(fastComplexFunction(Sin, z));
}

TEST(FastFunctions, ApplyFunctionKeepsTheExactPathsBits) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    const ComplexValue z = randomArgument(random);
    for (const ComplexFunction f : kFastFunctions) {
      const ComplexValue exact = mpcValue(f, z);
      if (std::isinf(exact.re) || std::isinf(exact.im)) continue;  // EOverflow, tested elsewhere
      // A subnormal part (tan far from the real axis) is rounded twice by mpcValue, once by the
      // exact path; the fast stage declines it, and the mpmath tests hold the exact path to it.
      const auto subnormal = [](double part) {
        return part != 0.0 && std::fabs(part) < std::numeric_limits<double>::min();
      };
      if (subnormal(exact.re) || subnormal(exact.im)) continue;
      const ComplexValue answer = applyFunction(f, z);
      ASSERT_TRUE(sameBits(answer, exact))
          << nameOf(f) << " " << z.re << " " << z.im << std::hexfloat << ": " << answer.re << " "
          << answer.im << ", MPC " << exact.re << " " << exact.im;
    }
  }
}

// The portrait's colour numbers from hypot and atan2 must be those of the exact abs and arg
// wherever the tolerance decides them: on random values, on the diagonals (whose hue lies
// exactly on a step), at exact powers of 2 (a step of the brightness) and next to the cut.
TEST(PhaseCoordinates, FastOnesAreTheExactOnes) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<ComplexValue> values = {{1, 1},  {-3, 3},        {2, 0},        {0, -0.5},
                                      {-1, 0}, {-1, -0x1p-60}, {-1, 0x1p-60}, {0x1p-899, 1},
                                      {3, 4},  {0x1p-1074, 1}};
  // Parts within 2^10 of each other: a part far smaller than the other puts arg within the
  // tolerance of 0, of +-pi/2 (a step) or of +-pi (a step and the cut), where the exact path
  // rightly decides.
  for (int i = 0; i < 20000; ++i) {
    const int exponent = static_cast<int>(random() % 80) - 40;
    const int offset = static_cast<int>(random() % 21) - 10;
    values.push_back(
        {std::ldexp(unit(random), exponent), std::ldexp(unit(random), exponent + offset)});
  }
  int decided = 0;
  for (const ComplexValue f : values) {
    const std::optional<PhaseCoordinates> fast = fastPhaseCoordinates(f);
    if (!fast) continue;
    ++decided;
    EXPECT_EQ(*fast, exactPhaseCoordinates(f)) << f.re << " " << f.im;
  }
  EXPECT_GT(decided, 19900);
  EXPECT_FALSE(fastPhaseCoordinates({1, 1}));  // arg pi/4 lies on a step: the exact path decides
  for (const ComplexValue f :
       {ComplexValue{0, 0}, {std::nan(""), 1}, {1, std::nan("")}, {0x1p901, 1}, {0x1p-901, 0}}) {
    EXPECT_FALSE(fastPhaseCoordinates(f)) << f.re << " " << f.im;
  }
}

TEST(RoundingTest, DecidesOnlyWhenTheWholeIntervalRoundsAlike) {
  using kernels::DoubleDouble;
  const double half = 0x1p-53;  // half a unit in the last place of 1
  struct Case {
    DoubleDouble value;
    double error;
    std::optional<double> rounded;
  };
  const std::vector<Case> cases = {
      {{1, half / 2}, 0x1p-70, 1.0},                 // well below the midpoint
      {{1, half - 0x1p-70}, 0x1p-80, 1.0},           // just below it
      {{1, half + 0x1p-70}, 0x1p-80, 1 + 2 * half},  // just above it
      {{1, half - 0x1p-70}, 0x1p-69, std::nullopt},  // the interval holds the midpoint
      {{1, half}, 0, 1.0},                           // an exact tie: to even
      {{1 + 2 * half, half}, 0, 1 + 4 * half},       // an exact tie: to even, upwards
      {{0, 0}, 0, 0.0},
  };
  for (const Case& c : cases) {
    const std::optional<double> rounded = correctlyRounded(c.value, c.error);
    EXPECT_EQ(rounded.has_value(), c.rounded.has_value()) << c.value.lo << " " << c.error;
    if (rounded && c.rounded) {
      EXPECT_EQ(*rounded, *c.rounded) << c.value.lo;
    }
  }
}

}  // namespace
}  // namespace quorvane
