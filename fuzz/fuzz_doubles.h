// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A double from eight input bytes, for the fuzz targets of the fast stage: either the raw bit
// pattern (anywhere: subnormals, infinities and NaNs too, mostly outside the stage's domains) or
// built from a sign, an exponent in -64 .. 10 and 48 bits of significand (mostly inside them).

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorvane::fuzz {

inline double doubleFrom(const std::uint8_t* bytes, bool raw) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, bytes, sizeof bits);
  if (raw) return std::bit_cast<double>(bits);
  const int exponent = static_cast<int>(bits & 0xFF) % 75 - 64;
  const double significand = 1 + std::ldexp(static_cast<double>(bits >> 16), -48);
  return ((bits >> 8) & 1 ? -1 : 1) * std::ldexp(significand, exponent);
}

}  // namespace quorvane::fuzz
