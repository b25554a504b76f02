// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/float_model/extended_arithmetic.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/float_model/mpfr_arithmetic.h"
#include "engine/float_model/round_shift.h"

// Addition, subtraction, multiplication and division of two finite values are the engine's inner
// loop: every digit read, every power-of-ten scaling and every step of the complex arithmetic.
// MPFR spends most of its time there on set-up (exponent range, flags, thread-local state), so
// these four compute in 128-bit integer arithmetic and round in one place, the way the x87 unit
// does in hardware. Everything else (infinities, NaNs, a zero divisor, unnormal encodings that
// no engine step makes, square root and arc tangent) goes to MPFR, which stays the definition:
// a test compares the two paths bit for bit. Without 128-bit integers MPFR does it all.

namespace quorvane {
namespace {

#ifdef __SIZEOF_INT128__
#define QUORVANE_INTEGER_PATH 1

__extension__ using Wide = unsigned __int128;

constexpr int kMinNormalExponent = 1 - Extended::kBias;  // -16382
constexpr int kMaxExponent = Extended::kBias;            // 16383
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
constexpr int kWordBits = 64;

std::uint64_t high(Wide x) {
  return static_cast<std::uint64_t>(x >> 64);
}
std::uint64_t low(Wide x) {
  return static_cast<std::uint64_t>(x);
}

int countLeadingZeros(Wide x) {
  return high(x) != 0 ? std::countl_zero(high(x)) : 64 + std::countl_zero(low(x));
}

// x shifted right, with every bit shifted out folded into the lowest bit, so that rounding later
// still sees that the discarded part was not zero.
Wide shiftRightJamming(Wide x, int shift) {
  if (shift == 0) return x;
  if (shift >= 128) return x != 0 ? 1 : 0;
  const Wide lost = x & ((Wide{1} << shift) - 1);
  return (x >> shift) | (lost != 0 ? 1 : 0);
}

// A finite value whose encoding the integer path takes: zero, or a significand with its integer
// bit set exactly when the biased exponent is not 0. Anything else goes the general path.
bool isPlain(Extended x) {
  return x.isFinite() &&
         ((x.significand & Extended::kIntegerBit) != 0) == (x.biasedExponent() != 0);
}

// normalize() for the common case inline: a normal value needs no shift.
NormalizedExtended unpack(Extended x) {
  if (x.biasedExponent() == 0) return normalize(x);
  return {x.isNegative(), x.biasedExponent() - Extended::kBias, x.significand};
}

Extended signedZero(bool negative) {
  return {negative ? Extended::kSignBit : std::uint16_t{0}, 0};
}

// The one place where the integer path rounds: the exact result is
// significand * 2^(exponent - 127) with bit 127 of the significand set (lower bits may be jammed).
// It is rounded once to nearest, ties to even, to 64 bits in the normal range, or to a multiple
// of 2^-16445 below it; a result beyond the largest extended value overflows to an infinity.
Extended roundAndPack(bool negative, int exponent, Wide significand, FloatStatus& status) {
  const std::uint16_t sign = negative ? Extended::kSignBit : 0;
  if (exponent >= kMinNormalExponent) {
    std::uint64_t kept = roundShiftRightEven(high(significand), low(significand), kWordBits);
    if (kept == 0) {  // the carry ran out of the significand
      kept = Extended::kIntegerBit;
      ++exponent;
    }
    if (exponent > kMaxExponent) {
      status.overflow = true;
      return extendedInfinity(negative);
    }
    return {static_cast<std::uint16_t>(sign | (exponent + Extended::kBias)), kept};
  }
  // Below the normal range the last kept bit is worth 2^-16445; far enough below, nothing is
  // kept and the result is a zero.
  const int shift = kWordBits + (kMinNormalExponent - exponent);
  const std::uint64_t rounded = roundShiftRightEven(high(significand), low(significand), shift);
  // A carry into bit 63 makes the smallest normal value, whose biased exponent is 1.
  return {static_cast<std::uint16_t>(sign | (rounded >> 63)), rounded};
}

// |a| + |b| or |a| - |b| for nonzero a, b with |a| >= |b|; the result takes the sign of a.
Extended addMagnitudes(NormalizedExtended a, NormalizedExtended b, bool subtractB,
                       FloatStatus& status) {
  // Bit 127 stays free for the carry of a sum.
  const Wide left = Wide{a.significand} << 63;
  const Wide right = shiftRightJamming(Wide{b.significand} << 63, a.exponent - b.exponent);
  const Wide sum = subtractB ? left - right : left + right;
  if (sum == 0) return signedZero(false);  // x - x is +0 when rounding to nearest
  const int shift = countLeadingZeros(sum);
  return roundAndPack(a.negative, a.exponent + 1 - shift, sum << shift, status);
}

bool magnitudeBelow(const NormalizedExtended& a, const NormalizedExtended& b) {
  return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

Extended addPlain(Extended a, Extended b, FloatStatus& status) {
  if (b.isZero()) return a.isZero() ? signedZero(a.isNegative() && b.isNegative()) : a;
  if (a.isZero()) return b;
  NormalizedExtended x = unpack(a);
  NormalizedExtended y = unpack(b);
  if (magnitudeBelow(x, y)) std::swap(x, y);
  return addMagnitudes(x, y, x.negative != y.negative, status);
}

Extended multiplyPlain(Extended a, Extended b, FloatStatus& status) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isZero() || b.isZero()) return signedZero(negative);
  const NormalizedExtended x = unpack(a);
  const NormalizedExtended y = unpack(b);
  // The product of two 64-bit significands is exact in 128 bits; its top bit is 126 or 127.
  const Wide product = Wide{x.significand} * y.significand;
  const int shift = countLeadingZeros(product);
  return roundAndPack(negative, x.exponent + y.exponent + 1 - shift, product << shift, status);
}

// Requires b nonzero.
Extended dividePlain(Extended a, Extended b, FloatStatus& status) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isZero()) return signedZero(negative);
  const NormalizedExtended x = unpack(a);
  const NormalizedExtended y = unpack(b);
  // Scaled so that the quotient has exactly 64 bits: 2^63 <= quotient < 2^64.
  const bool smaller = x.significand < y.significand;
  const Wide numerator = Wide{x.significand} << (smaller ? 64 : 63);
  const std::uint64_t quotient = static_cast<std::uint64_t>(numerator / y.significand);
  const std::uint64_t remainder = static_cast<std::uint64_t>(numerator % y.significand);
  // Below the quotient only the rounding matters: whether the remainder is above, at or below
  // half the divisor, and whether it is zero. That is what these stand-in low bits say.
  std::uint64_t fraction = 0;
  if (remainder != 0) {
    const std::uint64_t complement = y.significand - remainder;
    fraction = remainder == complement ? kHalf : (remainder > complement ? kHalf | 1 : 1);
  }
  const int exponent = x.exponent - y.exponent - (smaller ? 1 : 0);
  return roundAndPack(negative, exponent, (Wide{quotient} << 64) | fraction, status);
}

