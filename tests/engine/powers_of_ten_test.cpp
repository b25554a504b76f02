// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The power-of-ten tables are generated; every entry is recomputed here with MPFR as the nearest
// 64-bit-significand value to the exact power, ties to even.
#include "engine/number_text/powers_of_ten.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <climits>
#include <cstdint>

#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/scale_by_power_of_ten.h"

namespace quorvane {
namespace {

// Plain MPFR calls, not the engine's helpers: the table is checked against an independent
// computation.
Extended nearestExtendedPowerOfTen(unsigned long exponent) {
  mpfr_t power;
  mpfr_init2(power, 64);
  mpfr_ui_pow_ui(power, 10, exponent, MPFR_RNDN);
  mpz_t significand;
  mpz_init(significand);
  const mpfr_exp_t scale = mpfr_get_z_2exp(significand, power);  // power = significand * 2^scale
  std::uint64_t bits = 0;
  mpz_export(&bits, nullptr, -1, sizeof bits, 0, 0, significand);
  const auto biased = static_cast<std::uint16_t>(scale + 63 + Extended::kBias);
  mpz_clear(significand);
  mpfr_clear(power);
  return {biased, bits};
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
  for (unsigned i = 0; i < powers_of_ten::kSmall.size(); ++i) {
    EXPECT_EQ(powers_of_ten::kSmall[i], nearestExtendedPowerOfTen(i)) << "10^" << i;
  }
  for (unsigned i = 1; i < powers_of_ten::kMedium.size(); ++i) {
    EXPECT_EQ(powers_of_ten::kMedium[i], nearestExtendedPowerOfTen(32 * i)) << "10^" << 32 * i;
  }
  for (unsigned i = 1; i < powers_of_ten::kLarge.size(); ++i) {
    EXPECT_EQ(powers_of_ten::kLarge[i], nearestExtendedPowerOfTen(512 * i)) << "10^" << 512 * i;
  }
}

struct ScaleCase {
  const char* corner;
  Extended x;
  int k;
  Extended scaled;
  bool overflow;
};

constexpr Extended kOne{0x3FFF, 0x8000000000000000};
constexpr Extended kPi{0x4000, 0xC90FDAA22168C235};
constexpr Extended kInfinity{0x7FFF, 0x8000000000000000};

// Expected bits from the x87 unit running the same sequence of table factors (tests/reference),
// where the tables reach; past their end from the rule that 10^4608 is applied first.
TEST(ScaleByPowerOfTen, BitExactAtTheCornersOfTheTables) {
  const ScaleCase cases[] = {
      {"LastExactSmallPower", kOne, 27, {0x4058, 0xCECB8F27F4200F3A}, false},
      {"FirstRoundedSmallPower", kOne, 28, {0x405C, 0x813F3978F8940984}, false},
      {"LastSmallEntry", kPi, 31, {0x4067, 0xC6432AAD8DA37E64}, false},
      {"FirstMediumEntry", kPi, 32, {0x406A, 0xF7D3F558F10C5DFE}, false},
      {"SmallTimesMedium", kOne, 222, {0x42E0, 0xB10D8E1456105DAE}, false},
      {"SmallTimesMediumPi", kPi, 222, {0x42E2, 0x8B0E9B8EF77051CF}, false},
      {"AllThreeTables", kOne, 511, {0x46A0, 0xB5AE1A2551A5416B}, false},
      {"FirstLargeEntry", kPi, 512, {0x46A5, 0xB25D2F9D314CCFA6}, false},
      {"NegativeDivides", kOne, -37, {0x3F84, 0x881CEA14545C7575}, false},
      {"NegativeDividesPi", kPi, -37, {0x3F85, 0xD5CE437501A4CF0C}, false},
      {"NextToTheLargestExtended", kOne, 4932, {0x7FFE, 0xD72CB2A95C7EF6CD}, false},
      {"PiPastTheLargestExtended", kPi, 4932, kInfinity, true},
      {"OnePastTheLargestExtended", kOne, 4933, kInfinity, true},
      {"LastPowerOfTheTables", kOne, 5119, kInfinity, true},
      {"FirstPowerPastTheTables", kPi, 5120, kInfinity, true},
      {"Subnormal", kOne, -4950, {0x0000, 3}, false},
      {"SubnormalPi", kPi, -4950, {0x0000, 9}, false},
      {"SmallestSubnormalPi", kPi, -4951, {0x0000, 1}, false},
      {"BelowTheSubnormals", kOne, -4951, {}, false},
      {"LastNegativePowerOfTheTables", kPi, -5119, {}, false},
      {"PastTheTablesGivesZero", kPi, -5120, {}, false},
  };
  for (const ScaleCase& c : cases) {
    FloatStatus status;
    EXPECT_EQ(scaleByPowerOfTen(c.x, c.k, status), c.scaled) << c.corner;
    EXPECT_EQ(status.overflow, c.overflow) << c.corner;
  }
}

// No conversion asks for 10^5120 or more, but a caller that did must stay inside the tables.
TEST(ScaleByPowerOfTen, BeyondTheTablesGivesTheScaledValue) {
  // The smallest positive extended value, 2^-16445, times 10^5200 is about 3.6452e249; with the
  // tables read past their end it would be anything.
  const Extended smallest{0x0000, 1};
  FloatStatus status;
  const double scaled = x87_emulation::store(scaleByPowerOfTen(smallest, 5200, status));
  EXPECT_FALSE(status.any());
  mpfr_t exact;
  mpfr_init2(exact, 128);
  mpfr_set_ui_2exp(exact, 1, -16445, MPFR_RNDN);
  mpfr_t power;
  mpfr_init2(power, 128);
  mpfr_ui_pow_ui(power, 10, 5200, MPFR_RNDN);
  mpfr_mul(exact, exact, power, MPFR_RNDN);
  const double expected = mpfr_get_d(exact, MPFR_RNDN);
  mpfr_clears(exact, power, static_cast<mpfr_ptr>(nullptr));
  EXPECT_NEAR(scaled / expected, 1.0, 1e-15);
}

TEST(ScaleByPowerOfTen, HugePowersOverflowEveryNonzeroValue) {
  for (const int k : {10000, 20000, INT_MAX}) {
    FloatStatus status;
    EXPECT_EQ(scaleByPowerOfTen(Extended{0x0000, 1}, k, status), extendedInfinity(false)) << k;
    EXPECT_TRUE(status.overflow) << k;
    FloatStatus zeroStatus;
    EXPECT_EQ(scaleByPowerOfTen(Extended{}, k, zeroStatus), Extended{}) << k;
    EXPECT_FALSE(zeroStatus.any()) << k;
  }
}

}  // namespace
}  // namespace quorvane
