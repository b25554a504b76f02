// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/logarithm_kernel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/kernel_tables.h"
#include "engine/functions/kernels/log_one_plus_polynomial.h"

namespace quorvane::kernels {
namespace {

// ln 2 as two doubles, the first of 42 bits, so that E times it is exact for |E| <= 2^11.
constexpr double kLn2Hi = 0x1.62e42fefa38p-1;
constexpr double kLn2Lo = 0x1.ef35793c76730p-45;

// Below this the smaller scaled part's square is dropped (it changes |z|^2 by less than
// 2^-900 of it) and could not be an exact twoProduct.
constexpr double kNegligiblePart = 0x1p-450;
// A reduced argument below this (but not 0) could leave its square inexact.
constexpr double kMinReduced = 0x1p-400;
constexpr double kSqrt2 = 1.4142135623730951;

}  // namespace

std::optional<DoubleDouble> logarithmOfSquaredModulus(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;  // max and min skip a NaN
  const double larger = std::max(std::fabs(x), std::fabs(y));
  if (!(larger >= kLogarithmMinPart && larger <= kLogarithmMaxPart)) return std::nullopt;
  const auto exponent =
      static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(larger) >> 52) & 0x7FF) - 1023;
  const double a = larger * powerOfTwo(-exponent);  // in [1, 2): exact
  double b = std::min(std::fabs(x), std::fabs(y)) * powerOfTwo(-exponent);
  if (b < kNegligiblePart) b = 0.0;

  // q = a^2 + b^2 in [1, 8)
  const DoubleDouble aa = twoProduct(a, a);
  const DoubleDouble bb = twoProduct(b, b);
  const DoubleDouble sum = twoSum(aa.hi, bb.hi);
  const DoubleDouble q = fastTwoSum(sum.hi, sum.lo + (aa.lo + bb.lo));

  // |z|^2 = 2^E m, m = q 2^-f in [sqrt(2)/2, sqrt(2)) (about), exactly.
  const int f =
      (q.hi >= kSqrt2 ? 1 : 0) + (q.hi >= 2 * kSqrt2 ? 1 : 0) + (q.hi >= 4 * kSqrt2 ? 1 : 0);
  const double scale = powerOfTwo(-f);
  const DoubleDouble m = {q.hi * scale, q.lo * scale};
  const double e = static_cast<double>(2 * exponent + f);
  return logarithmOfReduced(m, e);
}

std::optional<DoubleDouble> logarithmOfReduced(DoubleDouble m, double e) {
  // j/128 nearest m, ties to even.
  constexpr double kShifter = 0x1.8p52;
  const double j = (128 * m.hi + kShifter) - kShifter;
  if (e == 0.0 && j == 128.0) return std::nullopt;
  const LogarithmEntry& entry = logarithms()[static_cast<std::size_t>(j) - kLogarithmTableFirst];

  // r = m inv - 1 as rh + rl
  const DoubleDouble p = twoProduct(m.hi, entry.inverse);
  const DoubleDouble r = twoSum(p.hi - 1, p.lo + m.lo * entry.inverse);
  if (r.hi != 0.0 && std::fabs(r.hi) < kMinReduced) return std::nullopt;

  // log1p(rh + rl) = rh - rh^2/2 + rh^3 P(rh) + rl (1 - rh) + ...
  const DoubleDouble square = twoProduct(r.hi, r.hi);
  const double poly = logOnePlusPolynomial(r.hi);
  const double tail = (square.hi * r.hi) * poly;
  const double small = ((r.lo - r.lo * r.hi) - square.lo * 0.5) + tail;

  // E ln 2 + log(1/inv) + log1p(r)
  const DoubleDouble first = twoSum(e * kLn2Hi, entry.logarithm.hi);
  const DoubleDouble second = twoSum(first.hi, r.hi);
  const DoubleDouble third = twoSum(second.hi, -(square.hi * 0.5));
  const double low =
      third.lo + (second.lo + (first.lo + (e * kLn2Lo + (entry.logarithm.lo + small))));
  return twoSum(third.hi, low);
}

}  // namespace quorvane::kernels
