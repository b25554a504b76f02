// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/errors.h"
#include "engine/float_model/extended_arithmetic.h"
#include "engine/float_model/round_shift.h"
#include "engine/float_model/x87_emulation.h"
#include "tests/engine/test_support.h"

namespace quorvane {
namespace {

using testing::bitsOf;

// Every double fits an extended value exactly, so a test operand written as a literal carries only
// the rounding of the double itself, such as 1e-155 to its nearest double.
Extended ext(double value) {
  return extendedFromDouble(value);
}
// The exponent is the true one, not the biased field: the significand is the integer bit alone, so
// power2(-1074) is exactly 2^-1074.
Extended power2(int exponent) {
  return extendedFromParts(false, exponent, Extended::kIntegerBit);
}

TEST(ExtendedFormat, WidensDoublesExactly) {
  // 1.0 has exponent 0, stored as the bias 0x3FFF, and its leading one is explicit in bit 63.
  EXPECT_EQ(ext(1.0), (Extended{0x3FFF, 0x8000000000000000}));
  // 2.5 is 1.25 * 2^1: the field is 0x4000 with the sign bit 0x8000 added, and 1.25 is binary
  // 1.01, hence 0xA at the top.
  EXPECT_EQ(ext(-2.5), (Extended{0xC000, 0xA000000000000000}));
  EXPECT_EQ(ext(-0.0), (Extended{0x8000, 0}));
  // The smallest subnormal double is a normal extended value.
  EXPECT_EQ(ext(std::numeric_limits<double>::denorm_min()), power2(-1074));
  EXPECT_TRUE(ext(std::numeric_limits<double>::infinity()).isInfinity());
}

// `high` and `low` form one 128-bit integer that loses its lowest `drop` bits. `rounded` is the
// 64-bit result, so a carry out of bit 63 leaves 0.
struct RoundShiftCase {
  const char* corner;
  std::uint64_t high;
  std::uint64_t low;
  int drop;
  std::uint64_t rounded;
};

// With a drop of 65, high = 0b111 and low = 0 stand for 3.5, a tie that goes to 4. 0b101 stands
// for 2.5 and goes to 2, but a single bit in the low word puts it above the tie and gives 3.
// Dropping all 128 bits can still leave 1, when the value is more than half of 2^128.
TEST(RoundShiftRightEven, TiesGoToEvenAtEveryWordBoundary) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  const std::vector<RoundShiftCase> cases = {
      {"WholeLowWordBelowHalf", 5, kTop - 1, 64, 5},
      {"WholeLowWordTieToEvenDown", 4, kTop, 64, 4},
      {"WholeLowWordTieToEvenUp", 5, kTop, 64, 6},
      {"WholeLowWordAboveHalf", 4, kTop + 1, 64, 5},
      {"CarryOutOfTheWordIsZero", ~std::uint64_t{0}, kTop, 64, 0},
      {"IntoTheHighWordTieUp", 0b111, 0, 65, 0b100},
      {"IntoTheHighWordTieEven", 0b101, 0, 65, 0b10},
      {"IntoTheHighWordStickyLowWord", 0b101, 1, 65, 0b11},
      {"BothWordsGoHalfExactly", kTop, 0, 128, 0},
      {"BothWordsGoAboveHalf", kTop, 1, 128, 1},
      {"BothWordsGoBelowHalf", kTop - 1, ~std::uint64_t{0}, 128, 0},
      {"BeyondBothWords", ~std::uint64_t{0}, ~std::uint64_t{0}, 129, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundShiftRightEven(c.high, c.low, c.drop), c.rounded) << c.corner;
  }
}

// A double keeps 53 of the 64 significand bits, so the low 11 go. Their unit is 0x800, which makes
// 0x400 exactly half a unit and 0xC00 one and a half.
TEST(StoreIntoDouble, RoundsOnceToNearestEven) {
  bool overflowed = false;
  // 1 + 2^-53 is halfway between 1 and the next double: ties go to the even one, 1.
  EXPECT_EQ(roundToDouble(extendedFromParts(false, 0, 0x8000000000000400), overflowed), 1.0);
  // 1 + 3 * 2^-53 is halfway between two doubles and goes up to the even one.
  EXPECT_EQ(roundToDouble(extendedFromParts(false, 0, 0x8000000000000C00), overflowed),
            1.0 + std::ldexp(1.0, -51));
  // All ones round up into the next binade.
  EXPECT_EQ(roundToDouble(extendedFromParts(false, 0, ~std::uint64_t{0}), overflowed), 2.0);
  EXPECT_FALSE(overflowed);
}

TEST(StoreIntoDouble, OverflowStartsAtTheMidpointAboveTheLargestDouble) {
  bool overflowed = false;
  // The upper 53 bits are all ones, as in the largest double, and the dropped bits are exactly
  // half. The last kept bit is odd, so the tie goes up to 2^1024, which no finite double holds.
  const Extended midpoint = extendedFromParts(false, 1023, 0xFFFFFFFFFFFFFC00);  // 2^1024 - 2^970
  const Extended belowMidpoint = extendedFromParts(false, 1023, 0xFFFFFFFFFFFFFBFF);
  EXPECT_EQ(roundToDouble(belowMidpoint, overflowed), std::numeric_limits<double>::max());
  EXPECT_FALSE(overflowed);
  // roundToDouble reports overflow through its flag, while store turns the same condition into an
  // exception, for either sign.
  EXPECT_THROW(x87_emulation::store(midpoint), EOverflow);
  EXPECT_THROW(x87_emulation::store(negate(midpoint)), EOverflow);
  EXPECT_THROW(x87_emulation::store(power2(5000)), EOverflow);
}

// Comparisons that expect a zero of a given sign go through bitsOf, because 0.0 == -0.0 is true
// and would hide a lost sign.
TEST(StoreIntoDouble, UnderflowIsQuietAndGradual) {
  const double smallest = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(bitsOf(x87_emulation::store(power2(-1075))),
            bitsOf(0.0));  // half the smallest: ties to zero
  // One bit above half the smallest subnormal is no longer a tie, so it rounds up instead of
  // vanishing.
  EXPECT_EQ(x87_emulation::store(extendedFromParts(false, -1075, 0x8000000000000001)), smallest);
  // This is 1.5 units of 2^-1074, a tie between one and two units; two is even.
  EXPECT_EQ(x87_emulation::store(extendedFromParts(false, -1074, 0xC000000000000000)),
            2 * smallest);
  EXPECT_EQ(bitsOf(x87_emulation::store(negate(power2(-1100)))), bitsOf(-0.0));
  EXPECT_EQ(x87_emulation::store(power2(-16000)), 0.0);
  // Just below the smallest normal double, rounding carries into it.
  EXPECT_EQ(x87_emulation::store(extendedFromParts(false, -1023, ~std::uint64_t{0})),
            std::numeric_limits<double>::min());
  // About 1E-310 becomes the nearest subnormal.
  const Extended tiny = x87_emulation::multiply(ext(1e-155), ext(1e-155));
  EXPECT_EQ(x87_emulation::store(tiny), 1e-155 * 1e-155);
}

TEST(NumericUnit, ErrorConditionsStopTheStep) {
  // Zero over zero is an invalid operation whatever the signs; a nonzero finite dividend over zero
  // is a zero divide instead.
  EXPECT_THROW(x87_emulation::divide(ext(0.0), ext(0.0)), EInvalidOp);
  EXPECT_THROW(x87_emulation::divide(ext(-0.0), ext(0.0)), EInvalidOp);
  EXPECT_THROW(x87_emulation::divide(ext(1.0), ext(0.0)), EZeroDivide);
  EXPECT_THROW(x87_emulation::divide(ext(-1e-300), ext(-0.0)), EZeroDivide);
  // 10^308 + 10^308 is fine in extended precision and fails only when stored.
  const Extended sum = x87_emulation::add(ext(1e308), ext(1e308));
  // The sum is about 2 * 10^308, above the largest double at about 1.8 * 10^308 but far inside the
  // extended exponent range.
  EXPECT_THROW(x87_emulation::store(sum), EOverflow);
  // 10^-200 squared is 10^-400: a zero when stored, without an error.
  EXPECT_EQ(x87_emulation::store(x87_emulation::multiply(ext(1e-200), ext(1e-200))), 0.0);
}

// (1 + 2^-30) * (1 - 2^-30) is 1 - 2^-60, which needs 60 significant bits. Rounded to a double's
// 53 bits the product would become 1 and the difference 0, so the result shows that intermediates
// are not narrowed.
TEST(NumericUnit, ProductsKeepSixtyFourBits) {
  const double up = 1.0 + std::ldexp(1.0, -30);
  const double down = 1.0 - std::ldexp(1.0, -30);
  const Extended difference = x87_emulation::subtract(x87_emulation::multiply(ext(up), ext(down)),
                                                      x87_emulation::multiply(ext(1.0), ext(1.0)));
  EXPECT_EQ(x87_emulation::store(difference), -std::ldexp(1.0, -60));
}

// One third is computed before and after a series of invalid, out-of-range and overflowing steps.
// Identical bits show that a thrown error leaves nothing behind that changes later rounding.
TEST(NumericUnit, NoStateSurvivesAnError) {
  const double fresh = x87_emulation::store(x87_emulation::divide(ext(1.0), ext(3.0)));
  for (int i = 0; i < 3; ++i) {
    EXPECT_THROW(x87_emulation::divide(ext(0.0), ext(0.0)), EInvalidOp);
    EXPECT_THROW(x87_emulation::truncateToInt64(ext(1e30)), EInvalidOp);
    EXPECT_THROW(x87_emulation::store(power2(2000)), EOverflow);
  }
  EXPECT_EQ(bitsOf(x87_emulation::store(x87_emulation::divide(ext(1.0), ext(3.0)))), bitsOf(fresh));
}

// The limits are asymmetric: -2^63 fits and 2^63 does not. 9223372036854774784 is 2^63 - 1024, the
// largest double below the upper limit, so values closer to it have to be built as extended ones.
TEST(TruncateToInt64, TruncatesTowardZero) {
  const std::vector<std::pair<double, std::int64_t>> cases = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {-0.0, 0},
      {1e-300, 0},
      {9223372036854774784.0, 9223372036854774784},
      {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(x87_emulation::truncateToInt64(ext(value)), expected) << value;
  }
  // Extended values between the doubles: 2^63 - 1 fits, -(2^63 + 1) does not.
  EXPECT_EQ(x87_emulation::truncateToInt64(extendedFromUint64(0x7FFFFFFFFFFFFFFF)),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(x87_emulation::truncateToInt64(negate(extendedFromUint64(0x8000000000000001))),
               EInvalidOp);
  EXPECT_THROW(x87_emulation::truncateToInt64(ext(9223372036854775808.0)), EInvalidOp);
  EXPECT_THROW(x87_emulation::truncateToInt64(ext(-1e19)), EInvalidOp);
}

TEST(ExtendedArithmetic, SubnormalResultsRoundOnce) {
  FloatStatus status;
  const Extended smallestNormal = power2(-16382);
  // 2^-16383 lies below the normal range, so the exponent field is 0 and the single bit moves one
  // place down, from bit 63 to bit 62. Nothing is lost here.
  const Extended half = extended_arithmetic::divide(smallestNormal, extendedFromUint64(2), status);
  EXPECT_EQ(half, (Extended{0x0000, 0x4000000000000000}));
  // The smallest subnormal times 1.5 is a tie between one and two units: even, two.
  const Extended smallest{0x0000, 1};
  const Extended threeHalves = extendedFromParts(false, 0, 0xC000000000000000);
  EXPECT_EQ(extended_arithmetic::multiply(smallest, threeHalves, status), (Extended{0x0000, 2}));
  // Half the smallest subnormal is a tie with zero.
  EXPECT_EQ(extended_arithmetic::divide(smallest, extendedFromUint64(2), status),
            (Extended{0x0000, 0}));
  // Losing bits, or the whole value as in the last division, is not a condition that the status
  // reports.
  EXPECT_FALSE(status.any());
}

TEST(ExtendedArithmetic, OverflowIsNotedAndGivesInfinity) {
  FloatStatus status;
  // This is the largest finite extended value, so doubling it must leave the range.
  const Extended huge = extendedFromParts(false, 16383, ~std::uint64_t{0});
  EXPECT_TRUE(extended_arithmetic::multiply(huge, extendedFromUint64(2), status).isInfinity());
  EXPECT_TRUE(status.overflow);
  // The same overflow that extended_arithmetic notes in the status becomes an exception in
  // x87_emulation.
  EXPECT_THROW(x87_emulation::add(huge, huge), EOverflow);
}

TEST(ExtendedArithmetic, UnnormalEncodingsAreInvalidOperands) {
  // No step makes these; a caller passing raw patterns gets the x87's answer, not a hang.
  const Extended unnormal{0x3FFF, 0x4000000000000000};
  // An unnormal has a nonzero exponent field but a clear integer bit. Each binary operation meets
  // it once on either side, so a check of just one operand would fail here.
  const std::vector<Extended (*)(Extended, Extended)> operations = {
      x87_emulation::add, x87_emulation::subtract, x87_emulation::multiply, x87_emulation::divide};
  for (const auto operation : operations) {
    EXPECT_THROW(operation(Extended{0x4000, 0xC000000000000000}, unnormal), EInvalidOp);
    EXPECT_THROW(operation(unnormal, ext(1.0)), EInvalidOp);
  }
  EXPECT_THROW(x87_emulation::squareRoot(unnormal), EInvalidOp);
  EXPECT_THROW(x87_emulation::store(unnormal), EInvalidOp);
  EXPECT_THROW(x87_emulation::truncateToInt64(unnormal), EInvalidOp);
}

#if defined(__x86_64__) || defined(__i386__)
// On x86 the host's long double is the very format we emulate: the x87 unit, at its default
// 64-bit precision, is an independent reference for every rounding.
static_assert(std::numeric_limits<long double>::digits == 64);

// The x87 format takes ten bytes in little-endian order: eight of significand, then two of sign
// and exponent. Whatever padding the long double has after them is not part of the value.
long double toHost(Extended x) {
  long double value = 0;
  static_assert(sizeof(long double) >= 10);
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&value);
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(x.significand >> (8 * i));
  bytes[8] = static_cast<unsigned char>(x.signExponent);
  bytes[9] = static_cast<unsigned char>(x.signExponent >> 8);
  return value;
}

// Only the ten value bytes are read, so padding cannot make equal numbers differ. The loop ORs
// into the significand and therefore counts on a new Extended starting at zero; each byte is
// widened first because shifts go up to 56.
Extended fromHost(long double value) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
  Extended x;
  for (int i = 0; i < 8; ++i) x.significand |= std::uint64_t{bytes[i]} << (8 * i);
  x.signExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
  return x;
}

