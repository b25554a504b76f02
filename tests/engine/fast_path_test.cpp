// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended arithmetic computes finite operands in integer arithmetic and hands the rest to
// MPFR. Both paths must give the same bits and the same conditions, so every case here runs
// through the public operation and through MPFR's general path. The operands are drawn to reach
// the corners where an integer implementation goes wrong: ties, carries out of the significand,
// cancellation, alignment shifts around 64 and 128 bits, and results next to the overflow and
// subnormal boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "engine/float_model/extended_arithmetic.h"
#include "engine/float_model/mpfr_arithmetic.h"

namespace quorvane {
namespace {

constexpr std::uint64_t kSeed = 20240611;
constexpr int kCasesPerOperation = 100'000;
constexpr int kMinNormal = 1 - Extended::kBias;  // -16382
constexpr int kMaxExponent = Extended::kBias;    // 16383
constexpr int kMinSubnormal = kMinNormal - 63;   // 2^-16445

using Operation = Extended (*)(Extended, Extended, FloatStatus&);

struct OperationPair {
  const char* name;
  Operation fast;
  Operation general;
  // For a product or quotient: the exponent of a second operand that puts the result near
  // `target`, given the first's. Sums (nullptr here) take terms of nearby exponents instead.
  int (*exponentFor)(int first, int target);
};

const OperationPair kOperations[] = {
    {"add", extended_arithmetic::add, mpfr_arithmetic::add, nullptr},
    {"subtract", extended_arithmetic::subtract, mpfr_arithmetic::subtract, nullptr},
    {"multiply", extended_arithmetic::multiply, mpfr_arithmetic::multiply,
     [](int first, int target) { return target - first; }},
    {"divide", extended_arithmetic::divide, mpfr_arithmetic::divide,
     [](int first, int target) { return first - target; }},
};

std::string describe(Extended x) {
  char text[40];
  std::snprintf(text, sizeof text, "{0x%04X, 0x%016llX}", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

// Draws from mt19937_64's raw output only, whose sequence the standard fixes.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
  int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }

  // Significands with structure: runs of ones and zeros make exact ties and carries likely.
  std::uint64_t significand() {
    const std::uint64_t top = Extended::kIntegerBit;
    const int shift = between(0, 63);
    switch (below(7)) {
      case 0:
        return top | (random_() & random_() & random_());
      case 5:
        return top | below(4);  // bits only at the ends
      case 1:
        return (top | random_()) & ~((std::uint64_t{1} << shift) - 1);  // trailing zeros
      case 2:
        return ~std::uint64_t{0} << shift;  // ones, then zeros
      case 3:
        return top | (std::uint64_t{1} << shift);
      default:
        return top | random_();
    }
  }

  // Everywhere in the range, but mostly near the places where rounding changes its rules.
  int exponent() {
    switch (below(5)) {
      case 0:
        return between(kMinSubnormal - 2, kMaxExponent);
      case 1:
        return between(kMaxExponent - 70, kMaxExponent);
      case 2:
        return between(kMinSubnormal - 2, kMinNormal + 70);
      default:
        return between(-70, 70);
    }
  }

  // A value 1.xxx * 2^exponent, encoded as the format does: subnormal below 2^-16382 (with the
  // bits that do not fit dropped), zero when nothing is left.
  Extended value(int exponent) {
    const bool negative = below(2) == 0;
    const std::uint16_t sign = negative ? Extended::kSignBit : 0;
    exponent = std::min(exponent, kMaxExponent);
    std::uint64_t bits = significand();
    if (exponent >= kMinNormal) {
      return {static_cast<std::uint16_t>(sign | (exponent + Extended::kBias)), bits};
    }
    const int shift = kMinNormal - exponent;
    bits = shift >= 64 ? 0 : bits >> shift;
    return {sign, bits};
  }

  Extended special() {
    switch (below(3)) {
      case 0:
        return {static_cast<std::uint16_t>(below(2) << 15), 0};  // a zero
      case 1:
        return extendedInfinity(below(2) == 0);
      default:
        return {0x7FFF, 0xC000000000000000 | below(1000)};  // a NaN
    }
  }

  // A pair whose product or quotient lands near a boundary, or whose terms lie near each other.
  std::pair<Extended, Extended> operands(const OperationPair& operation) {
    if (below(50) == 0) return {below(2) == 0 ? special() : value(exponent()), special()};
    const int first = exponent();
    int second = 0;
    if (operation.exponentFor == nullptr) {
      // Alignment shifts around 64 and 128 bits decide whether bits fall off the smaller term.
      const int aroundWordEdges = (below(2) == 0 ? 64 : 128) + between(-2, 2);
      const int shifts[] = {between(-130, 130), aroundWordEdges, -aroundWordEdges};
      second = below(4) == 0 ? exponent() : first + shifts[below(3)];
    } else {
      const int targets[] = {kMaxExponent - between(0, 2), kMinNormal + between(-2, 2),
                             kMinSubnormal + between(-3, 2), between(-130, 130), exponent()};
      second = operation.exponentFor(first, targets[below(5)]);
    }
    return {value(first), value(std::max(second, kMinSubnormal - 2))};
  }

 private:
  std::mt19937_64 random_;
};

struct Outcome {
  Extended result;
  FloatStatus status;
};

Outcome run(Operation operation, Extended a, Extended b) {
  Outcome outcome;
  outcome.result = operation(a, b, outcome.status);
  return outcome;
}

// Empty when both paths agree.
std::string disagreement(const OperationPair& operation, Extended a, Extended b) {
  const Outcome fast = run(operation.fast, a, b);
  const Outcome general = run(operation.general, a, b);
  if (fast.result == general.result && fast.status.invalid == general.status.invalid &&
      fast.status.divideByZero == general.status.divideByZero &&
      fast.status.overflow == general.status.overflow) {
    return "";
  }
  return std::string(operation.name) + "(" + describe(a) + ", " + describe(b) +
         "): " + describe(fast.result) + (fast.status.any() ? " with a condition" : "") +
         ", MPFR " + describe(general.result) + (general.status.any() ? " with a condition" : "");
}

// Without a 128-bit integer the public operations are MPFR's general path itself, and there is
// nothing to compare.
#ifdef __SIZEOF_INT128__
#define QUORVANE_SKIP_WITHOUT_INTEGER_PATH()
#else
#define QUORVANE_SKIP_WITHOUT_INTEGER_PATH() \
  GTEST_SKIP() << "no 128-bit integer on this host: both paths are MPFR's"
#endif

TEST(ExtendedArithmeticPaths, AgreeOnTheCornersOfRounding) {
  QUORVANE_SKIP_WITHOUT_INTEGER_PATH();
  const Extended one{0x3FFF, Extended::kIntegerBit};
  const Extended largest{0x7FFE, ~std::uint64_t{0}};
  const Extended smallestNormal{0x0001, Extended::kIntegerBit};
  const Extended smallestSubnormal{0x0000, 1};
  const Extended largestSubnormal{0x0000, ~std::uint64_t{0} >> 1};
  const Extended oneAndAnUlp{0x3FFF, Extended::kIntegerBit | 1};
  const Extended half{0x3FFE, Extended::kIntegerBit};
  const Extended three{0x4000, 0xC000000000000000};
  const Extended zero{};
  const Extended minusZero{Extended::kSignBit, 0};
  const std::pair<Extended, Extended> corners[] = {
      {one, negate(one)},                                      // cancellation to +0
      {minusZero, minusZero},                                  // the sign of a zero sum
      {minusZero, zero},                                       //
      {one, Extended{0x3FBF, Extended::kIntegerBit}},          // 1 + 2^-64: a tie, to even
      {oneAndAnUlp, Extended{0x3FBF, Extended::kIntegerBit}},  // a tie, rounded up
      {largest, largest},                                      // overflow
      {largest, oneAndAnUlp},                                  //
      {smallestNormal, half},                                  // into the subnormals
      {largestSubnormal, smallestSubnormal},                   // out of them
      {smallestSubnormal, half},                               // half the smallest: a tie to zero
      {smallestSubnormal, Extended{0x3FFE, 0xC000000000000000}},  // three quarters of it
      {smallestSubnormal, three},                                 //
      {one, three},                                               // 1/3 never ends
      {one, largest},                                             //
      {smallestSubnormal, largest},                               // far below the smallest
      {Extended{0x3FFF, ~std::uint64_t{0}}, Extended{0x3FFF, ~std::uint64_t{0} - 1}},
  };
  for (const OperationPair& operation : kOperations) {
    for (const auto& [a, b] : corners) {
      EXPECT_EQ(disagreement(operation, a, b), "");
      EXPECT_EQ(disagreement(operation, b, a), "");
    }
  }
}

TEST(ExtendedArithmeticPaths, AgreeOnRandomOperands) {
  QUORVANE_SKIP_WITHOUT_INTEGER_PATH();
  std::printf("seed %llu\n", static_cast<unsigned long long>(kSeed));
  OperandSource source(kSeed);
  for (const OperationPair& operation : kOperations) {
    int failures = 0;
    for (int i = 0; i < kCasesPerOperation && failures < 10; ++i) {
      const auto [a, b] = source.operands(operation);
      const std::string mismatch = disagreement(operation, a, b);
      EXPECT_EQ(mismatch, "");
      if (!mismatch.empty()) ++failures;
    }
  }
}

}  // namespace
}  // namespace quorvane
