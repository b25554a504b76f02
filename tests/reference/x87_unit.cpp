// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/x87_unit.h"

#include <cfenv>
#include <cstring>
#include <limits>

namespace quorvane::reference {

namespace {

constexpr std::uint16_t kReferenceControlWord = 0x037F;

void loadControlWord(std::uint16_t word) {
#if defined(__i386__) || defined(__x86_64__)
  asm volatile("fldcw %0" : : "m"(word));
#else
  (void)word;
#endif
}

}  // namespace

bool hostHasX87Extended() {
#if defined(__i386__) || defined(__x86_64__)
  // A 64-bit significand tells the x87 format from a double's 53 bits and a quadruple's 113,
  // either of which a compiler for these processors may use for long double.
  return std::numeric_limits<long double>::digits == 64;
#else
  return false;
#endif
}

std::uint16_t x87ControlWord() {
  std::uint16_t word = 0;
#if defined(__i386__) || defined(__x86_64__)
  asm volatile("fnstcw %0" : "=m"(word));
#endif
  return word;
}

void enterReferenceMode() {
  if (x87ControlWord() != kReferenceControlWord) {
    loadControlWord(kReferenceControlWord);
  }
}

// The object takes 12 or 16 bytes, but the value fills the first ten. Just those ten reach the
// result, so padding cannot make equal values look different.
ExtendedBits bitsOf(long double value) {
  // Little-endian 80-bit layout: eight significand bytes, then sign and exponent.
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.signExponent, bytes + sizeof bits.significand, sizeof bits.signExponent);
  return bits;
}

StoredDouble storeIntoDouble(long double value) {
  volatile long double source = value;
  // The flags are sticky: without this clearing, an earlier overflow would be reported as this
  // store's. Storing 1E400L, for example, gives infinity and sets overflow.
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile double target = static_cast<double>(source);
  const bool overflow = std::fetestexcept(FE_OVERFLOW) != 0;
  return {target, overflow};
}

Quotient divideWithFlags(long double numerator, long double denominator) {
  volatile long double top = numerator;
  volatile long double bottom = denominator;
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile long double quotient = top / bottom;
  // 0 / 0 raises the invalid flag and 1 / 0 the divide-by-zero flag. An inexact quotient such as 1
  // / 3 reports neither.
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO);
  return {quotient, (flags & FE_INVALID) != 0, (flags & FE_DIVBYZERO) != 0};
}

}  // namespace quorvane::reference
