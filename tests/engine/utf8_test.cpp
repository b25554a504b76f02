// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Strict UTF-8 decoding, and the bytes of a code point.

#include "engine/number_text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

TEST(Utf8Character, DecodesOnlyValidSequences) {
  struct Case {
    std::string text;
    std::optional<char32_t> code;
  };
  const Case cases[] = {
      {"a", U'a'},
      {"\xC3\xA9x", U'\u00E9'},
      {"\xE2\x80\x8B", U'\u200B'},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
      {"", std::nullopt},
      {"\xFF", std::nullopt},
      {"\x80", std::nullopt},              // a continuation byte alone
      {"\xC3", std::nullopt},              // cut short
      {"\xC3(", std::nullopt},             // not followed by a continuation byte
      {"\xC0\xAF", std::nullopt},          // overlong "/"
      {"\xE0\x80\xAF", std::nullopt},      // overlong "/"
      {"\xED\xA0\x80", std::nullopt},      // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    const std::optional<Utf8Character> decoded = firstUtf8Character(c.text);
    ASSERT_EQ(decoded.has_value(), c.code.has_value()) << c.text;
    if (!decoded) continue;
    EXPECT_EQ(decoded->code, *c.code);
    EXPECT_EQ(utf8Bytes(decoded->code), c.text.substr(0, decoded->length));
  }
}

}  // namespace
}  // namespace quorvane
