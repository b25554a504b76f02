// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/colour_modulus_kernel.h"

#include <algorithm>
#include <cmath>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

ScaledModulus colourModulus(double x, double y) {
  const double larger = std::max(std::fabs(x), std::fabs(y));
  const double smaller = std::min(std::fabs(x), std::fabs(y));
  const std::int64_t exponent = exponentOf(larger);
  // a is exact and in [1, 2); b is exact but where it falls among the subnormals, which the
  // proof covers.
  const double a = larger * powerOfTwo(-exponent);
  const double b = smaller * powerOfTwo(-exponent);
  return {std::sqrt(a * a + b * b), exponent};
}

}  // namespace quorvane::kernels
