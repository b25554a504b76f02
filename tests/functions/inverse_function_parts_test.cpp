// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse functions' bounded steps against MPFR at 400 bits: an argument or a logarithm of
// double-doubles lies within its stated bound of the exact value, or is declined where the
// proofs' domain ends (inverse_argument_step.g: a second coordinate below 2^-450, whose step
// would fall among the subnormals and be lost).

#include "engine/functions/inverse_function_parts.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <optional>

namespace quorvane {
namespace {

using kernels::DoubleDouble;

void setExactly(mpfr_t target, DoubleDouble v) {
  mpfr_set_d(target, v.hi, MPFR_RNDN);
  mpfr_add_d(target, target, v.lo, MPFR_RNDN);  // exact at 2200 bits
}

// |value - f(operands)|, f computed at 400 bits from the exact double-doubles, as a double
// rounded up.
template <typename Exact>
double distanceFromExact(const BoundedValue& value, Exact exact) {
  mpfr_t result;
  mpfr_t computed;
  mpfr_inits2(2200, result, computed, static_cast<mpfr_ptr>(nullptr));
  exact(result);
  setExactly(computed, value.value);
  mpfr_sub(computed, computed, result, MPFR_RNDN);
  const double distance = std::fabs(mpfr_get_d(computed, MPFR_RNDU));
  mpfr_clears(result, computed, static_cast<mpfr_ptr>(nullptr));
  return distance;
}

struct ArgumentCase {
  DoubleDouble y;
  DoubleDouble x;
  bool answered;
};

TEST(InverseFunctionParts, ArgumentOfDoubleDoublesLiesWithinItsBoundOrIsDeclined) {
  const ArgumentCase cases[] = {
      {{0.75, 0x1p-55}, {-0.5, 0x1p-56}, true},  // the step's signs, second quadrant
      {{0x1p-30, -0x1p-85}, {1.5, 0x1p-53}, true},
      {{0x1p-450, 0x1p-504}, {0x1p-400, 0.0}, true},  // the least second coordinate
      {{1.0, 0.0}, {0.0, 0.0}, true},
      // 2^-500 y.lo underflows to 0, and with it the step of 2^-53 of the result:
      {{0x1p-900, 0x1.8p-954}, {0x1p-500, 0.0}, false},
  };
  for (const ArgumentCase& c : cases) {
    const auto a = boundedArgument(exactValue(c.y), exactValue(c.x));
    ASSERT_EQ(a.has_value(), c.answered) << std::hexfloat << c.y.hi << " " << c.x.hi;
    if (!a) continue;
    const double distance = distanceFromExact(*a, [&](mpfr_t result) {
      mpfr_t y;
      mpfr_t x;
      mpfr_inits2(2200, y, x, static_cast<mpfr_ptr>(nullptr));
      setExactly(y, c.y);
      setExactly(x, c.x);
      mpfr_prec_round(result, 400, MPFR_RNDN);
      mpfr_atan2(result, y, x, MPFR_RNDN);
      mpfr_prec_round(result, 2200, MPFR_RNDN);
      mpfr_clears(y, x, static_cast<mpfr_ptr>(nullptr));
    });
    EXPECT_LE(distance, a->error) << std::hexfloat << c.y.hi << " " << c.x.hi;
  }
}

TEST(InverseFunctionParts, LogarithmOfDoubleDoublesLiesWithinItsBound) {
  const DoubleDouble cases[] = {{1.75, 0x1.8p-53}, {3.0, -0x1p-52}, {0x1p300, 0x1p247}};
  for (const DoubleDouble w : cases) {
    const auto l = boundedLogarithm(exactValue(w));
    ASSERT_TRUE(l.has_value()) << std::hexfloat << w.hi;
    const double distance = distanceFromExact(*l, [&](mpfr_t result) {
      setExactly(result, w);
      mpfr_prec_round(result, 400, MPFR_RNDN);
      mpfr_log(result, result, MPFR_RNDN);
      mpfr_prec_round(result, 2200, MPFR_RNDN);
    });
    EXPECT_LE(distance, l->error) << std::hexfloat << w.hi;
  }
}

}  // namespace
}  // namespace quorvane
