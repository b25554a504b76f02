// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/floating_point_checks.h"

#include <cmath>
#include <initializer_list>

#include "engine/functions/kernels/double_double.h"

namespace quorvane {

// volatile: computed at run time by the machine's arithmetic, not folded by the compiler.
bool arithmeticBehaves() {
  // 1 + (2^-53 + 2^-105) lies just above the midpoint of 1 and 1 + 2^-52: rounded once it is
  // 1 + 2^-52; rounded first to 64 bits (x87), then to 53, it is 1.
  volatile double one = 1.0;
  volatile double justAboveHalf = 0x1p-53 + 0x1p-105;
  if (one + justAboveHalf != 1.0 + 0x1p-52) return false;
  // Dekker's product, and the kernels' (which may be the fused one), against the fused
  // multiply-add, exact by definition.
  volatile double a = 1.0 + 0x1p-30 + 0x1p-52;
  volatile double b = 1.0 - 0x1p-29 + 0x1p-51;
  for (const kernels::DoubleDouble p :
       {kernels::dekkerTwoProduct(a, b), kernels::twoProduct(a, b)}) {
    if (p.hi != a * b || p.lo != std::fma(a, b, -p.hi)) return false;
  }
  const kernels::DoubleDouble s = kernels::twoSum(a, 0x1p-60 * b);
  return s.hi == a && s.lo == 0x1p-60 * b;
}

namespace floating_point_detail {
volatile double tinyIncrement = 0x1p-60;
}  // namespace floating_point_detail

bool fastArithmeticIsSound() {
  static const bool behaves = arithmeticBehaves();
  return behaves && roundsToNearest();
}

}  // namespace quorvane
