// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

namespace quorvane::cli {

std::string withControlBytesEscaped(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
    } else {
      shown.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
    }
  }
  return shown;
}

std::string terminalMessage(const Exception& error) {
  return withControlBytesEscaped(withFullStop(messageWithShortQuote(error, kLongestQuote)));
}

}  // namespace quorvane::cli
