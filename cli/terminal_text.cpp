// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

#include <optional>

#include "engine/expression/character_names.h"

namespace quorvane::cli {
namespace {

// Rewrites text for the terminal one character at a time; whole messages and multi-line texts go
// through the same loop, so the same escapes apply.
constexpr std::string_view kHex = "0123456789abcdef";

void appendEscape(std::string& shown, char32_t code, bool asByte) {
  shown.append(asByte ? "\\x" : "\\u");
  for (int shift = asByte ? 4 : 12; shift >= 0; shift -= 4) shown += kHex[(code >> shift) & 0xF];
}

}  // namespace

std::string terminalText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const std::optional<Utf8Character> character = firstUtf8Character(text);
    if (!character || character->code < 0x20 || character->code == 0x7F) {
      // Only one byte is consumed, so after a malformed byte decoding resumes at the very next
      // one.
      appendEscape(shown, static_cast<unsigned char>(text[0]), true);
      text.remove_prefix(1);
      continue;
    }
    const char32_t code = character->code;
    if ((code >= 0x80 && code <= 0x9F) || isBlankLookAlike(code)) {
      appendEscape(shown, code, false);
    } else {
      shown.append(text.substr(0, character->length));
    }
    text.remove_prefix(character->length);
  }
  return shown;
}

std::string terminalLines(std::string_view text) {
  std::string shown;
  for (std::size_t lineEnd = text.find('\n'); lineEnd != std::string_view::npos;
       lineEnd = text.find('\n')) {
    // The break stays out of the slice because terminalText would turn it into "\x0a".
    shown.append(terminalText(text.substr(0, lineEnd))).append(1, '\n');
    text.remove_prefix(lineEnd + 1);
  }
  return shown.append(terminalText(text));
}

std::string terminalMessage(const Exception& error) {
  // Escaping comes last, so the quote's limit counts original bytes and cannot cut an escape in
  // half.
  return terminalText(withFullStop(messageWithShortQuote(error, kLongestQuote)));
}

}  // namespace quorvane::cli
