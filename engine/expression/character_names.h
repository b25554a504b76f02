// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Characters as a message names them. Texts are bytes taken as UTF-8; a character that a reader
// would take for another (a no-break space for a space, an en dash for a minus sign) or would not
// see at all (a zero-width space, a direction mark) is named by its code point and its Unicode
// name, as in U+00A0 (no-break space), so that a message never shows a puzzle.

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

// The Unicode name of a character that looks like another or like nothing, else nullopt.
std::optional<std::string_view> lookAlikeName(char32_t code);

// Whether a look-alike shows as blank space or not at all.
bool isBlankLookAlike(char32_t code);

// "U+00A0": at least four upper-case hex digits.
std::string codePointText(char32_t code);

}  // namespace quorvane
