// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast stage of + - * / and of whole powers (fast_arithmetic.h) against the exact path, GNU
// MPC at 53 bits (mpc_add, mpc_sub, mpc_mul, mpc_div, mpc_pow_si; each part then rounded onto the
// double's grid with MPC's ternary value): every part it returns must be MPC's, bit for bit, on
// random operands over many binades, on cancelling pairs, on exact cases and ties, and at the
// domain's edges; roundedOperation and complexPower must answer MPC's value or the error of a
// part beyond the double range; and the stage must answer nearly every ordinary operand.

#include "engine/functions/fast_arithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/errors.h"
#include "engine/functions/complex_functions.h"
#include "engine/functions/mpc_function.h"
#include "tests/functions/environment_count.h"

namespace quorvane {
namespace {

using enum ArithmeticOperator;

constexpr ArithmeticOperator kOperators[] = {Add, Subtract, Multiply, Divide};
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

const char* nameOf(ArithmeticOperator op) {
  switch (op) {
    case Add:
      return "+";
    case Subtract:
      return "-";
    case Multiply:
      return "*";
    default:
      return "/";
  }
}

// A call of the exact path: an operator, or the power to the exponent n.
struct MpcCall {
  ArithmeticOperator op;
  long n;
  bool isPower;
};

// The exact path's value (MPC's, each part rounded onto the double's grid with MPC's ternary
// value), or nothing for a part beyond the double range, where the language throws EOverflow.
std::optional<ComplexValue> mpcValue(const MpcCall& call, ComplexValue z1, ComplexValue z2) {
  try {
    return call.isPower ? exactWholePower(z1, call.n) : exactOperation(call.op, z1, z2);
  } catch (const EOverflow&) {
    return std::nullopt;
  }
}

bool sameBits(ComplexValue a, ComplexValue b) {
  return std::bit_cast<std::uint64_t>(a.re) == std::bit_cast<std::uint64_t>(b.re) &&
         std::bit_cast<std::uint64_t>(a.im) == std::bit_cast<std::uint64_t>(b.im);
}

std::string describe(const char* op, ComplexValue z1, ComplexValue z2) {
  char text[160];
  std::snprintf(text, sizeof text, "(%a%+ai) %s (%a%+ai)", z1.re, z1.im, op, z2.re, z2.im);
  return text;
}

std::string describe(ComplexValue a) {
  char text[80];
  std::snprintf(text, sizeof text, "%a%+ai", a.re, a.im);
  return text;
}

// The fast answer, which when present must be MPC's; returns whether there was one.
bool checkFastOperation(ArithmeticOperator op, ComplexValue z1, ComplexValue z2) {
  const auto fast = fastOperation(op, z1, z2);
  if (!fast) return false;
  const auto exact = mpcValue({op, 0, false}, z1, z2);
  EXPECT_TRUE(exact && sameBits(*fast, *exact))
      << describe(nameOf(op), z1, z2) << " gave " << describe(*fast) << ", MPC "
      << (exact ? describe(*exact) : "an overflow");
  return true;
}

bool checkFastPower(ComplexValue z, int n) {
  const auto fast = fastWholePower(z, n);
  if (!fast) return false;
  const auto exact = mpcValue({Add, n, true}, z, {});
  EXPECT_TRUE(exact && sameBits(*fast, *exact))
      << describe("^", z, {double(n), 0}) << " gave " << describe(*fast) << ", MPC "
      << (exact ? describe(*exact) : "an overflow");
  return true;
}

// roundedOperation's answer must be MPC's, or EOverflow where MPC's part is beyond the range.
void checkOperation(ArithmeticOperator op, ComplexValue z1, ComplexValue z2) {
  const auto exact = mpcValue({op, 0, false}, z1, z2);
  if (!exact) {
    EXPECT_THROW(roundedOperation(op, z1, z2), EOverflow) << describe(nameOf(op), z1, z2);
    return;
  }
  const ComplexValue answer = roundedOperation(op, z1, z2);
  EXPECT_TRUE(sameBits(answer, *exact)) << describe(nameOf(op), z1, z2) << " gave "
                                        << describe(answer) << ", MPC " << describe(*exact);
}

void checkPower(ComplexValue z, int n) {
  const auto exact = mpcValue({Add, n, true}, z, {});
  const ComplexValue w = {double(n), 0};
  if (!exact) {
    EXPECT_THROW(complexPower(z, w), EOverflow) << describe("^", z, w);
    return;
  }
  const ComplexValue answer = complexPower(z, w);
  EXPECT_TRUE(sameBits(answer, *exact))
      << describe("^", z, w) << " gave " << describe(answer) << ", MPC " << describe(*exact);
}

// Parts of every kind the stage meets: ordinary, over the whole domain's binades, anywhere in the
// double range (subnormals too), zeros of either sign, and small whole multiples of powers of 2
// (exact products, ties).
double randomPart(std::mt19937_64& random, int kind) {
  std::uniform_real_distribution<double> unit(0.5, 1.0);
  const double sign = random() % 2 == 0 ? 1.0 : -1.0;
  switch (kind) {
    case 0:
      return sign * std::ldexp(unit(random), static_cast<int>(random() % 61) - 30);
    case 1:
      return sign * std::ldexp(unit(random), static_cast<int>(random() % 901) - 450);
    case 2:
      return sign * std::bit_cast<double>(random() % 0x7ff0000000000000u);
    case 3:
      return sign * 0.0;
    default:
      return sign * std::ldexp(static_cast<double>(random() % 64 + 1),
                               static_cast<int>(random() % 21) - 10);
  }
}

ComplexValue randomOperand(std::mt19937_64& random, int kind) {
  if (kind == 3) kind = random() % 3;  // one part zero, the other of any kind
  const double re = randomPart(random, kind);
  const double im = randomPart(random, random() % 5 == 3 ? 3 : kind);
  return random() % 2 == 0 ? ComplexValue{re, im} : ComplexValue{im, re};
}

// A second operand that makes a product's real part (or a quotient's) cancel: a c - b d, or
// a c + b d, nearly 0, down to the last few bits of the products.
ComplexValue cancellingPartner(std::mt19937_64& random, ComplexValue z1, ArithmeticOperator op) {
  const double c = randomPart(random, 0);
  double d = z1.re * c / z1.im;
  d = std::nextafter(d, (random() % 2 == 0 ? 1 : -1) * kLargest);
  for (int steps = static_cast<int>(random() % 3); steps > 0; --steps) {
    d = std::nextafter(d, (random() % 2 == 0 ? 1 : -1) * kLargest);
  }
  return {c, op == Divide ? -d : d};
}

bool ordinary(ComplexValue z) {
  for (const double part : {z.re, z.im}) {
    if (!(std::fabs(part) >= 0x1p-31 && std::fabs(part) <= 0x1p30)) return false;
  }
  return true;
}

// QUORVANE_FAST_CASES and QUORVANE_FAST_SEED, as for the functions (the long run).
TEST(FastArithmetic, RandomOperandsGiveMpcsBitsAndOrdinaryOnesAreAnswered) {
  const std::uint64_t seed = fromEnvironment("QUORVANE_FAST_SEED", 20270102);
  const std::uint64_t count = fromEnvironment("QUORVANE_FAST_CASES", 100000);
  std::printf("seed %llu, %llu operand pairs an operator\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(count));
  std::mt19937_64 random(seed);
  for (const ArithmeticOperator op : kOperators) {
    std::uint64_t answered = 0;
    std::uint64_t ordinaryCases = 0;
    std::uint64_t ordinaryDeclined = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
      const int kind = static_cast<int>(random() % 6);
      const ComplexValue z1 = randomOperand(random, kind == 5 ? 0 : kind);
      ComplexValue z2 = kind == 5 && z1.im != 0.0 ? cancellingPartner(random, z1, op)
                                                  : randomOperand(random, kind == 5 ? 0 : kind);
      if (op == Divide && z2.re == 0.0 && z2.im == 0.0) z2.re = 1.0;
      const bool fast = checkFastOperation(op, z1, z2);
      answered += fast ? 1 : 0;
      if (kind == 0 && ordinary(z1) && ordinary(z2)) {
        ++ordinaryCases;
        ordinaryDeclined += fast ? 0 : 1;
      }
    }
    std::printf("%s: %llu answered fast, %llu of %llu ordinary ones declined\n", nameOf(op),
                static_cast<unsigned long long>(answered),
                static_cast<unsigned long long>(ordinaryDeclined),
                static_cast<unsigned long long>(ordinaryCases));
    // A stage that declines more than a few ordinary operands is broken, not careful.
    EXPECT_LT(ordinaryDeclined, ordinaryCases / 1000 + 1) << nameOf(op);
  }
}

// x with its binary exponent reduced to -2 .. 2, so that high powers stay in the range.
double modest(double x) {
  int exponent = 0;
  const double significand = std::frexp(x, &exponent);
  return std::ldexp(significand, exponent % 3);
}

TEST(FastArithmetic, RandomPowersGiveMpcsBitsAndOrdinaryOnesAreAnswered) {
  const std::uint64_t seed = fromEnvironment("QUORVANE_FAST_SEED", 20270103);
  const std::uint64_t count = fromEnvironment("QUORVANE_FAST_CASES", 100000);
  std::mt19937_64 random(seed);
  for (const int n : {2, 3, -1, -2, 4, 5, -3, 7, 12, -16, 33, 64, -64}) {
    std::uint64_t answered = 0;
    std::uint64_t ordinaryDeclined = 0;
    for (std::uint64_t i = 0; i < count / 10; ++i) {
      const int kind = static_cast<int>(random() % 5);
      ComplexValue z = randomOperand(random, kind);
      if (kind == 0) z = {modest(z.re), modest(z.im)};
      if (z.re == 0.0 && z.im == 0.0) z.im = 0.5;
      const bool fast = checkFastPower(z, n);
      answered += fast ? 1 : 0;
      const bool small = std::fabs(z.re) >= 0.25 && std::fabs(z.re) <= 4 &&
                         std::fabs(z.im) >= 0.25 && std::fabs(z.im) <= 4;
      ordinaryDeclined += small && std::abs(n) <= 3 && !fast ? 1 : 0;
    }
    std::printf("z^%d: %llu of %llu answered fast\n", n, static_cast<unsigned long long>(answered),
                static_cast<unsigned long long>(count / 10));
    EXPECT_LT(ordinaryDeclined, count / 10000 + 1) << n;
  }
}

struct OperationCase {
  const char* why;
  ArithmeticOperator op;
  ComplexValue z1;
  ComplexValue z2;
  bool answeredFast;  // the cases where an exact or easy value must not go to the exact path
};

TEST(FastArithmetic, HardCasesGiveMpcsBits) {
  const double tiny = 0x1p-60;
  const OperationCase cases[] = {
      {"a sum's tie, to even (down)", Add, {1, 0}, {0x1p-53, 0}, true},
      {"a sum's tie, to even (up)", Add, {1 + 0x1p-52, 0}, {0x1p-53, 0}, true},
      {"a subnormal difference", Subtract, {0x1p-1022, 1}, {kSmallestSubnormal, 1}, true},
      {"a sum at the top overflows", Add, {kLargest, 0}, {0x1p970, 0}, false},
      {"a sum just below the tie at the top", Add, {kLargest, 0}, {0x1p969, 0}, true},
      {"zeros of both signs", Add, {-0.0, -0.0}, {-0.0, 0.0}, true},
      {"x - x", Subtract, {-3.5, 0.25}, {-3.5, 0.25}, true},
      {"a product's tie, to even", Multiply, {1 + 0x1p-52, 0}, {1.5, 0}, true},
      {"a product's other tie", Multiply, {1 + 0x1p-51 + 0x1p-52, 0}, {1.5, 0}, true},
      // The real parts lie 2^-120 below and above a midpoint: a sum that dropped the last of
      // the four products' parts would round both to even, up.
      {"a product's tie broken by -2^-120",
       Multiply,
       {1 + 0x1p-52, 0x1p-60},
       {1.5, 0x1p-60},
       false},
      {"a product's tie broken by 2^-120",
       Multiply,
       {1 + 0x1p-52, 0x1p-60},
       {1.5, -0x1p-60},
       false},
      {"products that cancel exactly", Multiply, {0.1, 0.3}, {0.3, 0.1}, true},
      {"a real part that cancels exactly, an imaginary part 2^-104 above a tie",
       Multiply,
       {1 + 0x1p-52, 1 - 0x1p-53},
       {1 - 0x1p-53, 1 + 0x1p-52},
       false},
      {"a quotient part whose error bound underflows",
       Divide,
       {-0x1.408c38519883p-23, -0.0},
       {0x1.bb6e9a1738c4ep+390, -0x1.add7e70f195ccp-217},
       false},
      {"a near cancellation", Multiply, {0.1, 0.7}, {0.7, 0.1 + 0x1p-56}, false},
      {"signed zeros of a product", Multiply, {-1, 0}, {0, -0.0}, true},
      {"a product below the domain", Multiply, {0x1p-600, 1}, {0x1p-500, 1}, false},
      {"a subnormal product", Multiply, {0x1p-537, 0}, {0x1p-537 * 3, 0}, false},
      {"an overflowing product", Multiply, {0x1p600, 0x1p600}, {0x1p500, 0}, false},
      {"a product near the top", Multiply, {kLargest, kLargest}, {0.5, 0.5}, false},
      {"an ordinary quotient", Divide, {1, 2}, {3, 4}, true},
      {"an exact quotient", Divide, {6, -8}, {3, -4}, true},
      {"a quotient by a real", Divide, {1, tiny}, {3, 0}, true},
      {"a quotient's cancelling numerator", Divide, {0.1, 0.7}, {0.7, -0.1 - 0x1p-56}, false},
      {"a quotient whose numerator cancels exactly", Divide, {0.1, 0.3}, {0.3, -0.1}, true},
      {"a subnormal quotient's tie",
       Divide,
       {kSmallestSubnormal, kSmallestSubnormal},
       {2, 0},
       false},
      {"a quotient beyond the range", Divide, {1, 0}, {0x1p-1070, 0}, false},
      {"a quotient just inside the range", Divide, {0x1p300, 0}, {0x1p-700, 0x1p-700}, false},
      {"the window's wrong quotient", Divide, {1, 0}, {1e-160, 0}, false},
      {"a huge denominator", Divide, {1, 1}, {1e300, 1e300}, false},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.why);
    const bool fast = checkFastOperation(c.op, c.z1, c.z2);
    if (c.answeredFast) {
      EXPECT_TRUE(fast);
    }
    checkOperation(c.op, c.z1, c.z2);
  }
}

struct PowerCase {
  const char* why;
  ComplexValue z;
  int n;
  bool answeredFast;
};

TEST(FastArithmetic, HardPowersGiveMpcsBits) {
  const PowerCase cases[] = {
      {"a square on the diagonal: an exact zero part", {0.123456789, 0.123456789}, 2, true},
      {"(1 + i)^2 = 2i", {1, 1}, 2, true},
      {"(1 + i)^-2 = -i/2", {1, 1}, -2, true},
      {"a real's power", {-3, 0}, 5, true},
      {"an imaginary power", {0, 2}, 3, true},
      {"z^1 keeps z, a zero part +0", {-0.0, -2.5}, 1, true},
      {"a cube's cancelling real part", {1, std::sqrt(3.0)}, 3, false},
      {"a square next to the diagonal", {0.75, 0.75 + 0x1p-53}, 2, false},
      {"a power beyond the range", {1e10, 1e10}, 64, false},
      {"a power below the domain", {1e-10, 1e-10}, 64, false},
      {"a negative power of a large number", {0x1p300, 0x1p300}, -3, false},
      {"a power near 1", {1 + 0x1p-40, 0x1p-30}, 64, true},
      {"a power on the unit circle", {0.6, 0.8}, -7, true},
  };
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(c.why);
    const bool fast = checkFastPower(c.z, c.n);
    if (c.answeredFast) {
      EXPECT_TRUE(fast);
    }
    checkPower(c.z, c.n);
  }
  // 0^n, z^0 and |n| beyond the fast range are not the fast stage's.
  EXPECT_FALSE(fastWholePower({1, 1}, 0));
  EXPECT_FALSE(fastWholePower({1, 0}, kMaxFastExponent + 1));
  EXPECT_TRUE(fastWholePower({1, 0}, kMaxFastExponent));
  checkPower({1.5, -0.5}, kMaxFastExponent + 1);
}

