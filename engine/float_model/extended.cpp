// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/float_model/extended.h"

#include <bit>
#include <limits>

#include "engine/float_model/round_shift.h"

namespace quorvane {
namespace {

constexpr int kDoubleBias = 1023;
constexpr int kMinNormalExtendedExponent = 1 - Extended::kBias;  // -16382

// significand / 2^drop rounded to nearest, ties to even, for 0 < drop.
std::uint64_t shiftRightRoundingEven(std::uint64_t significand, int drop) {
  return roundShiftRightEven(significand, 0, 64 + drop);
}

}  // namespace

NormalizedExtended normalize(Extended x) {
  const int biased = x.biasedExponent();
  if (biased == 0) {
    if (x.significand == 0) return {x.isNegative(), kMinNormalExtendedExponent, 0};  // a zero
    const int shift = std::countl_zero(x.significand);
    return {x.isNegative(), kMinNormalExtendedExponent - shift, x.significand << shift};
  }
  return {x.isNegative(), biased - Extended::kBias, x.significand};
}

Extended extendedFromParts(bool negative, int exponent, std::uint64_t significand) {
  const std::uint16_t sign = negative ? Extended::kSignBit : 0;
  if (significand == 0) return {sign, 0};
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;
  if (exponent < kMinNormalExtendedExponent) {
    // Below the normal range the bits are meant to fit a subnormal; any that do not are cut off,
    // and a value wholly below the smallest subnormal is a zero.
    const int drop = kMinNormalExtendedExponent - exponent;
    return {sign, drop >= 64 ? 0 : significand >> drop};
  }
  return {static_cast<std::uint16_t>(sign | (exponent + Extended::kBias)), significand};
}

Extended extendedFromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    Extended special = extendedInfinity(negative);
    special.significand |= fraction << 11;
    return special;
  }
  if (biased == 0) return extendedFromParts(negative, 63 - 1074, fraction);
  // A normal double is a normal extended value with the same significand bits.
  const int exponent = biased - kDoubleBias + Extended::kBias;
  return {static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | exponent),
          Extended::kIntegerBit | (fraction << 11)};
}

Extended extendedFromUint64(std::uint64_t value) {
  return extendedFromParts(false, 63, value);
}

Extended extendedFromInt64(std::int64_t value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                           : static_cast<std::uint64_t>(value);
  return extendedFromParts(negative, 63, magnitude);
}

double roundToDouble(Extended x, bool& overflowed) {
  overflowed = false;
  const std::uint64_t sign = x.isNegative() ? std::uint64_t{1} << 63 : 0;
  if (x.isUnnormal()) return std::bit_cast<double>(sign | (std::uint64_t{0xFFF} << 51));
  if (!x.isFinite()) {
    const std::uint64_t payload = x.isNaN() ? (std::uint64_t{1} << 51) | (x.significand >> 11) : 0;
    return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) | payload);
  }
  if (x.isZero()) return std::bit_cast<double>(sign);

  const NormalizedExtended n = normalize(x);
  // A normal double keeps 53 bits; below 2^-1022 the last kept bit is worth 2^-1074.
  const int drop = n.exponent >= -kDoubleBias + 1 ? 11 : 11 + (-kDoubleBias + 1 - n.exponent);
  std::uint64_t kept = shiftRightRoundingEven(n.significand, drop);
  int exponent = n.exponent;
  if (drop == 11 && kept == (std::uint64_t{1} << 53)) {  // rounding carried into a new bit
    kept >>= 1;
    ++exponent;
  }
  if (drop == 11) {
    if (exponent > kDoubleBias) {
      overflowed = true;
      return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    }
    const auto biased = static_cast<std::uint64_t>(exponent + kDoubleBias);
    return std::bit_cast<double>(sign | (biased << 52) | (kept & ((std::uint64_t{1} << 52) - 1)));
  }
  // Subnormal result: `kept` counts units of 2^-1074; a carry into bit 52 makes it the smallest
  // normal double, which the same bit pattern expresses.
  return std::bit_cast<double>(sign | kept);
}

std::uint64_t roundToUint64(Extended x) {
  if (x.isZero()) return 0;
  const NormalizedExtended n = normalize(x);
  if (n.exponent >= 63) return n.significand;  // the caller guarantees x < 2^64
  return shiftRightRoundingEven(n.significand, 63 - n.exponent);
}

std::int64_t tryTruncateToInt64(Extended x, bool& inRange) {
  inRange = true;
  if (!x.isFinite() || x.isUnnormal()) {
    inRange = false;
    return 0;
  }
  if (x.isZero()) return 0;
  const NormalizedExtended n = normalize(x);
  if (n.exponent < 0) return 0;
  if (n.exponent >= 63) {
    // Only -2^63 itself fits.
    if (n.negative && n.exponent == 63 && n.significand == Extended::kIntegerBit) {
      return std::numeric_limits<std::int64_t>::min();
    }
    inRange = false;
    return 0;
  }
  const std::uint64_t magnitude = n.significand >> (63 - n.exponent);
  return n.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace quorvane
