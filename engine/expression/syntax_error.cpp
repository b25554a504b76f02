// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/syntax_error.h"

#include <string>

namespace quorvane {
namespace {

std::string messageOf(std::size_t column, std::string_view problem) {
  std::string message = "Syntax error at column ";
  message.append(std::to_string(column)).append(": ").append(problem);
  return message;
}

// A UTF-8 continuation byte has the form 10xxxxxx, so only the top two bits are tested.
bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

ESyntaxError::ESyntaxError(std::size_t column, std::string_view problem)
    : Exception(messageOf(column, problem)), column_(column) {}

std::size_t columnAt(std::string_view text, std::size_t offset) {
  std::size_t column = 1;
  // An offset past the end stops at the last byte, giving the column just after the text.
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    // Each sequence counts once, at its lead byte: in "é*" the star at offset 2 gets column 2.
    if (!isContinuationByte(text[i])) ++column;
  }
  return column;
}

}  // namespace quorvane
