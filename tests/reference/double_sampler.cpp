// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/double_sampler.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace quorvane::reference {

namespace {

constexpr std::uint64_t kExponentField = 0x7FF0000000000000;
constexpr std::uint64_t kFractionField = 0x000FFFFFFFFFFFFF;

// strtod takes its decimal point from the C locale, so the texts built here with "." rely on the
// default "C" locale being in force.
double fromText(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

double anyBitPattern(RandomSource& random) {
  for (;;) {
    // The sign bit is cleared because sampleDouble chooses the sign. An exponent field of all ones
    // means infinity or NaN, so such a pattern is thrown away and drawn again, about once in 2048
    // draws.
    const std::uint64_t bits = random.bits() & ~(std::uint64_t{1} << 63);
    if ((bits & kExponentField) != kExponentField) return std::bit_cast<double>(bits);
  }
}

double subnormal(RandomSource& random) {
  // Drawing the width first makes tiny subnormals as frequent as large ones; uniform fraction bits
  // would nearly always give values near the top of the range. A fraction of zero becomes 1, the
  // smallest subnormal.
  const int width = random.between(1, 52);
  const std::uint64_t fraction = random.bits() & ((std::uint64_t{1} << width) - 1);
  return std::bit_cast<double>(fraction == 0 ? 1 : fraction);
}

double nearPowerOfTen(RandomSource& random) {
  return stepUlps(random, fromText("1e" + std::to_string(random.between(-323, 308))), 2);
}

// The lowest power, 2^-1074, is the smallest subnormal, so two steps down pass through zero to
// -2^-1074. The result is therefore not always positive.
double nearPowerOfTwo(RandomSource& random) {
  return stepUlps(random, std::ldexp(1.0, random.between(-1074, 1023)), 2);
}

double nearRangeEnds(RandomSource& random) {
  switch (random.below(3)) {
    case 0:
      // One unit in the last place of the largest double is 2^971.
      return std::numeric_limits<double>::max() -
             static_cast<double>(random.below(16)) * std::ldexp(1.0, 971);
    case 1:
      return static_cast<double>(random.between(1, 64)) * std::numeric_limits<double>::denorm_min();
    default:
      // The smallest normal double, moved by up to three units, falls on either side of the border
      // with the subnormals.
      return stepUlps(random, std::numeric_limits<double>::min(), 3);
  }
}

// Digits that end right on, or just beside, the point where rounding to 15 (or 18) digits turns:
// a 5 followed by nothing, by zeros, by nines or by a trailing one.
double onDecimalRoundingBoundary(RandomSource& random) {
  const int leading = random.oneIn(2) ? 15 : 17;
  // A run of nines makes rounding up carry through every digit: fifteen nines followed by a 5
  // become a 1 with a larger exponent.
  std::string digits =
      random.oneIn(8) ? std::string(leading, '9') : random.significantDigits(leading);
  static constexpr const char* kTails[] = {"5",    "50",   "4999999", "5000001", "49999", "50001",
                                           "4999", "5001", "9999999", "0000001", "499",   "500"};
  digits += kTails[random.below(std::size(kTails))];
  const int exponent = random.between(-323, 308);
  return stepUlps(random, fromText("0." + digits + "e" + std::to_string(exponent)), 1);
}

double simpleValue(RandomSource& random) {
  if (random.oneIn(2)) return static_cast<double>(random.below(1000001));
  // Drawn in its own statement because the operands of / may be evaluated in either order, which
  // would let the same seed give different quotients.
  const int numerator = random.between(1, 1000);
  return static_cast<double>(numerator) / random.between(1, 1000);
}

}  // namespace

// A negative step count moves toward minus infinity, a positive one toward plus infinity. At the
// largest double an upward step would give infinity, so the loop stops and keeps the last finite
// value.
double stepUlps(RandomSource& random, double value, int maxSteps) {
  const int steps = random.between(-maxSteps, maxSteps);
  const double toward = steps < 0 ? -INFINITY : INFINITY;
  for (int i = 0; i < std::abs(steps); ++i) {
    const double next = std::nextafter(value, toward);
    if (std::isinf(next)) break;
    value = next;
  }
  return value;
}

// Up to 21 digits are drawn, more than a double can hold, so the reading has to round. A single
// digit gives a form like "7.e5", which strtod accepts. For a finite result highExponent must not
// exceed 307, since 9e308 reads as infinity.
double sampleDoubleBetween(RandomSource& random, int lowExponent, int highExponent) {
  const std::string digits = random.significantDigits(random.between(1, 21));
  const int exponent = random.between(lowExponent, highExponent);
  return fromText(digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent));
}

double sampleDouble(RandomSource& random) {
  double magnitude = 0;
  switch (random.below(8)) {
    case 0:
      magnitude = anyBitPattern(random);
      break;
    case 1:
      magnitude = subnormal(random);
      break;
    case 2:
      magnitude = nearPowerOfTen(random);
      break;
    case 3:
      magnitude = nearPowerOfTwo(random);
      break;
    case 4:
      magnitude = nearRangeEnds(random);
      break;
    case 5:
      magnitude = onDecimalRoundingBoundary(random);
      break;
    case 6:
      magnitude = simpleValue(random);
      break;
    default:
      magnitude = sampleDoubleBetween(random, -30, 30);
      break;
  }
  // One of eight sources is chosen with equal chance and the sign is applied last, so a zero
  // magnitude can also come out as -0.0.
  return random.oneIn(2) ? -magnitude : magnitude;
}

}  // namespace quorvane::reference
