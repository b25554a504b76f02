// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two copies of the fast stage (fast_stage_variant.h) give the same bits: Dekker's error-free
// product and the fused multiply-add's agree wherever the kernels call them, and on x86-64
// processors with FMA the fused copy answers every argument exactly as the portable one (which
// fast_functions_test.cpp holds to MPC), declines included.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "engine/complex/complex_arithmetic.h"
#include "engine/functions/complex_functions.h"
#include "engine/functions/fast_arithmetic.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/fast_power.h"
#include "engine/functions/fast_stage_variant.h"
#include "engine/functions/kernels/double_double.h"

namespace quorvane {
namespace {

using enum ComplexFunction;

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Dekker's condition (double_double.h): no overflow, |a b| >= 2^-969, |a|, |b| < 2^995. Within
// it the pair must be a * b and the exact error, which fma(a, b, -a * b) forms in one rounding
// (std::fma is exact whether the machine has the instruction or the library computes it).
TEST(ErrorFreeProducts, DekkersAndTheKernelsAreTheFusedMultiplyAdds) {
  std::mt19937_64 random(34);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::vector<std::pair<double, double>> operands = {
      {0.0, 3.5},            // a table entry sin 0
      {-0.0, -1.25},         // signed zeros
      {0x1p-485, 0x1p-484},  // the product at 2^-969
      {0x1.fffffffffffffp-485, 0x1.fffffffffffffp-484},
      {0x1.fffffffffffffp994, 0x1.fffffffffffffp-100},  // the split's limit
      {1.0 + 0x1p-52, 1.0 - 0x1p-53},
      {0x1.6a09e667f3bcdp0, 0x1.6a09e667f3bcdp0},  // the square of a root
  };
  for (int i = 0; i < 200000; ++i) {
    const int ea = static_cast<int>(random() % 1200) - 600;
    const int eb = std::clamp(static_cast<int>(random() % 1200) - 600, -960 - ea, 990 - ea);
    const double sa = random() % 2 == 0 ? 1.0 : -1.0;
    operands.emplace_back(sa * std::ldexp(mantissa(random), ea), std::ldexp(mantissa(random), eb));
  }
  for (const auto& [a, b] : operands) {
    const double product = a * b;
    const double error = std::fma(a, b, -product);
    for (const kernels::DoubleDouble p :
         {kernels::dekkerTwoProduct(a, b), kernels::twoProduct(a, b)}) {
      ASSERT_TRUE(sameBits(p.hi, product) && p.lo == error)
          << std::hexfloat << a << " * " << b << ": " << p.hi << " + " << p.lo << ", fused "
          << error;
    }
  }
}

// Restores the variant the start-up chose.
class FastStageVariants : public testing::Test {
 protected:
  void SetUp() override {
    if (!fusedVariantIsAvailable()) GTEST_SKIP() << "no fused copy in this build or processor";
  }
  void TearDown() override { chooseFastStageVariant(FastStageVariant::WithFusedMultiplyAdd); }
};

std::optional<ComplexValue> answer(FastStageVariant variant, ComplexFunction f, ComplexValue z) {
  chooseFastStageVariant(variant);
  return fastComplexFunction(f, z);
}

TEST_F(FastStageVariants, GiveTheSameBitsAndDeclineAlike) {
  EXPECT_EQ(fastStageVariant(), FastStageVariant::WithFusedMultiplyAdd);  // the start-up's choice
  std::mt19937_64 random(2034);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  // Ordinary arguments, wide magnitudes (the series and the domains' edges), and points next to
  // multiples of pi/2, where the rounding tests decide narrowly.
  const auto argument = [&](int kind) -> ComplexValue {
    switch (kind) {
      case 0:
        return {20 * unit(random), 20 * unit(random)};
      case 1:
        return {std::ldexp(unit(random), static_cast<int>(random() % 700) - 350),
                std::ldexp(unit(random), static_cast<int>(random() % 60) - 40)};
      default: {
        const double k = std::floor(200 * unit(random));
        return {
            k * std::numbers::pi / 2 + std::ldexp(unit(random), -static_cast<int>(random() % 50)),
            std::ldexp(unit(random), static_cast<int>(random() % 50) - 40)};
      }
    }
  };
  int answered = 0;
  for (int i = 0; i < 30000; ++i) {
    const ComplexValue z = argument(i % 3);
    for (const ComplexFunction f :
         {Exp, Sin, Cos, Tan, Sinh, Cosh, Tanh, Abs, Sqrt, Arg, Ln, Log10}) {
      for (const ComplexValue w : {z, ComplexValue{z.im, z.re}}) {
        const auto portable = answer(FastStageVariant::Portable, f, w);
        const auto fused = answer(FastStageVariant::WithFusedMultiplyAdd, f, w);
        ASSERT_EQ(portable.has_value(), fused.has_value()) << std::hexfloat << w.re << " " << w.im;
        if (!portable) continue;
        ++answered;
        ASSERT_TRUE(sameBits(portable->re, fused->re) && sameBits(portable->im, fused->im))
            << static_cast<int>(f) << std::hexfloat << " at " << w.re << " " << w.im;
      }
    }
  }
  EXPECT_GT(answered, 400000);  // most of the 720,000: the comparison is not of declines
}

bool sameAnswers(const std::optional<ComplexValue>& a, const std::optional<ComplexValue>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (sameBits(a->re, b->re) && sameBits(a->im, b->im));
}

// The arithmetic's products, quotients and powers: operands of every size the domains admit and
// beyond them (declines must agree too), and near-cancelling ones, whose rounding tests decide
// narrowly.
TEST_F(FastStageVariants, GiveTheSameArithmeticBits) {
  std::mt19937_64 random(3434);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const auto operand = [&](int kind) -> ComplexValue {
    switch (kind) {
      case 0:
        return {4 * unit(random), 4 * unit(random)};
      case 1:
        return {std::ldexp(unit(random), static_cast<int>(random() % 1000) - 500),
                std::ldexp(unit(random), static_cast<int>(random() % 1000) - 500)};
      default:
        return {1.0 + std::ldexp(unit(random), -static_cast<int>(random() % 60)),
                std::ldexp(unit(random), -static_cast<int>(random() % 60))};
    }
  };
  const auto inBoth = [](const auto& compute) {
    chooseFastStageVariant(FastStageVariant::Portable);
    const std::optional<ComplexValue> portable = compute();
    chooseFastStageVariant(FastStageVariant::WithFusedMultiplyAdd);
    return std::pair{portable, compute()};
  };
  int answered = 0;
  for (int i = 0; i < 100000; ++i) {
    const ComplexValue z1 = operand(i % 3);
    // A near-conjugate or near-reciprocal of z1 now and then: cancellation in a part.
    const ComplexValue z2 =
        i % 5 == 0 ? ComplexValue{z1.re * (1 + 0x1p-40 * unit(random)), -z1.im} : operand(i % 3);
    for (const ArithmeticOperator op : {ArithmeticOperator::Multiply, ArithmeticOperator::Divide}) {
      const auto [portable, fused] = inBoth([&] { return fastOperation(op, z1, z2); });
      ASSERT_TRUE(sameAnswers(portable, fused))
          << static_cast<int>(op) << std::hexfloat << " of " << z1.re << " " << z1.im << " and "
          << z2.re << " " << z2.im;
      answered += portable.has_value();
    }
    const int n = static_cast<int>(random() % 139) - 69;  // beyond kMaxFastExponent too
    const auto [portable, fused] = inBoth([&] { return fastWholePower(z1, n); });
    ASSERT_TRUE(sameAnswers(portable, fused))
        << std::hexfloat << z1.re << " " << z1.im << " ^ " << std::dec << n;
    answered += portable.has_value();
  }
  EXPECT_GT(answered, 150000);  // most of the 300,000: the comparison is not of declines
}

// The powers z^w: bases over many binades and next to the unit circle, exponents of every size
// the domain admits and beyond it (declines must agree too).
TEST_F(FastStageVariants, GiveTheSamePowerBits) {
  std::mt19937_64 random(3435);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const auto inBoth = [](ComplexValue z, ComplexValue w) {
    chooseFastStageVariant(FastStageVariant::Portable);
    const std::optional<ComplexValue> portable = fastPower(z, w);
    chooseFastStageVariant(FastStageVariant::WithFusedMultiplyAdd);
    return std::pair{portable, fastPower(z, w)};
  };
  int answered = 0;
  for (int i = 0; i < 100000; ++i) {
    const double scale = i % 3 == 1 ? std::ldexp(1.0, static_cast<int>(random() % 200) - 100)
                         : i % 3 == 2
                             ? 1 + std::ldexp(unit(random), -static_cast<int>(random() % 60))
                             : 4.0;
    const ComplexValue z = {scale * unit(random), scale * unit(random)};
    const double size = i % 4 == 3 ? 300.0 : 2.0;
    const ComplexValue w = {size * unit(random), i % 5 == 0 ? 0.0 : size * unit(random)};
    const auto [portable, fused] = inBoth(z, w);
    ASSERT_TRUE(sameAnswers(portable, fused))
        << std::hexfloat << "(" << z.re << ", " << z.im << ")^(" << w.re << ", " << w.im << ")";
    answered += portable.has_value();
  }
  EXPECT_GT(answered, 50000);  // most of them: the comparison is not of declines
}

}  // namespace
}  // namespace quorvane
