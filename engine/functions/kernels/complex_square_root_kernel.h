// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two parts of sqrt(x + iy) as double-doubles with a short chain of dependent operations:
// w = sqrt((|z| + |x|)/2) and v = |y|/(2w), with |z| from the modulus's residual
// (modulus_residual.h), whose division runs beside w's square root, and one reciprocal
// 1/(2w) shared by w's correction and v's quotient and remainder. The relative errors are
// proven by complex_square_root_kernel.g, shared_reciprocal_root.g and reciprocal_quotient.g.
// Inline, so that the rounding tests join the chain; as for double_double.h, include it only
// from files built with the exact double options.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"
#include "engine/functions/kernels/modulus_residual.h"

namespace quorvane::kernels {

// The proven bounds on the parts' relative errors (complex_square_root_kernel.g).
constexpr double kSquareRootPartError = 0x1p-98;
constexpr double kSquareRootQuotientPartError = 0x1p-97;
// The domain: the larger part between 2^-900 and 2^900, |y| 0 or at least 2^-800 (so that the
// quotient's terms stay normal; the caller declines a quotient part below 2^-900).
constexpr double kSquareRootMinPart = 0x1p-900;
constexpr double kSquareRootMaxPart = 0x1p900;
constexpr double kSquareRootMinImaginary = 0x1p-800;

struct SquareRootParts {
  DoubleDouble root;      // w, above 2^-451
  DoubleDouble quotient;  // v, exactly 0 for y = 0
};

// |y| / (hi + lo) given inv = 1/hi rounded: the quotient rounded, then the remainder y - q D
// nearly exactly, times inv (reciprocal_quotient.g).
inline DoubleDouble quotientByReciprocal(double y, DoubleDouble d, double inv) {
  const double q = y * inv;
  const DoubleDouble qd = twoProduct(q, d.hi);
  const double remainder = ((y - qd.hi) - qd.lo) - q * d.lo;
  return {q, remainder * inv};
}

// w and v for finite x + iy in the domain into parts, or false. (Written into the caller's
// parts, not returned whole: a returned struct is stored at once and read in pieces, which the
// processor cannot forward from its store buffer.)
inline bool squareRootParts(double x, double y, SquareRootParts& parts) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;  // max and min skip a NaN
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  const double larger = std::max(ax, ay);
  if (!(larger >= kSquareRootMinPart && larger <= kSquareRootMaxPart)) return false;
  if (ay != 0.0 && ay < kSquareRootMinImaginary) return false;
  const std::int64_t exponent = exponentOf(larger);
  const double unscale = powerOfTwo(-exponent);
  // The parts in [0, 2): exact, but for a subnormal, which the modulus neglects anyway and
  // which moves t by 2^-1075 at most (complex_square_root_kernel.g's d0).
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
  parts.root = {w0 * scale, wl * scale};
  const DoubleDouble& w = parts.root;
  if (ay == 0.0) {
    parts.quotient = {0.0, 0.0};
    return true;
  }
  const double inverse = inv * powerOfTwo(-half);  // 1/(2 w.hi) rounded, exactly: both normal
  parts.quotient = quotientByReciprocal(ay, {2 * w.hi, 2 * w.lo}, inverse);
  return true;
}

}  // namespace quorvane::kernels
