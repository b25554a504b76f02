// The power-of-ten tables are generated; every entry is recomputed here with MPFR as the nearest
// 64-bit-significand value to the exact power, ties to even.
#include "number_text/powers_of_ten.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>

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

}  // namespace
}  // namespace quorvane
