// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cody and Waite's reduction x = k C + r, for a constant C given as three doubles
// C = c1 + c2 + c3 (+ a rest below 2^-145 C) whose first has so few bits that k c1 is exact.

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The kernels' smallest nonzero argument: above it every square and cube they form, and every
// product of those with a table entry, lies far above 2^-969, where twoProduct is exact.
constexpr double kMinArgument = 0x1p-300;

struct ReductionConstant {
  double inverse;  // 1/C rounded to nearest
  double c1;
  double c2;
  double c3;
};

struct ReducedArgument {
  double k;  // a whole number
  double hi;
  double lo;
};

// k = x/C rounded to a whole number, and r = hi + lo close to x - k C (the proofs bound how
// close, for the domain of each caller). x - k c1 is exact: k c1 has at most 53 bits for the
// callers' ranges of k, and for k != 0 it lies within a factor 2 of x (Sterbenz).
inline ReducedArgument reduced(double x, const ReductionConstant& c) {
  // x / C rounded to a whole number, ties to even, for |x / C| < 2^51: adding 1.5 * 2^52 leaves
  // no bits below the units (std::nearbyint is a library call on many machines).
  constexpr double kShifter = 0x1.8p52;
  const double k = (x * c.inverse + kShifter) - kShifter;
  const double t = x - k * c.c1;
  const DoubleDouble p = twoProduct(k, c.c2);
  const DoubleDouble s = twoSum(t, -p.hi);
  return {k, s.hi, (s.lo - p.lo) - k * c.c3};
}

}  // namespace quorvane::kernels
