// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the four operand fields, as one click reads them: the first number's real and
// imaginary part, then the second's. Views only; the caller keeps the texts alive.

#include <string_view>

namespace quorvane {

struct OperandTexts {
  std::string_view num1Re;
  std::string_view num1Im;
  std::string_view num2Re;
  std::string_view num2Im;
};

}  // namespace quorvane
