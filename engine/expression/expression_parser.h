// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grammar of an expression, checked in one pass without recursion:
//
//   input   = "trig" "(" sum ")" | sum
//   sum     = product { ("+" | "-") product }
//   product = signed { ("*" | "/") signed }
//   signed  = { "+" | "-" } operand
//   operand = number | number "i" | "i" | "ans" | "(" sum ")"
//
// Binary operators associate to the left; a sign binds tighter than any of them. The result is
// the expression in postfix order, numbers in the order they stand in the text, which is the
// order in which they are read and stored. Parentheses nest at most kMaxNesting deep.
//
// Throws ESyntaxError at the first token that does not fit. Time and memory are linear in the
// length of the text; the steps refer to the text, which must outlive them.

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr std::size_t kMaxNesting = 10000;

struct ExpressionStep {
  enum class Kind : unsigned char {
    Real,       // the number text, as a real number
    Imaginary,  // the number text, times i
    Unit,       // i
    Ans,
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
  };
  Kind kind;
  std::string_view text;  // the number text of Real and Imaginary, without the "i"
};

struct ExpressionProgram {
  std::vector<ExpressionStep> steps;
  bool trig = false;  // the whole expression was trig( )
};

ExpressionProgram parseExpression(std::string_view text, char separator);

}  // namespace quorvane
