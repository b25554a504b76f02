// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/complex_square_root_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/modulus_residual.h"

namespace quorvane::kernels {
namespace {

// |y| / (hi + lo) given inv = 1/hi rounded: the quotient rounded, then the remainder y - q D
// nearly exactly, times inv (reciprocal_quotient.g).
DoubleDouble quotientByReciprocal(double y, DoubleDouble d, double inv) {
  const double q = y * inv;
  const DoubleDouble qd = twoProduct(q, d.hi);
  const double remainder = ((y - qd.hi) - qd.lo) - q * d.lo;
  return {q, remainder * inv};
}

}  // namespace

std::optional<SquareRootParts> squareRootParts(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;  // max and min skip a NaN
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  const double larger = std::max(ax, ay);
  if (!(larger >= kSquareRootMinPart && larger <= kSquareRootMaxPart)) return std::nullopt;
  if (ay != 0.0 && ay < kSquareRootMinImaginary) return std::nullopt;
  const std::int64_t exponent = exponentOf(larger);
  const double unscale = powerOfTwo(-exponent);
  // The parts in [0, 2): exact, but for a subnormal that the modulus neglects anyway.
  const DoubleDouble m = scaledModulus(larger * unscale, std::min(ax, ay) * unscale);
  const DoubleDouble s = fastTwoSum(m.hi, ax * unscale);  // exact: m.hi >= 1, the other below 2
  // t = (|z| + |x|)/2 = 4^k g (s + m.lo) with g = 1/2 or 1 by the exponent's parity.
  const std::int64_t half = exponent >> 1;
  const double g = (exponent & 1) != 0 ? 1.0 : 0.5;
  const double th = g * s.hi;
  const double tl = g * (s.lo + m.lo);
  const double w0 = std::sqrt(th);
  const double inv = 0.5 / w0;  // 1/(2 w0), shared by both parts
  const DoubleDouble ww = twoProduct(w0, w0);
  const double wl = (((th - ww.hi) - ww.lo) + tl) * inv;
  const double scale = powerOfTwo(half);
  // Exact, but for a low part among the subnormals: 2^-1075 at most, far inside the bound.
  const DoubleDouble w = {w0 * scale, wl * scale};
  if (ay == 0.0) return SquareRootParts{w, {0.0, 0.0}};
  const double inverse = inv / scale;  // 1/(2 w.hi) rounded, exactly: both normal
  return SquareRootParts{w, quotientByReciprocal(ay, {2 * w.hi, 2 * w.lo}, inverse)};
}

}  // namespace quorvane::kernels
