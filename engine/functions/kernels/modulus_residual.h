// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The residual a^2 + b^2 - r^2 of the modulus's double square root r, for the parts scaled so
// that the larger, a, lies in [1, 2): the correctly rounded modulus decides by its sign
// (rounded_modulus_kernel.h), sqrt's parts take |z| = r + residual/(2r) from it
// (complex_square_root_kernel.h). Inline, so that each joins its caller's chain; as for
// double_double.h, include it only from files built with the exact double options.

#include <cmath>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on the computed residual's error, for b in [2^-450, a]
// (rounded_modulus_kernel.g, rounded_modulus_double_double.g).
constexpr double kRoundedModulusResidueError = 0x1p-100;

// a^2 + b^2 - r^2 = e0 + sl + pl + bl - rl, each piece exact (Sterbenz's lemma for e0, the rest
// error-free transformations).
struct ModulusResidual {
  double r;
  double e0, sl, pl, bl, rl;
  double approximate;  // their sum, within kRoundedModulusResidueError
};

inline ModulusResidual modulusResidual(double a, double b) {
  const DoubleDouble aa = twoProduct(a, a);
  const DoubleDouble bb = twoProduct(b, b);
  const DoubleDouble s = fastTwoSum(aa.hi, bb.hi);  // exact: b <= a
  const double ql = s.lo + (aa.lo + bb.lo);
  const double r = std::sqrt(s.hi + ql);
  const DoubleDouble rr = twoProduct(r, r);
  const double e0 = s.hi - rr.hi;  // exact (Sterbenz)
  return {r, e0, s.lo, aa.lo, bb.lo, rr.lo, (e0 - rr.lo) + ql};
}

// The proven bound on |hi + lo - sqrt(a^2 + b^2)| / sqrt(a^2 + b^2) for scaledModulus, whose low
// part is at most 2^-52 of its high part (rounded_modulus_double_double.g).
constexpr double kScaledModulusRelativeError = 0x1p-99;

// sqrt(a^2 + b^2) as a double-double, r + (a^2 + b^2 - r^2)/(2r), for a in [1, 2) and b in
// [0, a].
inline DoubleDouble scaledModulus(double a, double b) {
  // Below this b, sqrt(a^2 + b^2) = a (1 + e) with 0 <= e < 2^-900, and b^2 could underflow.
  constexpr double kNegligibleForPair = 0x1p-450;
  if (b < kNegligibleForPair) return {a, 0.0};
  const ModulusResidual q = modulusResidual(a, b);
  return {q.r, q.approximate / (2 * q.r)};
}

}  // namespace quorvane::kernels
