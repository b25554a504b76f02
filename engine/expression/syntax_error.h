// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error of an expression that does not follow the grammar. It belongs to the system's
// Exception family, so that every place that reports the engine's errors reports it too.
//
// Its message names the column and what was found there, for example
//   Syntax error at column 3: found "*" where an operand was expected
// and always ends in a letter. The column counts characters from 1, a UTF-8 sequence as one.

#include <cstddef>
#include <string_view>

#include "engine/errors.h"

namespace quorvane {

class ESyntaxError : public Exception {
 public:
  ESyntaxError(std::size_t column, std::string_view problem);
  std::string_view className() const noexcept override { return "ESyntaxError"; }
  std::size_t column() const noexcept { return column_; }

 private:
  std::size_t column_;
};

// The column of the byte at `offset` of `text`: one more than the characters before it.
std::size_t columnAt(std::string_view text, std::size_t offset);

}  // namespace quorvane
