// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/squared_modulus_minus_one.h"

#include <algorithm>
#include <cmath>

#include "engine/functions/floating_point_checks.h"

namespace quorvane::kernels {
namespace {

constexpr double kMinLarger = 0.7;
constexpr double kMaxLarger = 1.01;
// Below this the smaller part's square could not be an exact twoProduct: it is dropped, and
// what it was (below 2^-960) counted in the error bound.
constexpr double kNegligiblePart = 0x1p-480;
constexpr double kDroppedSquare = 0x1p-960;

}  // namespace

std::optional<BoundedDifference> squaredModulusMinusOne(double x, double y) {
  const double a = std::max(std::fabs(x), std::fabs(y));
  double b = std::min(std::fabs(x), std::fabs(y));
  if (!(a >= kMinLarger && a <= kMaxLarger)) return std::nullopt;  // and NaN
  double dropped = 0.0;
  if (b < kNegligiblePart) {
    dropped = b == 0.0 ? 0.0 : kDroppedSquare;
    b = 0.0;
  }
  // x^2 + y^2 - 1 = (t.hi - 1) + t.lo + p.hi + p.lo exactly, with t = aa.hi + bb.hi and
  // p = aa.lo + bb.lo as error-free sums.
  const DoubleDouble aa = twoProduct(a, a);
  const DoubleDouble bb = twoProduct(b, b);
  const DoubleDouble t = twoSum(aa.hi, bb.hi);
  if (!(std::fabs(t.hi - 1.0) <= kNearOneMaxDistance)) return std::nullopt;
  const double difference = t.hi - 1.0;  // exact: t.hi lies in [1/2, 2] (Sterbenz)
  const DoubleDouble p = twoSum(aa.lo, bb.lo);
  const DoubleDouble q = twoSum(t.lo, p.hi);
  const DoubleDouble r = twoSum(difference, q.hi);
  // Now exactly r.hi + r.lo + q.lo + p.lo: the last three added with two roundings.
  const double rest = r.lo + (q.lo + p.lo);
  const double magnitudes = std::fabs(r.lo) + std::fabs(q.lo) + std::fabs(p.lo);
  // The factor covers the rounding of the bound's own four operations, all on nonnegative values.
  const double error = (kLastTermsRelativeError * magnitudes + dropped) * (1 + 0x1p-20);
  return BoundedDifference{twoSum(r.hi, rest), error};
}

}  // namespace quorvane::kernels
