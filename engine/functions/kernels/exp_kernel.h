// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real exponential in double-double: e^x = 2^(k/64) e^r with |r| <= ln 2/128, 2^(j/64) from a
// table and e^r from a polynomial. Its relative error is at most kExpRelativeError, proven over
// the whole domain by exp_kernel.g (the evaluation, with the reduction and the table) and
// exp_polynomial.sollya (the polynomial's approximation error).

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/argument_reduction.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/kernel_tables.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - e^x| / e^x (exp_kernel.g).
constexpr double kExpRelativeError = 0x1p-75;
// The domain: x = 0, or 2^-300 <= |x| <= 512, where e^x and every value in between lie far
// inside the range of normal doubles.
constexpr double kExpMaxArgument = 512;

// ln 2/64: c1 has 33 bits, so k c1 is exact for |k| <= 2^16 (|x| <= 512 gives |k| <= 47275).
inline constexpr ReductionConstant kLn2Over64 = {
    0x1.71547652b82fep+6,
    0x1.62e42fefa0000p-7,
    0x1.cf79abc9e3b3ap-46,
    -0x1.ff0342542fc33p-100,
};

// e^r - 1 - r - r^2/2 = r^3 (c3 + c4 r + c5 r^2 + c6 r^3 + c7 r^4 + c8 r^5) + error, the Taylor
// coefficients rounded to nearest (exp_polynomial.sollya bounds the error).
inline constexpr double kExpC3 = 0x1.5555555555555p-3;
inline constexpr double kExpC4 = 0x1.5555555555555p-5;
inline constexpr double kExpC5 = 0x1.1111111111111p-7;
inline constexpr double kExpC6 = 0x1.6c16c16c16c17p-10;
inline constexpr double kExpC7 = 0x1.a01a01a01a01ap-13;
inline constexpr double kExpC8 = 0x1.a01a01a01a01ap-16;

// The smallest reduced argument for which r*r is an exact twoProduct.
inline constexpr double kExpMinReduced = 0x1p-400;

// e^x, or nothing outside the domain. Inline, so that its chain of operations overlaps its
// callers' (exp's sine and cosine); as for double_double.h, include this header only from files
// built with the exact double options (engine/CMakeLists.txt).
inline std::optional<DoubleDouble> exponential(double x) {
  if (x == 0.0) return DoubleDouble{1.0, 0.0};
  const double size = std::fabs(x);
  if (!(size >= kMinArgument && size <= kExpMaxArgument)) return std::nullopt;
  const ReducedArgument r = reduced(x, kLn2Over64);
  if (r.hi != 0.0 && std::fabs(r.hi) < kExpMinReduced) return std::nullopt;
  const auto k = static_cast<std::int64_t>(r.k);
  const std::int64_t j = k & (kExpTableSize - 1);
  const std::int64_t e = (k - j) / kExpTableSize;

  // expm1(r) = s.hi + sLo
  const double tailFactor =
      kExpC3 +
      r.hi * (kExpC4 + r.hi * (kExpC5 + r.hi * (kExpC6 + r.hi * (kExpC7 + r.hi * kExpC8))));
  const DoubleDouble square = twoProduct(r.hi, r.hi);
  const double tail = (square.hi * r.hi) * tailFactor;
  const DoubleDouble first = fastTwoSum(r.hi, 0.5 * square.hi);
  const DoubleDouble s = fastTwoSum(first.hi, tail);
  // r.lo s.hi: e^r = e^r.hi (1 + r.lo + ...), and s.hi is most of e^r.hi - 1.
  const double sLo = first.lo + (s.lo + (r.lo + (0.5 * square.lo + r.lo * s.hi)));

  // 2^(j/64) (1 + expm1(r))
  const DoubleDouble t = powersOfTwo()[static_cast<std::size_t>(j)];
  const DoubleDouble m = twoProduct(t.hi, s.hi);
  const double mLo = m.lo + (t.hi * sLo + t.lo * s.hi);
  const DoubleDouble u = fastTwoSum(t.hi, m.hi);
  const DoubleDouble v = fastTwoSum(u.hi, u.lo + (t.lo + mLo));
  const double scale = powerOfTwo(e);
  return DoubleDouble{v.hi * scale, v.lo * scale};
}

}  // namespace quorvane::kernels
