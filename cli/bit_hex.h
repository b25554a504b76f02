// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bit patterns as lower-case hexadecimal text, most significant digit first, the form in which
// the batch protocol exchanges exact values:
//   an extended value: 20 digits, the sign and exponent (4) and then the significand with its
//   explicit integer bit (16);
//   a double: 16 digits, its 64 bits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/float_model/extended.h"

namespace quorvane::cli {

std::string extendedToHex(Extended value);
std::string doubleToHex(double value);

// The 64 bits written as exactly 16 hexadecimal digits (either case); nothing for any other text.
std::optional<std::uint64_t> bitsFromHex16(std::string_view text);

}  // namespace quorvane::cli