#endif  // __SIZEOF_INT128__

}  // namespace

namespace extended_arithmetic {

Extended add(Extended a, Extended b, FloatStatus& status) {
#ifdef QUORVANE_INTEGER_PATH
  if (isPlain(a) && isPlain(b)) return addPlain(a, b, status);
#endif
  return mpfr_arithmetic::add(a, b, status);
}

Extended subtract(Extended a, Extended b, FloatStatus& status) {
#ifdef QUORVANE_INTEGER_PATH
  if (isPlain(a) && isPlain(b)) return addPlain(a, negate(b), status);
#endif
  return mpfr_arithmetic::subtract(a, b, status);
}

Extended multiply(Extended a, Extended b, FloatStatus& status) {
#ifdef QUORVANE_INTEGER_PATH
  if (isPlain(a) && isPlain(b)) return multiplyPlain(a, b, status);
#endif
  return mpfr_arithmetic::multiply(a, b, status);
}

Extended divide(Extended a, Extended b, FloatStatus& status) {
#ifdef QUORVANE_INTEGER_PATH
  if (isPlain(a) && isPlain(b) && !b.isZero()) return dividePlain(a, b, status);
#endif
  return mpfr_arithmetic::divide(a, b, status);
}

Extended squareRoot(Extended a, FloatStatus& status) {
  return mpfr_arithmetic::squareRoot(a, status);
}

Extended arcTangent(Extended a, FloatStatus& status) {
  return mpfr_arithmetic::arcTangent(a, status);
}

}  // namespace extended_arithmetic
}  // namespace quorvane
