// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The correctly rounded modulus (kernels/rounded_modulus_kernel.h) against MPFR's hypot at 53
// bits, and sqrt's parts from the shared reciprocal (kernels/complex_square_root_kernel.h) with
// the rounding test against MPC's sqrt at 53 bits: hard cases (exact squares, exact ties of
// hypot, their neighbours, ratios of the parts at the kernels' thresholds, the domains' edges),
// then random arguments, among them many next to a tie. Every value they give must be the
// reference's; the fast stage's abs and sqrt, which fall back to the older kernels, too.

#include <gtest/gtest.h>
#include <mpc.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "engine/functions/complex_functions.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/kernels/complex_square_root_kernel.h"
#include "engine/functions/kernels/rounded_modulus_kernel.h"
#include "engine/functions/rounding_test.h"
#include "tests/functions/environment_count.h"

namespace quorvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double referenceModulus(double x, double y) {
  mpfr_t a;
  mpfr_t b;
  mpfr_t r;
  mpfr_inits2(53, a, b, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, x, MPFR_RNDN);
  mpfr_set_d(b, y, MPFR_RNDN);
  mpfr_hypot(r, a, b, MPFR_RNDN);
  const double value = mpfr_get_d(r, MPFR_RNDN);
  mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
  return value;
}

ComplexValue referenceRoot(ComplexValue z) {
  mpc_t argument;
  mpc_t result;
  mpc_init2(argument, 53);
  mpc_init2(result, 53);
  mpc_set_d_d(argument, z.re, z.im == 0.0 ? 0.0 : z.im, MPC_RNDNN);  // the cut from above
  mpc_sqrt(result, argument, MPC_RNDNN);
  const double re = mpfr_get_d(mpc_realref(result), MPFR_RNDN);
  const double im = mpfr_get_d(mpc_imagref(result), MPFR_RNDN);
  mpc_clear(argument);
  mpc_clear(result);
  return {re, im};
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The kernel's modulus and the fast stage's abs, each MPFR's when given; whether the kernel
// answered.
bool checkModulus(double x, double y) {
  const double reference = referenceModulus(x, y);
  const auto fast = fastComplexFunction(ComplexFunction::Abs, {x, y});
  if (fast) {
    EXPECT_TRUE(sameBits(fast->re, reference) && sameBits(fast->im, 0.0))
        << std::hexfloat << "abs(" << x << ", " << y << ") gave " << fast->re << ", MPFR "
        << reference;
  }
  const auto kernel = kernels::roundedModulus(x, y);
  if (!kernel) return false;
  EXPECT_TRUE(sameBits(*kernel, reference)) << std::hexfloat << "roundedModulus(" << x << ", " << y
                                            << ") gave " << *kernel << ", MPFR " << reference;
  return true;
}

// sqrt's parts from the kernel, rounded as the fast stage rounds them (w + i v for x >= 0,
// v + i w for x < 0, the sign of y on the imaginary part), or nothing.
std::optional<ComplexValue> kernelRoot(ComplexValue z) {
  kernels::SquareRootParts parts;
  if (!kernels::squareRootParts(z.re, z.im, parts)) return std::nullopt;
  if (z.im != 0.0 && !(parts.quotient.hi >= 0x1p-900)) return std::nullopt;
  const auto w =
      correctlyRounded(parts.root, kernels::errorBound(kernels::kSquareRootPartError, parts.root));
  const auto v = correctlyRounded(
      parts.quotient, kernels::errorBound(kernels::kSquareRootQuotientPartError, parts.quotient));
  if (!w || !v) return std::nullopt;
  const double sign = z.im < 0.0 ? -1.0 : 1.0;
  if (z.re >= 0.0) return ComplexValue{*w, sign * *v};
  return ComplexValue{*v, sign * *w};
}

bool checkRoot(ComplexValue z) {
  const ComplexValue reference = referenceRoot(z);
  const auto same = [&](ComplexValue v) {
    return sameBits(v.re, reference.re) && sameBits(v.im, reference.im);
  };
  const auto fast = fastComplexFunction(ComplexFunction::Sqrt, z);
  if (fast) {
    EXPECT_TRUE(same(*fast)) << std::hexfloat << "sqrt(" << z.re << ", " << z.im << ") gave "
                             << fast->re << " " << fast->im << ", MPC " << reference.re << " "
                             << reference.im;
  }
  const auto kernel = kernelRoot(z);
  if (!kernel) return false;
  EXPECT_TRUE(same(*kernel)) << std::hexfloat << "squareRootParts(" << z.re << ", " << z.im
                             << ") gave " << kernel->re << " " << kernel->im << ", MPC "
                             << reference.re << " " << reference.im;
  return true;
}

// An exact tie of hypot: for m > n of opposite parity and k odd, the triple k (2mn, m^2 - n^2,
// m^2 + n^2), whose hypotenuse M = k (m^2 + n^2), odd in [2^53, 2^54), has 54 significant bits:
// M 2^p is the midpoint of two doubles while the legs are doubles (k (m^2 - n^2) < 2^53). Since
// m^2 + n^2 = 1 modulo 4, a primitive triple's tie (k = 1) always goes down to the even
// neighbour; k = 3 turns it up.
struct Tie {
  double x;
  double y;
  double below;  // the double below the midpoint
};

std::optional<Tie> tieOf(std::uint64_t k, std::uint64_t m, std::uint64_t n, int p) {
  if (m <= n || (m + n) % 2 == 0) return std::nullopt;
  const std::uint64_t sum = k * (m * m + n * n);
  const std::uint64_t difference = k * (m * m - n * n);
  if (sum < (std::uint64_t{1} << 53) || sum >= (std::uint64_t{1} << 54)) return std::nullopt;
  if (difference >= (std::uint64_t{1} << 53)) return std::nullopt;
  return Tie{std::ldexp(static_cast<double>(2 * k * m * n), p),
             std::ldexp(static_cast<double>(difference), p),
             std::ldexp(static_cast<double>(sum - 1), p)};
}

std::optional<Tie> randomTie(std::mt19937_64& random) {
  std::uniform_int_distribution<std::uint64_t> side(std::uint64_t{1} << 24,
                                                    (std::uint64_t{1} << 27) - 1);
  const std::uint64_t k = random() % 2 == 0 ? 1 : 3;
  const int p = -53 + static_cast<int>(random() % 1600) - 800;
  return tieOf(k, side(random), side(random), p);
}

// The random tests' generator and count: QUORVANE_FAST_SEED and QUORVANE_FAST_CASES for a long
// run, as for the other fast functions.
std::mt19937_64 seededRandom() {
  return std::mt19937_64(fromEnvironment("QUORVANE_FAST_SEED", 20270101));
}

std::uint64_t caseCount() {
  return fromEnvironment("QUORVANE_FAST_CASES", 100000);
}

TEST(RoundedModulus, HardCasesGiveMpfrsBits) {
  const double below2 = std::nextafter(2.0, 0.0);
  const struct {
    double x;
    double y;
  } cases[] = {
      {3, 4},
      {-3, 4},
      {4, -3},
      {5, 12},
      {0x1p700 * 3, 0x1p700 * 4},
      {0x1p-700 * 8, 0x1p-700 * 15},
      {1, 1},
      {below2, below2},
      {below2, 0x1p-26},
      {1, 0x1p-27},
      {1, std::nextafter(0x1p-27, 1.0)},
      {1, 0x1.6a09e667f3bccp-27},
      {1.5, 0x1p-600},
      {0x1p900, 0x1p-1074},
      {0x1p-900, 0x1p-1074},
      {0x1p900, 0x1p900},
      {0x1p-900, 0x1p-900},
      {1 + 0x1p-52, 0x1p-26},
      {1, 0x1p-26},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(checkModulus(c.x, c.y)) << std::hexfloat << c.x << " " << c.y;
  }
  // Outside the domain: left to the exact path (which gives the C library's inf and NaN cases).
  const double outside[][2] = {{std::nextafter(0x1p900, kInfinity), 1},
                               {std::nextafter(0x1p-900, 0.0), 0x1p-1000},
                               {0x1p-1074, 0x1p-1073},
                               {0, 0},
                               {kInfinity, 1},
                               {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& z : outside) EXPECT_FALSE(kernels::roundedModulus(z[0], z[1]));
}

// A tie is answered (exactly, on the midpoint's grid) and goes to the even neighbour, both ways
// round; its neighbours one unit away are MPFR's where answered.
TEST(RoundedModulus, ExactTiesGoToTheEvenNeighbour) {
  std::mt19937_64 random(34);
  int ties = 0;
  int roundedUp = 0;
  while (ties < 2000) {
    const auto tie = randomTie(random);
    if (!tie) continue;
    ++ties;
    EXPECT_TRUE(checkModulus(tie->x, tie->y)) << std::hexfloat << tie->x << " " << tie->y;
    EXPECT_TRUE(checkModulus(-tie->y, tie->x));
    roundedUp += referenceModulus(tie->x, tie->y) > tie->below ? 1 : 0;
    for (const double y : {std::nextafter(tie->y, 0.0), std::nextafter(tie->y, kInfinity)}) {
      checkModulus(tie->x, y);
    }
  }
  // Both directions of a tie occur among them (the even neighbour above or below).
  EXPECT_GT(roundedUp, 0);
  EXPECT_LT(roundedUp, ties);
}

TEST(RoundedModulus, RandomArgumentsGiveMpfrsBits) {
  const std::uint64_t count = caseCount();
  std::mt19937_64 random = seededRandom();
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  std::uint64_t answered = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const double x = std::ldexp(unit(random), static_cast<int>(random() % 1800) - 900);
    const double ratio = std::ldexp(unit(random), -static_cast<int>(random() % 80));
    const double y = (random() % 2 == 0 ? -1 : 1) * x * ratio;
    answered += checkModulus(random() % 2 == 0 ? x : -x, y) ? 1 : 0;
  }
  std::printf("abs: %llu of %llu answered by the kernel\n",
              static_cast<unsigned long long>(answered), static_cast<unsigned long long>(count));
  // An undecided residual is about one in 2^45: any visible share means a broken decision.
  EXPECT_GE(answered + count / 10000, count);
}

TEST(SquareRootParts, HardCasesGiveMpcsBits) {
  const ComplexValue cases[] = {{3, 4},
                                {-3, 4},
                                {-3, -4},
                                {5, -12},
                                {0, 2},
                                {0, -2},
                                {-4, 0},
                                {4, 0},
                                {-4, -0.0},
                                {2, 0},
                                {-0x1p-800, 1},
                                {-2, 0x1p-800},
                                {1e150, 1e-100},
                                {-1e150, 1e-100},
                                {0x1p899, -0x1p899},
                                {0x1p-900, 0},
                                {-0x1p-900, 0},
                                {1, 0x1p-26},
                                {-1, 0x1p-27},
                                {0x1p-899, 0x1p-800},
                                {0x1p601, 1e-3},
                                {-0x1p601, 3.0},
                                {1 + 0x1p-52, -1},
                                {0x1p-40, 1}};
  for (const ComplexValue& z : cases) {
    EXPECT_TRUE(checkRoot(z)) << std::hexfloat << z.re << " " << z.im;
  }
  // Exact squares, (a + bi)^2 scaled by a power of 4.
  for (const int k : {-400, -7, 0, 1, 300, 430}) {
    for (const auto& [a, b] : {std::pair{2.0, 1.0}, {1.0, 2.0}, {3.0, 2.0}, {12345.0, 678.0}}) {
      const double scale = std::ldexp(1.0, 2 * k);
      EXPECT_TRUE(checkRoot({(a * a - b * b) * scale, 2 * a * b * scale})) << k << " " << a;
      EXPECT_TRUE(checkRoot({(b * b - a * a) * scale, -2 * a * b * scale})) << k << " " << a;
    }
  }
  // Outside the domain: the imaginary part below 2^-800, the larger part beyond 2^900 or below
  // 2^-900, a quotient part below 2^-900.
  const ComplexValue outside[] = {{1, 0x1p-801},
                                  {std::nextafter(0x1p900, kInfinity), 1},
                                  {std::nextafter(0x1p-900, 0.0), 0},
                                  {0x1p890, 0x1p-790},
                                  {1e300, 1e-300},
                                  {kInfinity, 1}};
  for (const ComplexValue& z : outside) EXPECT_FALSE(kernelRoot(z)) << z.re << " " << z.im;
}

TEST(SquareRootParts, RandomArgumentsGiveMpcsBits) {
  const std::uint64_t count = caseCount();
  std::mt19937_64 random = seededRandom();
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  std::uint64_t answered = 0;
  std::uint64_t inDomain = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const double sign = random() % 2 == 0 ? -1 : 1;
    ComplexValue z;
    if (random() % 4 == 0) {  // next to the hypot ties, where |z| is a midpoint
      const auto tie = randomTie(random);
      if (!tie) continue;
      z = {sign * tie->x, std::nextafter(tie->y, random() % 2 == 0 ? 0.0 : kInfinity)};
    } else {
      const double x = std::ldexp(unit(random), static_cast<int>(random() % 1700) - 850);
      z = {sign * x, (random() % 2 == 0 ? -1 : 1) * x *
                         std::ldexp(unit(random), static_cast<int>(random() % 120) - 60)};
    }
    const double larger = std::max(std::fabs(z.re), std::fabs(z.im));
    const bool domain = larger <= 0x1p900 && larger >= 0x1p-900 && std::fabs(z.im) >= 0x1p-800;
    inDomain += domain ? 1 : 0;
    answered += checkRoot(z) ? 1 : 0;
  }
  std::printf("sqrt: %llu of %llu in the domain answered by the kernel\n",
              static_cast<unsigned long long>(answered), static_cast<unsigned long long>(inDomain));
  // The rounding test's interval is about 2^-97 wide: a few in 10^4 may fall next to a
  // midpoint, more means a broken bound or kernel.
  EXPECT_GE(answered + inDomain / 1000, inDomain);
}

}  // namespace
}  // namespace quorvane
