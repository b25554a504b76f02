// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the engine tests: bit patterns of doubles.

#include <bit>
#include <cstdint>
#include <string>

#include "engine/float_model/extended.h"

namespace quorvane::testing {

inline std::uint64_t bitsOf(double value) {
  return std::bit_cast<std::uint64_t>(value);
}
inline double doubleFromBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

}  // namespace quorvane::testing
