// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sine and cosine together in double-double: x = k pi/128 + r with |r| <= pi/256,
// sin and cos of j pi/128 (j = k mod 256) from a table, sin r and cos r from polynomials, and
// sin x = S cos r + C sin r, cos x = C cos r - S sin r. Each result lies within
// kSinCosAbsoluteError of the exact value, proven over the whole domain by sin_cos_kernel.g (the
// evaluation, with the reduction and the table) and sin_cos_polynomials.sollya (the polynomials'
// approximation errors). An absolute bound, since sin and cos pass through 0: where they are
// small the rounding test fails, and the exact path answers.

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/argument_reduction.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/kernel_tables.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - sin x| and on |hi + lo - cos x| (sin_cos_kernel.g).
constexpr double kSinCosAbsoluteError = 0x1p-72;
// The domain: x = 0 (where the results are exact), or 2^-300 <= |x| <= 2^14.
constexpr double kSinCosMaxArgument = 0x1p14;

struct SineAndCosine {
  DoubleDouble sin;
  DoubleDouble cos;
  double error;  // kSinCosAbsoluteError, or 0 where both are exact
};

// pi/128: c1 has 31 bits, so k c1 is exact for |k| <= 2^22 (|x| <= 2^14 gives |k| <= 667544).
inline constexpr ReductionConstant kPiOver128 = {
    0x1.45f306dc9c883p+5,
    0x1.921fb54400000p-6,
    0x1.0b4611a626331p-40,
    0x1.1701b839a2520p-94,
};

// sin r = r + r^3 (s3 + s5 r^2 + s7 r^4 + s9 r^6) + error and
// cos r = 1 - r^2/2 + r^4 (c4 + c6 r^2 + c8 r^4 + c10 r^6) + error, the Taylor coefficients
// rounded to nearest (sin_cos_polynomials.sollya bounds the errors).
inline constexpr double kSinS3 = -0x1.5555555555555p-3;
inline constexpr double kSinS5 = 0x1.1111111111111p-7;
inline constexpr double kSinS7 = -0x1.a01a01a01a01ap-13;
inline constexpr double kSinS9 = 0x1.71de3a556c734p-19;
inline constexpr double kCosC4 = 0x1.5555555555555p-5;
inline constexpr double kCosC6 = -0x1.6c16c16c16c17p-10;
inline constexpr double kCosC8 = 0x1.a01a01a01a01ap-16;
inline constexpr double kCosC10 = -0x1.27e4fb7789f5cp-22;

// The smallest reduced argument for which r*r is an exact twoProduct.
inline constexpr double kSinCosMinReduced = 0x1p-400;

// a b + c d for table entries a, c and values b, d near [-1, 1].
inline DoubleDouble sumOfTableProducts(DoubleDouble a, DoubleDouble b, DoubleDouble c,
                                       DoubleDouble d) {
  const DoubleDouble ab = twoProduct(a.hi, b.hi);
  const DoubleDouble cd = twoProduct(c.hi, d.hi);
  const DoubleDouble sum = twoSum(ab.hi, cd.hi);
  const double abLo = ab.lo + (a.hi * b.lo + a.lo * b.hi);
  const double cdLo = cd.lo + (c.hi * d.lo + c.lo * d.hi);
  return twoSum(sum.hi, sum.lo + (abLo + cdLo));  // sum.hi may be small: no fastTwoSum
}

// sin x and cos x, or nothing outside the domain. Inline, as exponential (exp_kernel.h), and
// under the same condition.
inline std::optional<SineAndCosine> sineAndCosine(double x) {
  if (x == 0.0) return SineAndCosine{{0.0, 0.0}, {1.0, 0.0}, 0.0};
  const double size = std::fabs(x);
  if (!(size >= kMinArgument && size <= kSinCosMaxArgument)) return std::nullopt;
  const ReducedArgument r = reduced(x, kPiOver128);
  if (r.hi != 0.0 && std::fabs(r.hi) < kSinCosMinReduced) return std::nullopt;
  const auto k = static_cast<std::int64_t>(r.k);
  const auto j = static_cast<std::size_t>(k & (kSineTableSize - 1));

  const DoubleDouble square = twoProduct(r.hi, r.hi);
  const double u = square.hi;
  const double sinTail = (u * r.hi) * (kSinS3 + u * (kSinS5 + u * (kSinS7 + u * kSinS9)));
  const double cosTail = (u * u) * (kCosC4 + u * (kCosC6 + u * (kCosC8 + u * kCosC10)));
  // sin(r.hi + r.lo) = sin r.hi + r.lo cos r.hi + ..., cos r.hi = 1 - u/2 + ...
  const DoubleDouble sinR = fastTwoSum(r.hi, sinTail + (r.lo - 0.5 * (u * r.lo)));
  // cos(r.hi + r.lo) = cos r.hi - r.lo sin r.hi + ...
  const DoubleDouble half = fastTwoSum(1.0, -0.5 * u);
  const DoubleDouble cosR =
      fastTwoSum(half.hi, half.lo + (-0.5 * square.lo + (cosTail - r.lo * r.hi)));

  const auto& table = sines();
  const DoubleDouble s = table[j];
  const DoubleDouble c = table[(j + kSineTableSize / 4) & (kSineTableSize - 1)];
  const DoubleDouble minusS = {-s.hi, -s.lo};
  return SineAndCosine{sumOfTableProducts(s, cosR, c, sinR),
                       sumOfTableProducts(c, cosR, minusS, sinR), kSinCosAbsoluteError};
}

}  // namespace quorvane::kernels
