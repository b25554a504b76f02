// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/rounded_modulus_kernel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/modulus_residual.h"

namespace quorvane::kernels {
namespace {

// At or below this scaled smaller part, sqrt(a^2 + b^2) - a <= b^2/2 <= 2^-55, less than half
// the spacing 2^-52 of the doubles above a in [1, 2): the larger part is the answer.
constexpr double kNegligiblePart = 0x1p-27;
// The computed overshoots below stand within the residual's bound plus m^2's last term, at most
// 2^-104, of the exact ones (rounded_modulus_kernel.g).
constexpr double kDecisionMargin = kRoundedModulusResidueError + 0x1p-104;

double nextUp(double r) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(r) + 1);
}

double nextDown(double r) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(r) - 1);
}

double evenOf(double p, double q) {
  return (std::bit_cast<std::uint64_t>(p) & 1) == 0 ? p : q;
}

// The sign of the exact sum of terms that are multiples of 2^-108 below 2^-46 in magnitude:
// twoSum keeps each partial sum's error, and those errors (below 2^-99, multiples of 2^-108) add
// up exactly, so the last rounding has the sign of the exact sum (rounded_modulus_kernel.g).
int exactSign(std::initializer_list<double> terms) {
  double high = 0.0;
  double low = 0.0;
  for (const double term : terms) {
    const DoubleDouble sum = twoSum(high, term);
    high = sum.hi;
    low += sum.lo;
  }
  const double total = high + low;
  return (total > 0.0) - (total < 0.0);
}

// The scaled answer by the residual's exact sign, for b a multiple of 2^-53 (the grid where
// x^2 + y^2 can be a midpoint's square): a tie goes to the even neighbour.
double decidedExactly(const ModulusResidual& q) {
  const double up = nextUp(q.r);
  const double down = nextDown(q.r);
  const double above = up - q.r;
  const double below = q.r - down;
  const int overUpper =
      exactSign({q.e0, q.sl, q.pl, q.bl, -q.rl, -above * q.r, -0.25 * above * above});
  if (overUpper > 0) return up;
  if (overUpper == 0) return evenOf(q.r, up);
  const int overLower =
      exactSign({q.e0, q.sl, q.pl, q.bl, -q.rl, below * q.r, -0.25 * below * below});
  if (overLower < 0) return down;
  if (overLower == 0) return evenOf(down, q.r);
  return q.r;
}

bool onMidpointGrid(double b) {
  const double units = b * 0x1p53;  // exact: b in (2^-27, 2)
  return units == std::floor(units);
}

// The double nearest sqrt(a^2 + b^2) for a in [1, 2) and b in (2^-27, a], or nothing.
std::optional<double> scaledRoundedModulus(double a, double b) {
  const ModulusResidual q = modulusResidual(a, b);
  const double up = nextUp(q.r);
  const double down = nextDown(q.r);
  // a^2 + b^2 - m^2 at the midpoints m = r + (up - r)/2 and r - (r - down)/2, within the margin;
  // (up - r) r and (r - down) r are exact (a power of 2 times r).
  const double overUpper = q.approximate - (up - q.r) * q.r;
  const double overLower = q.approximate + (q.r - down) * q.r;
  if (overUpper > kDecisionMargin) return up;
  if (overUpper < -kDecisionMargin) {
    if (overLower > kDecisionMargin) return q.r;
    if (overLower < -kDecisionMargin) return down;
  }
  if (!onMidpointGrid(b)) return std::nullopt;
  return decidedExactly(q);
}

}  // namespace

std::optional<double> roundedModulus(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;  // max and min skip a NaN
  const double larger = std::max(std::fabs(x), std::fabs(y));
  const double smaller = std::min(std::fabs(x), std::fabs(y));
  if (!(larger >= kRoundedModulusMinPart && larger <= kRoundedModulusMaxPart)) return std::nullopt;
  const std::int64_t exponent = exponentOf(larger);
  const double a = larger * powerOfTwo(-exponent);   // in [1, 2): exact
  const double b = smaller * powerOfTwo(-exponent);  // a subnormal may round: then b is tiny
  if (b <= kNegligiblePart) return larger;
  const auto scaled = scaledRoundedModulus(a, b);
  if (!scaled) return std::nullopt;
  return *scaled * powerOfTwo(exponent);  // exact: the result stays normal
}

}  // namespace quorvane::kernels
