// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/double_double_roots.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"

namespace quorvane::kernels {

DoubleDouble squareRoot(DoubleDouble t) {
  const double root = std::sqrt(t.hi);
  // sqrt(t) = root + (t - root^2) / (2 root) - ..., with t - root^2 formed nearly exactly.
  const DoubleDouble rootSquared = twoProduct(root, root);
  const double residue = ((t.hi - rootSquared.hi) - rootSquared.lo) + t.lo;
  return fastTwoSum(root, residue / (2 * root));
}

DoubleDouble quotient(double y, DoubleDouble d) {
  const double q = y / d.hi;
  // y/d = q + (y - q d)/d, with y - q d formed nearly exactly.
  const DoubleDouble qd = twoProduct(q, d.hi);
  const double remainder = ((y - qd.hi) - qd.lo) - q * d.lo;
  return fastTwoSum(q, remainder / d.hi);
}

DoubleDouble quotient(DoubleDouble n, DoubleDouble d) {
  const double q = n.hi / d.hi;
  // n/d = q + (n - q d)/d, with n - q d formed nearly exactly.
  const DoubleDouble qd = twoProduct(q, d.hi);
  const double remainder = (((n.hi - qd.hi) - qd.lo) + n.lo) - q * d.lo;
  return fastTwoSum(q, remainder / d.hi);
}

}  // namespace quorvane::kernels
