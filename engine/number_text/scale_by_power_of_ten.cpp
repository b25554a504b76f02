#include "number_text/scale_by_power_of_ten.h"

#include <cassert>

#include "float_model/extended_arithmetic.h"
#include "number_text/powers_of_ten.h"

namespace quorvane {

Extended ScaleByPowerOfTen(Extended x, int k, FloatStatus& status) {
  assert(k < 5120);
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
    x = shrink ? divide(x, factors[i], status) : multiply(x, factors[i], status);
  }
  return x;
}

}  // namespace quorvane