Extended randomFinite(std::mt19937_64& random) {
  // Exponents cluster at both ends of the range to reach subnormal results and overflow.
  const int band = static_cast<int>(random() % 4);
  // The wide band covers -16383 to 16383. The two below replace it with 16320 to 16383, or with
  // -16451 to -16382, which reaches past the smallest subnormal, 2^-16445.
  int exponent = static_cast<int>(random() % 32767) - 16383;
  if (band == 1) exponent = 16383 - static_cast<int>(random() % 64);
  if (band == 2) exponent = -16382 - static_cast<int>(random() % 70);
  std::uint64_t significand = random() | Extended::kIntegerBit;
  // The mask shifts by at most 63, so bit 63 survives and the value keeps its integer bit.
  if (random() % 4 == 0) significand &= ~std::uint64_t{0} << (random() % 64);  // short ones
  return extendedFromParts(random() % 2 == 0, exponent, significand);
}

TEST(ExtendedArithmetic, AgreesWithTheX87Unit) {
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 200000; ++i) {
    const Extended a = randomFinite(random);
    Extended b = randomFinite(random);
    // normalize supplies the exponent because a subnormal operand does not show the position of
    // its leading bit in its exponent field.
    if (i % 5 == 0) {  // equal exponents: cancellation in sums and differences
      b = extendedFromParts(random() % 2 == 0, normalize(a).exponent,
                            random() | Extended::kIntegerBit);
    }
    FloatStatus status;
    // Volatile operands keep the compiler from folding the arithmetic, so the host's unit really
    // computes the reference results.
    const volatile long double x = toHost(a);
    const volatile long double y = toHost(b);
    ASSERT_EQ(extended_arithmetic::add(a, b, status), fromHost(x + y)) << i;
    ASSERT_EQ(extended_arithmetic::subtract(a, b, status), fromHost(x - y)) << i;
    ASSERT_EQ(extended_arithmetic::multiply(a, b, status), fromHost(x * y)) << i;
    ASSERT_EQ(extended_arithmetic::divide(a, b, status), fromHost(x / y)) << i;
    // The absolute value keeps negative operands, whose root is invalid, out of the comparison.
    ASSERT_EQ(extended_arithmetic::squareRoot(absolute(a), status),
              fromHost(std::sqrt(std::fabs(x))))
        << i;
    bool overflowed = false;
    // The conversion to double is the host's own rounding of the operand. Comparing bits also
    // checks the sign of results that underflow to zero.
    const volatile double stored = static_cast<double>(x);
    ASSERT_EQ(bitsOf(roundToDouble(a, overflowed)), bitsOf(stored)) << i;
  }
}
#endif

}  // namespace
}  // namespace quorvane
