// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evaluates an expression of the calculator's language (expression_parser.h gives the grammar)
// with the calculator's own steps, so that its digits are the window's:
//
//   1. the whole text is checked against the grammar first (ESyntaxError);
//   2. every number text is then read by numberFromText with the decimal separator in force and
//      stored into a double, left to right, as an operand field is (EConvertError, EOverflow);
//   3. each operator applies complexAdd, complexSubtract, complexMultiply or complexDivide to the
//      two stored pairs, whose results are stored doubles again (EOverflow, EZeroDivide,
//      EInvalidOp); a minus sign changes the sign of both parts, which is exact.
//
// So (a+bi) OP (c+di) gives the digits of the window's button for the texts a, b, c and d, and a
// longer expression what the window gives when each intermediate result is carried on as its
// stored double. The answer text is complexToText of the value, or for trig(x) the trigonometric
// form trigForm of the value of x.
//
// Time and memory are linear in the length of the text. Errors are thrown at the first failing
// step; nothing is kept between calls but what a session keeps.

#include <string>
#include <string_view>

#include "expression/complex_value.h"

namespace quorvane {

struct ExpressionAnswer {
  ComplexValue value;  // the value of the expression, inside trig( ) too
  std::string text;
  bool trig = false;  // the text is a trigonometric form
};

// With `ans` as the value of the name "ans".
ExpressionAnswer evaluateExpression(std::string_view text, ComplexValue ans);

// A run of expressions: "ans" is the value of the last one that succeeded, 0 before any.
class ExpressionSession {
 public:
  // Throws what evaluateExpression throws and then keeps "ans" as it was.
  ExpressionAnswer evaluate(std::string_view text) {
    ExpressionAnswer answer = evaluateExpression(text, ans_);
    ans_ = answer.value;
    return answer;
  }
  ComplexValue ans() const { return ans_; }

 private:
  ComplexValue ans_;
};

}  // namespace quorvane
