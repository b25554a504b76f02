// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes that a JSON string holds as they stand and that the batch's hand-written reader and
// writer deal with themselves: printable ASCII but the quote and the backslash. Every other byte
// (an escape, a control byte, anything beyond ASCII, which must be checked as UTF-8) is left to
// nlohmann::json.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorvane::cli {

constexpr bool isPlainStringByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte <= 0x7E && c != '"' && c != '\\';
}

// How many bytes at the start of `text` are plain. Request and answer texts are mostly runs of
// plain bytes, which are tested eight at a time. Each test below sets the high bit of the first
// byte of its kind in the word (and may set it in bytes after that one), so a word that passes
// them all is plain, and the lowest bit set marks the first byte that is not.
inline std::size_t plainPrefixLength(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const auto holdsZero = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; };
  std::size_t length = 0;
  for (; length + 8 <= text.size(); length += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + length, sizeof word);
    const std::uint64_t control = (word - 0x20 * kOnes) & ~word & kHighBits;
    const std::uint64_t beyondAscii = ((word + kOnes) | word) & kHighBits;  // 0x7F and above
    const std::uint64_t flags =
        control | beyondAscii | holdsZero(word ^ ('"' * kOnes)) | holdsZero(word ^ ('\\' * kOnes));
    if (flags == 0) continue;
    if constexpr (std::endian::native == std::endian::little) {
      return length + static_cast<std::size_t>(std::countr_zero(flags)) / 8;
    }
    break;
  }
  while (length < text.size() && isPlainStringByte(text[length])) ++length;
  return length;
}

}  // namespace quorvane::cli
