// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic buttons on the x87 unit: the four operand texts are read and stored into
// doubles one at a time (num1Re, num1Im, num2Re, num2Im), resRe and then resIm are evaluated in
// extended precision from the doubles and stored, and both are printed. The quotient rounds its
// two numerators and its denominator to double before it divides.
//
// The first failing step decides the answer: a refused text, a store that overflows, 0/0 or a
// nonzero value over zero.

#include <array>
#include <string>
#include <string_view>

namespace quorvane::reference {

struct CalculatorAnswer {
  std::string errorClass;  // empty on success
  std::string message;
  std::string re;
  std::string im;
};

// `op` is one of '+', '-', '*', '/'.
CalculatorAnswer calculate(const std::array<std::string_view, 4>& texts, char op, char separator);

}  // namespace quorvane::reference
