// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text/number_format.h"

#include "engine/number_text/character_class.h"

namespace quorvane {
namespace {

// The byte as a message shows it: itself when visible, else as \xHH.
std::string shownByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code > 0x20 && code < 0x7F) return std::string(1, byte);
  constexpr std::string_view kHex = "0123456789abcdef";
  return {'\\', 'x', kHex[code >> 4], kHex[code & 0xF]};
}

}  // namespace

bool isUsableDecimalSeparator(char separator) {
  const auto code = static_cast<unsigned char>(separator);
  const bool visibleAscii = code > 0x20 && code < 0x7F;
  constexpr std::string_view kOperators = "+-*/^()=";
  // A character of a name (letters, digits and "_", as in x_5) would run into the name.
  return visibleAscii && !isNameCharacter(separator) &&
         kOperators.find(separator) == std::string_view::npos;
}

std::string decimalSeparatorProblem(std::string_view text) {
  if (text.size() != 1) return "must be exactly one byte";
  if (isUsableDecimalSeparator(text[0])) return {};
  // Appended piece by piece: GCC 12 takes "\"" + std::string for an overlapping copy.
  std::string problem(1, '"');
  problem.append(shownByte(text[0]))
      .append(
          "\" cannot be the decimal separator: it must be an ASCII punctuation character other "
          "than \"+\", \"-\", \"*\", \"/\", \"^\", \"(\", \")\", \"=\" and \"_\"");
  return problem;
}

}  // namespace quorvane
