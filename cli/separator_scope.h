// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a decimal separator in force for one request and the one in force before back afterwards,
// also when the request fails.

#include <optional>

#include "engine/number_text/decimal_separator.h"

namespace quorvane::cli {

class SeparatorScope {
 public:
  explicit SeparatorScope(std::optional<char> separator) : saved_(decimalSeparator()) {
    if (separator) setDecimalSeparator(*separator);
  }
  ~SeparatorScope() { setDecimalSeparator(saved_); }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  char saved_;
};

}  // namespace quorvane::cli
