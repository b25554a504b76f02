// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are bytes taken as UTF-8, and read strictly: a character is the shortest form of a code
// point that is no surrogate and at most U+10FFFF; any other byte starts no character. The
// messages, the prompt's line editing and the streams' escaping all decode with these.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

struct Utf8Character {
  char32_t code;
  std::size_t length;  // in bytes
};

// The character that starts `text` when its first bytes are valid UTF-8: the shortest form, no
// surrogate, at most U+10FFFF. nullopt for an empty text or a byte that starts no such sequence.
std::optional<Utf8Character> firstUtf8Character(std::string_view text);

// How many bytes a sequence starting with `lead` takes, 0 for a byte that starts none.
std::size_t utf8SequenceLength(unsigned char lead);

// The UTF-8 bytes of a code point (at most U+10FFFF).
std::string utf8Bytes(char32_t code);

}  // namespace quorvane
