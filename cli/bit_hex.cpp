// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bit_hex.h"

#include <bit>

namespace quorvane::cli {
namespace {

// Writes bit patterns as fixed-width hexadecimal text through one shared digit loop, and reads 16
// digits back into 64 bits.
constexpr std::string_view kDigits = "0123456789abcdef";

// Leading zeros stay, so the width never depends on the value: 0x1F with digitCount 4 uses shifts
// 12, 8, 4, 0 and gives "001f". Higher bits are dropped.
void appendHex(std::string& out, std::uint64_t bits, int digitCount) {
  for (int shift = 4 * (digitCount - 1); shift >= 0; shift -= 4)
    out += kDigits[(bits >> shift) & 0xF];
}

std::optional<unsigned> hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

std::string extendedToHex(Extended value) {
  std::string out;
  appendHex(out, value.signExponent, 4);
  appendHex(out, value.significand, 16);
  return out;
}

std::string doubleToHex(double value) {
  std::string out;
  appendHex(out, std::bit_cast<std::uint64_t>(value), 16);
  return out;
}

std::optional<std::uint64_t> bitsFromHex16(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t bits = 0;
  for (const char c : text) {
    const std::optional<unsigned> digit = hexDigitValue(c);
    if (!digit) return std::nullopt;
    // The length check above guarantees 16 shifts of four bits, so the first digit ends up in the
    // top four bits and none is lost.
    bits = (bits << 4) | *digit;
  }
  return bits;
}

}  // namespace quorvane::cli
