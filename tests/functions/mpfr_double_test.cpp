// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one rounding of an MPFR value into a double: on the subnormal grid the ternary value
// decides a value that the 53-bit rounding left on a midpoint, and the exponent range is given
// back.

#include "engine/functions/mpfr_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvane {
namespace {

constexpr double kUnit = std::numeric_limits<double>::denorm_min();  // 2^-1074

struct RoundingCase {
  const char* name;
  double units;  // the 53-bit value, in units of 2^-1074 unless `scale` says otherwise
  int scale;     // a power of two to multiply by
  int ternary;
  double expected;
};

TEST(RoundedToDouble, OntoTheSubnormalGridAndIntoTheRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double largest = std::numeric_limits<double>::max();
  const RoundingCase cases[] = {
      {"MidpointRoundedUpGoesDown", 1.5, -1074, 1, kUnit},
      {"MidpointRoundedDownGoesUp", 1.5, -1074, -1, 2 * kUnit},
      {"ExactMidpointToEven", 1.5, -1074, 0, 2 * kUnit},
      {"ExactMidpointToEvenBelow", 2.5, -1074, 0, 2 * kUnit},
      {"HalfAUnitExactIsZero", 0.5, -1074, 0, 0.0},
      {"HalfAUnitBelowExactIsAUnit", 0.5, -1074, -1, kUnit},
      {"NegativeHalfAUnitAboveExactIsMinusZero", -0.5, -1074, -1, -0.0},
      {"NegativeHalfAUnitBelowExactIsMinusAUnit", -0.5, -1074, 1, -kUnit},
      {"NormalUnchanged", 1.0, 0, 1, 1.0},
      {"LargestUnchanged", largest, 0, -1, largest},
      {"TwoTo1024Overflows", 1.0, 1024, 0, inf},
      {"NegativeOverflow", -1.0, 2000, 0, -inf},
  };
  for (const RoundingCase& c : cases) {
    MpfrValue value;
    mpfr_set_d(value.get(), c.units, MPFR_RNDN);
    mpfr_mul_2si(value.get(), value.get(), c.scale, MPFR_RNDN);
    const double rounded = roundedToDouble(value.get(), c.ternary);
    EXPECT_EQ(rounded, c.expected) << c.name;
    EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected)) << c.name;
  }
}

TEST(RoundedToDouble, NanStaysNanAndTheRangeIsGivenBack) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(-5000);
  mpfr_set_emax(5000);
  MpfrValue value;
  mpfr_set_nan(value.get());
  EXPECT_TRUE(std::isnan(roundedToDouble(value.get(), 0)));
  mpfr_set_ui_2exp(value.get(), 1, -2000, MPFR_RNDN);
  EXPECT_EQ(roundedToDouble(value.get(), 0), 0.0);
  EXPECT_EQ(mpfr_get_emin(), -5000);
  EXPECT_EQ(mpfr_get_emax(), 5000);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
}

}  // namespace
}  // namespace quorvane