TEST(FastArithmetic, DeclinesOutsideItsDomain) {
  const double nan = std::nan("");
  const double infinity = std::numeric_limits<double>::infinity();
  for (const ArithmeticOperator op : {Multiply, Divide}) {
    for (const ComplexValue z :
         {ComplexValue{0x1p401, 1}, {1, 0x1p-401}, {nan, 1}, {1, infinity}}) {
      EXPECT_FALSE(fastOperation(op, z, {1, 1})) << nameOf(op) << describe(z);
      EXPECT_FALSE(fastOperation(op, {1, 1}, z)) << nameOf(op) << describe(z);
    }
  }
  for (const ArithmeticOperator op : {Add, Subtract}) {
    EXPECT_FALSE(fastOperation(op, {nan, 1}, {1, 1})) << nameOf(op);
    EXPECT_FALSE(fastOperation(op, {1, infinity}, {1, 1})) << nameOf(op);
    EXPECT_FALSE(fastOperation(op, {kLargest, 1}, {op == Add ? kLargest : -kLargest, 1}));
  }
}

TEST(FastArithmetic, OtherRoundingModesSendEverythingToTheExactPath) {
  const ComplexValue z1 = {0.1, 0.7};
  const ComplexValue z2 = {1.0 / 3, -0.2};
  const ComplexValue before = roundedOperation(Divide, z1, z2);
  ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
  bool declined = true;
  for (const ArithmeticOperator op : kOperators) declined = declined && !fastOperation(op, z1, z2);
  declined = declined && !fastWholePower(z1, 2);
  const ComplexValue downward = roundedOperation(Divide, z1, z2);
  std::fesetround(FE_TONEAREST);
  EXPECT_TRUE(declined);
  EXPECT_TRUE(sameBits(before, downward));
  EXPECT_TRUE(fastOperation(Divide, z1, z2));
}

}  // namespace
}  // namespace quorvane
