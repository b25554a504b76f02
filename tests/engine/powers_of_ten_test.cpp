// The power-of-ten tables are generated; every entry is recomputed here with MPFR as the nearest
// 64-bit-significand value to the exact power, ties to even.
#include "number_text/powers_of_ten.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <climits>
#include <cstdint>

#include "float_model/numeric_unit.h"
#include "number_text/scale_by_power_of_ten.h"

namespace quorvane {
namespace {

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

// No conversion asks for 10^5120 or more, but a caller that did must stay inside the tables.
TEST(ScaleByPowerOfTen, BeyondTheTablesGivesTheScaledValue) {
  // The smallest positive extended value, 2^-16445, times 10^5200 is about 3.6452e249; with the
  // tables read past their end it would be anything.
  const Extended smallest{0x0000, 1};
  FloatStatus status;
  const double scaled = fpu::store(ScaleByPowerOfTen(smallest, 5200, status));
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
    EXPECT_EQ(ScaleByPowerOfTen(Extended{0x0000, 1}, k, status), extendedInfinity(false)) << k;
    EXPECT_TRUE(status.overflow) << k;
    FloatStatus zeroStatus;
    EXPECT_EQ(ScaleByPowerOfTen(Extended{}, k, zeroStatus), Extended{}) << k;
    EXPECT_FALSE(zeroStatus.any()) << k;
  }
}

}  // namespace
}  // namespace quorvane
