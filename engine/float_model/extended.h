// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-bit extended format, held as its bit pattern: a sign bit and a 15-bit biased exponent
// (bias 16383) in `signExponent`, and a 64-bit significand whose top bit is the explicit integer
// bit. A biased exponent of 0 with a nonzero significand is a subnormal (the value is
// significand * 2^-16445); 0x7FFF is an infinity (significand 2^63) or a NaN.
//
// This header only moves values between formats. Every function here is exact, except the store
// into a double, which rounds once to nearest with ties to even. None of them allocates, and none
// depends on the host's own extended type or floating-point mode: they work on integer bit
// patterns.

#include <compare>
#include <cstdint>

namespace quorvane {

struct Extended {
  std::uint16_t signExponent = 0;
  std::uint64_t significand = 0;

  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;
  static constexpr int kBias = 16383;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr bool isNegative() const { return (signExponent & kSignBit) != 0; }
  constexpr int biasedExponent() const { return signExponent & kExponentMask; }
  constexpr bool isZero() const { return biasedExponent() == 0 && significand == 0; }
  constexpr bool isInfinity() const {
    return biasedExponent() == kExponentMask && significand == kIntegerBit;
  }
  constexpr bool isNaN() const { return biasedExponent() == kExponentMask && !isInfinity(); }
  constexpr bool isFinite() const { return biasedExponent() != kExponentMask; }
  // A nonzero exponent with the integer bit clear: an encoding no step ever makes, which the x87
  // unit refuses as an invalid operand. The operations here do the same.
  constexpr bool isUnnormal() const {
    return biasedExponent() != 0 && isFinite() && (significand & kIntegerBit) == 0;
  }

  friend constexpr bool operator==(const Extended&, const Extended&) = default;
};

// Sign change: exact, and it flips the sign of a zero too.
constexpr Extended negate(Extended x) {
  x.signExponent ^= Extended::kSignBit;
  return x;
}

constexpr Extended absolute(Extended x) {
  x.signExponent &= Extended::kExponentMask;
  return x;
}

constexpr Extended extendedInfinity(bool negative) {
  return {static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | Extended::kExponentMask),
          Extended::kIntegerBit};
}

// The extended value nearest to pi (0x4000:C90FDAA22168C235), which the x87 unit's FLDPI loads
// when rounding to nearest. Halving it only lowers the exponent, so pi/2 is exact from it too.
inline constexpr Extended kExtendedPi{0x4000, 0xC90FDAA22168C235};
inline constexpr Extended kExtendedHalfPi{0x3FFF, 0xC90FDAA22168C235};

// A finite nonzero value as significand * 2^(exponent - 63) with the top significand bit set;
// subnormals are normalized, so `exponent` is the base-2 exponent e with 2^e <= |x| < 2^(e+1).
struct NormalizedExtended {
  bool negative;
  int exponent;
  std::uint64_t significand;
};
NormalizedExtended normalize(Extended x);

// Builds the extended value +-significand * 2^(exponent - 63), the significand normalized.
// The value must lie below the largest extended value; below the normal range, bits that do not
// fit a subnormal are cut off (a value wholly below the smallest subnormal becomes a zero).
Extended extendedFromParts(bool negative, int exponent, std::uint64_t significand);

// Loads, all exact.
Extended extendedFromDouble(double value);
Extended extendedFromUint64(std::uint64_t value);
Extended extendedFromInt64(std::int64_t value);

// The store into a double: rounds to 53 significant bits (fewer for a subnormal result), to
// nearest with ties to even. Sets `overflowed` (and yields an infinity) when the rounded
// magnitude reaches 2^1024; an underflow is quiet. Infinities and NaNs pass through unflagged;
// an unnormal gives a NaN.
double roundToDouble(Extended x, bool& overflowed);

// A nonnegative finite value below 2^64 rounded to an integer, ties to even.
std::uint64_t roundToUint64(Extended x);

// Truncation toward zero; `inRange` is false when the result lies outside the signed 64-bit range
// (or x is not finite, or unnormal), and the returned value is then meaningless.
std::int64_t tryTruncateToInt64(Extended x, bool& inRange);

}  // namespace quorvane
