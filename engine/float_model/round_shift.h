// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rounding step of the engine's own integer arithmetic: a significand of up to 128 bits,
// held as two 64-bit words so that hosts without a 128-bit integer compute the same, shifted
// right and rounded to nearest with ties to even. The store into a double, the rounding to an
// integer and the integer path of add, subtract, multiply and divide all round through it.

#include <cstdint>

namespace quorvane {

// (high * 2^64 + low) / 2^drop rounded to nearest, ties to even, for drop >= 64, so that the
// result has at most 64 bits. The one result that does not fit, 2^64 (drop = 64 with every bit
// of `high` set and rounding up), comes back as 0: a caller that can meet it checks for it.
// A value below half a unit of the result (drop > 128 always) gives 0.
constexpr std::uint64_t roundShiftRightEven(std::uint64_t high, std::uint64_t low, int drop) {
  const int droppedOfHigh = drop - 64;  // how many bits of `high` go too
  if (droppedOfHigh > 64) return 0;
  std::uint64_t kept = 0;
  bool aboveHalf = false;
  bool atHalf = false;
  if (droppedOfHigh == 0) {
    kept = high;
    aboveHalf = low > (std::uint64_t{1} << 63);
    atHalf = low == (std::uint64_t{1} << 63);
  } else {
    kept = droppedOfHigh == 64 ? 0 : high >> droppedOfHigh;
    const std::uint64_t restOfHigh =
        droppedOfHigh == 64 ? high : high & ((std::uint64_t{1} << droppedOfHigh) - 1);
    const std::uint64_t halfOfHigh = std::uint64_t{1} << (droppedOfHigh - 1);
    aboveHalf = restOfHigh > halfOfHigh || (restOfHigh == halfOfHigh && low != 0);
    atHalf = restOfHigh == halfOfHigh && low == 0;
  }
  if (aboveHalf || (atHalf && (kept & 1) != 0)) ++kept;
  return kept;
}

}  // namespace quorvane
