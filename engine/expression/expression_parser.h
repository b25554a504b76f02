// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grammar of an expression, checked in one pass without recursion:
//
//   input    = "trig" "(" sum ")" | [ name "=" ] sum
//   sum      = product { ("+" | "-") product }
//   product  = signed { ("*" | "/") signed }
//   signed   = { "+" | "-" } factors
//   factors  = phasor { phasor }      the factors after the first begin with no number
//   phasor   = power { "∠" { "+" | "-" } power }
//   power    = degrees [ "^" { "+" | "-" } power ]
//   degrees  = operand { "°" }
//   operand  = number | number "i" | number "j" | "i" | "j" | "ans" | constant | name
//            | function "(" sum { ("," | ";") sum } ")" | "(" sum ")"
//
// Binary operators associate to the left, except "^", which associates to the right. So "^"
// binds tighter than a sign, a sign tighter than adjacent factors (an implicit product: 2pi,
// 2(3), (1+i)(1-i)), and adjacent factors tighter than "*" and "/": -2^2 is -(2^2), 1/2pi is
// 1/(2*pi), 2pi^2 is 2*(pi^2), -2pi is -(2*pi). A sign right after "^" belongs to the exponent's
// power: 2^-2pi is (2^-2)*pi. "∠" binds tighter than adjacent factors and looser than "^", and a
// sign right after it belongs to the angle (5∠-45°); "°" applies to the operand before it. A
// function takes the counts of arguments that expression_names.h gives it. Two numbers side by
// side ("2 3") are not factors. A name that is
// no function or constant is a variable, looked up when the expression is evaluated.
//
// The result is the expression in postfix order, numbers in the order they stand in the text,
// which is the order in which they are read and stored. Parentheses nest at most kMaxNesting
// deep, a function's own included.
//
// Throws ESyntaxError at the first token that does not fit, for a function given a count of
// arguments it does not take (naming it and the counts it takes), and for an assignment to a name
// that cannot hold a variable. Time and memory are linear in the length of the text; the steps
// refer to the text, which must outlive them.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/functions/complex_functions.h"

namespace quorvane {

inline constexpr std::size_t kMaxNesting = 10000;

struct ExpressionStep {
  enum class Kind : unsigned char {
    Real,       // the number text, as a real number
    Imaginary,  // the number text, times i
    Unit,       // i
    Ans,
    Constant,  // the constant named by the text
    Variable,  // the variable named by the text
    Function,  // the function applied to the value on top
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Degree,  // the value on top taken as degrees
    Angle,   // the modulus below, the angle on top
  };
  Kind kind;
  ComplexFunction function = ComplexFunction::Sqrt;  // of a Function step
  // The number text of Real and Imaginary, without the "i"; the name of Constant, Variable and
  // Function.
  std::string_view text;
};

struct ExpressionProgram {
  std::vector<ExpressionStep> steps;
  bool trig = false;          // the whole expression was trig( )
  std::string_view assignTo;  // the variable of "name = ...", or empty
  std::string_view text;      // the whole expression, into which the steps' texts point
};

ExpressionProgram parseExpression(std::string_view text, char separator);

}  // namespace quorvane
