// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input of the fuzz targets that drive a whole click: after a header of their own, the rest of
// the input is read as lines, the four operand texts num1Re, num1Im, num2Re and num2Im; missing
// lines are empty texts. Lines keep every byte but "\n", so a text can hold anything else.

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvane::fuzz {

// The text up to the next "\n" (or the end); `rest` moves past it.
inline std::string_view takeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return line;
}

inline std::array<std::string_view, 4> takeOperandTexts(std::string_view& rest) {
  std::array<std::string_view, 4> texts;
  for (std::string_view& text : texts) text = takeLine(rest);
  return texts;
}

}  // namespace quorvane::fuzz
