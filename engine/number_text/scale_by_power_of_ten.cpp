// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text/scale_by_power_of_ten.h"

#include <algorithm>

#include "engine/float_model/extended_arithmetic.h"
#include "engine/number_text/powers_of_ten.h"

namespace quorvane {

Extended scaleByPowerOfTen(Extended x, int k, FloatStatus& status) {
  // Beyond the tables' reach the largest factor is applied until the rest is within it. Neither
  // conversion comes near (their exponents stay below 5000); the loop keeps every index below in
  // its table whatever k a caller passes. From 10^10000 on, every nonzero extended value
  // overflows, so a larger k gives the same result as that one, in at most two steps.
  constexpr int kLargestPower = 512 * (static_cast<int>(powers_of_ten::kLarge.size()) - 1);
  constexpr int kBeyondEveryValue = 10000;
  k = std::min(k, kBeyondEveryValue);
  while (k >= 5120) {
    x = extended_arithmetic::multiply(x, powers_of_ten::kLarge.back(), status);
    k -= kLargestPower;
  }
  if (k == 0) return x;
  if (k <= -5120) return Extended{};
  const bool shrink = k < 0;
  const int magnitude = shrink ? -k : k;
  // The smallest factor goes first; the order decides the roundings and so the digits.
  const Extended factors[] = {powers_of_ten::kSmall[magnitude % 32],
                              powers_of_ten::kMedium[(magnitude / 32) % 16],
                              powers_of_ten::kLarge[magnitude / 512]};
  const bool used[] = {magnitude % 32 != 0, (magnitude / 32) % 16 != 0, magnitude / 512 != 0};
  for (int i = 0; i < 3; ++i) {
    if (!used[i]) continue;
    x = shrink ? extended_arithmetic::divide(x, factors[i], status)
               : extended_arithmetic::multiply(x, factors[i], status);
  }
  return x;
}

}  // namespace quorvane
