// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logarithm of the squared modulus, log(x^2 + y^2), in double-double: the parts scaled by a
// power of 2, their squares summed exactly but for the last low part, the sum written as
// 2^E m with m in [sqrt(2)/2, sqrt(2)), and log m = log(1/inv) + log1p(m inv - 1) with inv the
// double nearest 128/j for the multiple j/128 nearest m: log(1/inv) from a table, log1p from a
// polynomial on |m inv - 1| < 2^-7.4. Its relative error is at most kLogarithmRelativeError,
// proven by logarithm_kernel.g (the sum of squares, the reduction, the evaluation and the final
// sums) and logarithm_polynomial.sollya (the polynomial's approximation error and ln 2).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/kernel_tables.h"
#include "engine/functions/kernels/log_one_plus_polynomial.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - log(x^2 + y^2)| / |log(x^2 + y^2)| (logarithm_kernel.g).
constexpr double kLogarithmRelativeError = 0x1p-65;
// The domain: finite parts, the larger magnitude in [2^-1000, 2^1000], but not |z|^2 within
// about 1/256 of 1, where the logarithm is small and the proof's absolute bound does not cover
// it relatively.
constexpr double kLogarithmMinPart = 0x1p-1000;
constexpr double kLogarithmMaxPart = 0x1p1000;

// 1/ln 10 as two doubles, within kInverseLn10Error of it (logarithm_polynomial.sollya).
constexpr DoubleDouble kInverseLn10 = {0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};
constexpr double kInverseLn10Error = 0x1p-110;

// ln 2 as two doubles, the first of 42 bits, so that E times it is exact for |E| <= 2^11.
inline constexpr double kLogarithmLn2Hi = 0x1.62e42fefa38p-1;
inline constexpr double kLogarithmLn2Lo = 0x1.ef35793c76730p-45;

// Below this the smaller scaled part's square is dropped (it changes |z|^2 by less than
// 2^-900 of it) and could not be an exact twoProduct.
inline constexpr double kLogarithmNegligiblePart = 0x1p-450;
// A reduced argument below this (but not 0) could leave its square inexact.
inline constexpr double kLogarithmMinReduced = 0x1p-400;
inline constexpr double kLogarithmSqrt2 = 1.4142135623730951;

// The kernel's second half, for the kernels that reduce their own argument: log(2^e (mh + ml))
// for a whole e and mh + ml a normalized double-double with mh in [0.7, 1.42], or nothing for
// e = 0 and mh within about 1/256 of 1. Its error is what logarithm_kernel.g proves for the
// value it is given (log_one_plus_kernel.g for log1p's).
inline std::optional<DoubleDouble> logarithmOfReduced(DoubleDouble m, double e) {
  // j/128 nearest m, ties to even.
  constexpr double kShifter = 0x1.8p52;
  const double j = (128 * m.hi + kShifter) - kShifter;
  if (e == 0.0 && j == 128.0) return std::nullopt;
  const LogarithmEntry& entry = logarithms()[static_cast<std::size_t>(j) - kLogarithmTableFirst];

  // r = m inv - 1 as rh + rl
  const DoubleDouble p = twoProduct(m.hi, entry.inverse);
  const DoubleDouble r = twoSum(p.hi - 1, p.lo + m.lo * entry.inverse);
  if (r.hi != 0.0 && std::fabs(r.hi) < kLogarithmMinReduced) return std::nullopt;

  // log1p(rh + rl) = rh - rh^2/2 + rh^3 P(rh) + rl (1 - rh) + ...
  const DoubleDouble square = twoProduct(r.hi, r.hi);
  const double poly = logOnePlusPolynomialEstrin(r.hi, square.hi);
  const double tail = (square.hi * r.hi) * poly;
  const double small = ((r.lo - r.lo * r.hi) - square.lo * 0.5) + tail;

  // E ln 2 + log(1/inv) + log1p(r)
  const DoubleDouble first = twoSum(e * kLogarithmLn2Hi, entry.logarithm.hi);
  const DoubleDouble second = twoSum(first.hi, r.hi);
  const DoubleDouble third = twoSum(second.hi, -(square.hi * 0.5));
  const double low =
      third.lo + (second.lo + (first.lo + (e * kLogarithmLn2Lo + (entry.logarithm.lo + small))));
  return twoSum(third.hi, low);
}

// log(x^2 + y^2), or nothing outside the domain. Inline, as the other kernels of ln and arg, so
// that their chains overlap; as for double_double.h, include this header only from files built
// with the exact double options (engine/CMakeLists.txt).
inline std::optional<DoubleDouble> logarithmOfSquaredModulus(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;  // max and min skip a NaN
  const double larger = std::max(std::fabs(x), std::fabs(y));
  if (!(larger >= kLogarithmMinPart && larger <= kLogarithmMaxPart)) return std::nullopt;
  const std::int64_t exponent = exponentOf(larger);
  const double a = larger * powerOfTwo(-exponent);  // in [1, 2): exact
  double b = std::min(std::fabs(x), std::fabs(y)) * powerOfTwo(-exponent);
  if (b < kLogarithmNegligiblePart) b = 0.0;

  // q = a^2 + b^2 in [1, 8)
  const DoubleDouble aa = twoProduct(a, a);
  const DoubleDouble bb = twoProduct(b, b);
  const DoubleDouble sum = twoSum(aa.hi, bb.hi);
  const DoubleDouble q = fastTwoSum(sum.hi, sum.lo + (aa.lo + bb.lo));

  // |z|^2 = 2^E m, m = q 2^-f in [sqrt(2)/2, sqrt(2)) (about), exactly.
  const int f = (q.hi >= kLogarithmSqrt2 ? 1 : 0) + (q.hi >= 2 * kLogarithmSqrt2 ? 1 : 0) +
                (q.hi >= 4 * kLogarithmSqrt2 ? 1 : 0);
  const double scale = powerOfTwo(-f);
  const DoubleDouble m = {q.hi * scale, q.lo * scale};
  const double e = static_cast<double>(2 * exponent + f);
  return logarithmOfReduced(m, e);
}

}  // namespace quorvane::kernels
