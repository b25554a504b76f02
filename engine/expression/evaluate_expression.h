// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evaluates an expression of the calculator's language (expression_parser.h gives the grammar)
// with the calculator's own steps, so that its digits are the window's:
//
//   1. the whole text is checked against the grammar first, then every name of a variable is
//      looked up (ESyntaxError, naming an unknown name and its column);
//   2. every number text is then read by numberFromText with the given format's decimal separator
//      and stored into a double, left to right, as an operand field is (EConvertError, EOverflow);
//   3. each of "+", "-", "*" and "/" applies the arithmetic button's operation (applyOperator,
//      complex_arithmetic.h) to the two stored pairs, whose results are stored doubles again
//      (EOverflow, EZeroDivide, EInvalidOp); a minus sign changes the sign of both parts, which is
//      exact. Adjacent factors multiply as "*" does. The functions, "^" and "∠" are correctly
//      rounded (complex_functions.h, engine/functions/), a degree value kept as its degrees
//      while it stays one (expression_values.h).
//
// So (a+bi) OP (c+di) gives the digits of the window's button for the texts a, b, c and d, and a
// longer expression what the window gives when each intermediate result is carried on as its
// stored double. The answer text is complexToText of the value, or for trig(x) the trigonometric
// form trigForm of the value of x. An assignment "name = x" answers with the value of x, which a
// session then keeps under that name.
//
// Time and memory are linear in the length of the text. Errors are thrown at the first failing
// step; nothing is kept between calls but what a session keeps.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/complex/complex_value.h"
#include "engine/expression/expression_options.h"
#include "engine/number_text/number_format.h"

namespace quorvane {

struct ExpressionAnswer {
  ComplexValue value;  // the value of the expression, inside trig( ) too
  std::string text;
  bool trig = false;       // the text is a trigonometric form
  std::string assignedTo;  // the variable of an assignment, or empty
};

using ExpressionVariables = std::map<std::string, ComplexValue, std::less<>>;

// With `ans` as the value of the name "ans" and `variables` as the values of other names; the
// numbers are read and the answer printed in `format`, angles and the answer's form as `options`
// say (expression_options.h, answer_text.h).
ExpressionAnswer evaluateExpression(std::string_view text, NumberFormat format, ComplexValue ans,
                                    const ExpressionVariables& variables = {},
                                    const ExpressionOptions& options = {});

// A run of expressions: "ans" is the value of the last one that succeeded, 0 before any, and the
// variables are those assigned so far.
class ExpressionSession {
 public:
  // Throws what evaluateExpression throws and then keeps "ans" and the variables as they were.
  ExpressionAnswer evaluate(std::string_view text, NumberFormat format,
                            const ExpressionOptions& options = {}) {
    ExpressionAnswer answer = evaluateExpression(text, format, ans_, variables_, options);
    if (!answer.assignedTo.empty()) variables_[answer.assignedTo] = answer.value;
    ans_ = answer.value;
    return answer;
  }
  ComplexValue ans() const { return ans_; }
  const ExpressionVariables& variables() const { return variables_; }

 private:
  ComplexValue ans_;
  ExpressionVariables variables_;
};

}  // namespace quorvane
