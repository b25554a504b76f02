// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log1p kernel against MPFR's log1p at 300 bits: within its proven relative error on random
// double-doubles over every binade of its domain and on its paths' edges, exact at 0, u itself
// for tiny u, and nothing outside the domain.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "engine/functions/kernels/log_one_plus_kernel.h"

namespace quorvane::kernels {
namespace {

// |value - log1p(u)| / |log1p(u)| for the exact u = u.hi + u.lo, as a double.
double relativeError(DoubleDouble u, DoubleDouble value) {
  mpfr_t exact;
  mpfr_t computed;
  mpfr_inits2(2200, exact, computed, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(exact, u.hi, MPFR_RNDN);
  mpfr_add_d(exact, exact, u.lo, MPFR_RNDN);  // exact at 2200 bits
  mpfr_prec_round(exact, 300, MPFR_RNDN);
  mpfr_log1p(exact, exact, MPFR_RNDN);
  mpfr_set_d(computed, value.hi, MPFR_RNDN);
  mpfr_add_d(computed, computed, value.lo, MPFR_RNDN);
  mpfr_sub(computed, computed, exact, MPFR_RNDN);
  mpfr_div(computed, computed, exact, MPFR_RNDN);
  const double error = std::fabs(mpfr_get_d(computed, MPFR_RNDN));
  mpfr_clears(exact, computed, static_cast<mpfr_ptr>(nullptr));
  return error;
}

// A normalized double-double near hi: lo a random fraction of half its last place.
DoubleDouble nearby(double hi, double fraction) {
  const double ulp = std::nextafter(std::fabs(hi), INFINITY) - std::fabs(hi);
  return {hi, 0.5 * ulp * fraction};
}

// Returns the worst relative error seen; fails on a decline or an error beyond the bound.
double checkAll(const std::vector<DoubleDouble>& arguments) {
  double worst = 0.0;
  for (const DoubleDouble u : arguments) {
    const std::optional<DoubleDouble> value = logOnePlus(u);
    if (!value) {
      ADD_FAILURE() << std::hexfloat << "declined " << u.hi << " + " << u.lo;
      continue;
    }
    if (u.hi == 0.0) {
      EXPECT_EQ(value->hi, 0.0);
      continue;
    }
    const double error = relativeError(u, *value);
    EXPECT_LE(error, kLogOnePlusRelativeError) << std::hexfloat << u.hi << " + " << u.lo;
    worst = std::max(worst, error);
  }
  return worst;
}

TEST(LogOnePlus, WithinItsBoundOverTheWholeDomain) {
  std::mt19937_64 random(34);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<DoubleDouble> arguments;
  for (int i = 0; i < 200000; ++i) {
    const int binade = -static_cast<int>(random() % 80) - 1;  // tiny, polynomial and table
    const double hi = std::ldexp(unit(random), binade);
    arguments.push_back(nearby(hi, unit(random)));
  }
  const double worst = checkAll(arguments);
  std::printf("worst relative error 2^%.1f\n", std::log2(worst));
}

TEST(LogOnePlus, EdgesOfItsPaths) {
  const double sqrtHalf = 0x1.6a09e667f3bcdp-1;  // 1 + u crosses sqrt(2)/2: the exponent steps
  const std::vector<double> edges = {0x1p-70,   0x1.7p-8,  0x1p-8,   0.5,      sqrtHalf - 1,
                                     0x1p-1074, 0x1p-1022, 0x1p-600, 0x1p-484, 0.25};
  std::vector<DoubleDouble> arguments;
  for (const double edge : edges) {
    for (const double sign : {1.0, -1.0}) {
      for (const double hi :
           {sign * edge, std::nextafter(sign * edge, 0.0), std::nextafter(sign * edge, sign)}) {
        if (std::fabs(hi) > kLogOnePlusMaxMagnitude) continue;
        for (const double fraction : {0.0, 1.0, -1.0, 0.3})
          arguments.push_back(nearby(hi, fraction));
      }
    }
  }
  checkAll(arguments);
}

TEST(LogOnePlus, ExactAtZeroAndTinyArgumentsAreThemselves) {
  for (const double zero : {0.0, -0.0}) {
    const auto value = logOnePlus({zero, 0.0});
    ASSERT_TRUE(value);
    EXPECT_EQ(value->hi, 0.0);
    EXPECT_EQ(value->lo, 0.0);
    EXPECT_EQ(std::signbit(value->hi), std::signbit(zero));
  }
  for (const double tiny : {0x1p-1074, -0x1p-1000, 0x1.8p-71}) {
    const auto value = logOnePlus({tiny, 0.0});
    ASSERT_TRUE(value);
    EXPECT_EQ(value->hi, tiny);
  }
}

TEST(LogOnePlus, NothingOutsideItsDomain) {
  for (const double hi : {std::nextafter(0.5, 1.0), -0.75, 1.0, -1.0, 1e300,
                          std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_FALSE(logOnePlus({hi, 0.0})) << hi;
  }
}

}  // namespace
}  // namespace quorvane::kernels
