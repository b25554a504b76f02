// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An expression parsed once and evaluated at many values of its variables, as a plot evaluates
// f(z) at every pixel: steps 1 and 2 of evaluateExpression (evaluate_expression.h) are done when
// it is made, step 3 at each value(). Each value is exactly what evaluateExpression gives for
// the same text, ans and variables.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expression/evaluate_expression.h"
#include "engine/expression/expression_parser.h"

namespace quorvane {

// What x/0 throws: EInvalidOp as the window's division does, whatever x; or, where poles are told
// from other undefined values, EZeroDivide for x other than 0 (0/0 stays EInvalidOp).
enum class DivisionByZero : unsigned char { Invalid, Pole };

class ParsedExpression {
 public:
  // Throws what steps 1 and 2 throw. `variables` names the variables that value() will be given;
  // their values here do not matter. The numbers are read in `format`.
  ParsedExpression(std::string text, const ExpressionVariables& variables, NumberFormat format);

  // Requires every variable named at construction among `variables`. Throws what step 3 throws.
  // Safe to call from several threads at once.
  ComplexValue value(ComplexValue ans, const ExpressionVariables& variables,
                     DivisionByZero division = DivisionByZero::Invalid) const;

  // What the text asks beyond its value: the trigonometric form, or an assignment to a name.
  bool isTrig() const { return program_.trig; }
  std::string_view assignedTo() const { return program_.assignTo; }

 private:
  std::unique_ptr<const std::string> text_;  // the steps point into it, so it never moves
  ExpressionProgram program_;
  std::vector<double> numbers_;
};

}  // namespace quorvane
