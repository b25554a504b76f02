// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value as the unevaluated sum hi + lo of two doubles, and the error-free transformations the
// kernels build on. Each is exact under the condition it names (the theorems of Knuth, Dekker and
// Veltkamp), with every operation rounded once to nearest in binary64: the kernels are compiled
// without contraction into fused multiply-adds and never for the x87 (floating_point_checks.h).
// The proofs (the .g files beside the kernels) take these results as exact and every other
// operation as rounded. Call them only from files built with the exact double options
// (engine/CMakeLists.txt): an inline copy compiled for the x87 could take their place.

#include <bit>
#include <cmath>
#include <cstdint>

namespace quorvane::kernels {

struct DoubleDouble {
  double hi;
  double lo;
};

// a + b = hi + lo exactly, for any finite a and b whose sum does not overflow (Knuth).
inline DoubleDouble twoSum(double a, double b) {
  const double sum = a + b;
  const double bPart = sum - a;
  const double aPart = sum - bPart;
  return {sum, (a - aPart) + (b - bPart)};
}

// a + b = hi + lo exactly when a is 0 or the exponent of a is at least that of b (Dekker).
inline DoubleDouble fastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a = hi + lo with hi and lo of at most 26 bits each, for |a| below 2^995 (Veltkamp).
inline DoubleDouble split(double a) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double scaled = kSplitter * a;
  const double hi = scaled - (scaled - a);
  return {hi, a - hi};
}

// a * b = hi + lo exactly when neither overflows and the exact product's last bit lies at or
// above 2^-1074, which holds when |a * b| >= 2^-969 (Dekker). Every operation an ordinary
// rounded one: the same on every machine.
inline DoubleDouble dekkerTwoProduct(double a, double b) {
  const double product = a * b;
  const DoubleDouble as = split(a);
  const DoubleDouble bs = split(b);
  const double error =
      (((as.hi * bs.hi - product) + as.hi * bs.lo) + as.lo * bs.hi) + as.lo * bs.lo;
  return {product, error};
}

// The same pair, a * b and its exact error. Where the compiler has a fused multiply-add in
// hardware for this build (aarch64 always; x86-64 built with -mfma), fma(a, b, -a*b) forms the
// error in one rounding, exact whenever it is representable, which Dekker's condition above
// implies: so both give the same bits wherever the kernels call them (a test compares them).
// An explicit std::fma is a fused operation under -ffp-contract=off too; the x87 and 32-bit
// x86 keep Dekker's splitting.
inline DoubleDouble twoProduct(double a, double b) {
#if defined(__FMA__) || defined(__aarch64__)
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
#else
  return dekkerTwoProduct(a, b);
#endif
}

// The exponent e of a positive normal double, 2^e <= value < 2^(e+1): the kernels scale their
// parts by 2^-e into [1, 2).
inline std::int64_t exponentOf(double value) {
  return static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7FF) - 1023;
}

// 2^e, exactly, for -1022 <= e <= 1023.
inline double powerOfTwo(std::int64_t e) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// An upper bound on relativeBound |v| for the exact value v near the normalized hi + lo: |hi + lo|
// <= |hi| (1 + 2^-52), v lies within far less than 2^-60 |v| of it, and the product's rounding
// adds 2^-53; the factor 1 + 2^-20 covers all three with room to spare.
inline double errorBound(double relativeBound, DoubleDouble value) {
  return relativeBound * std::fabs(value.hi) * (1 + 0x1p-20);
}

}  // namespace quorvane::kernels
