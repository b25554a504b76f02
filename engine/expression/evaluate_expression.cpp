// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/evaluate_expression.h"

#include <string>
#include <vector>

#include "engine/complex/complex_arithmetic.h"
#include "engine/complex/complex_text.h"
#include "engine/complex/operands.h"
#include "engine/complex/trig_form.h"
#include "engine/errors.h"
#include "engine/expression/expression_names.h"
#include "engine/expression/expression_parser.h"
#include "engine/expression/expression_tokens.h"
#include "engine/expression/parsed_expression.h"
#include "engine/expression/syntax_error.h"
#include "engine/functions/complex_functions.h"
#include "engine/number_text/number_format.h"

namespace quorvane {
namespace {

using Step = ExpressionStep::Kind;

bool isNumber(Step kind) {
  return kind == Step::Real || kind == Step::Imaginary;
}

// Step 1, its second half: every variable known before any number is read.
void checkVariables(const ExpressionProgram& program, std::string_view text,
                    const ExpressionVariables& variables) {
  for (const ExpressionStep& step : program.steps) {
    if (step.kind == Step::Variable && !variables.contains(step.text)) {
      const auto offset = static_cast<std::size_t>(step.text.data() - text.data());
      throw ESyntaxError(
          columnAt(text, offset),
          describeToken({TokenKind::Name, step.text, offset}) + " is an unknown name");
    }
  }
}

// Step 2: every number read and stored, in the order of the text, before any arithmetic, as the
// window reads all its fields before it computes.
std::vector<double> readNumbers(const ExpressionProgram& program, NumberFormat format) {
  std::vector<double> numbers;
  for (const ExpressionStep& step : program.steps) {
    if (isNumber(step.kind)) numbers.push_back(readOperand(step.text, format));
  }
  return numbers;
}

bool isZero(ComplexValue z) {
  return z.re == 0.0 && z.im == 0.0;
}

// One operator: the four of the arithmetic buttons as the buttons compute them, or "^".
ComplexValue combine(ComplexValue a, ComplexValue b, Step kind) {
  switch (kind) {
    case Step::Add:
      return applyOperator(ArithmeticOperator::Add, a, b);
    case Step::Subtract:
      return applyOperator(ArithmeticOperator::Subtract, a, b);
    case Step::Multiply:
      return applyOperator(ArithmeticOperator::Multiply, a, b);
    case Step::Divide:
      return applyOperator(ArithmeticOperator::Divide, a, b);
    default:
      return complexPower(a, b);
  }
}

ComplexValue run(const ExpressionProgram& program, const std::vector<double>& numbers,
                 ComplexValue ans, const ExpressionVariables& variables,
                 DivisionByZero division = DivisionByZero::Invalid) {
  auto number = numbers.begin();
  std::vector<ComplexValue> stack;
  for (const ExpressionStep& step : program.steps) {
    switch (step.kind) {
      case Step::Real:
        stack.push_back({*number++, 0.0});
        break;
      case Step::Imaginary:
        stack.push_back({0.0, *number++});
        break;
      case Step::Unit:
        stack.push_back({0.0, 1.0});
        break;
      case Step::Ans:
        stack.push_back(ans);
        break;
      case Step::Constant:
        stack.push_back({*findConstant(step.text), 0.0});
        break;
      case Step::Variable:
        stack.push_back(variables.find(step.text)->second);
        break;
      case Step::Function:
        stack.back() = applyFunction(step.function, stack.back());
        break;
      case Step::Negate:
        stack.back() = {-stack.back().re, -stack.back().im};
        break;
      default: {
        const ComplexValue right = stack.back();
        stack.pop_back();
        if (division == DivisionByZero::Pole && step.kind == Step::Divide && isZero(right) &&
            !isZero(stack.back())) {
          throw EZeroDivide();
        }
        stack.back() = combine(stack.back(), right, step.kind);
      }
    }
  }
  return stack.back();
}

}  // namespace

ExpressionAnswer evaluateExpression(std::string_view text, NumberFormat format, ComplexValue ans,
                                    const ExpressionVariables& variables) {
  const ExpressionProgram program = parseExpression(text, format.decimalSeparator);
  checkVariables(program, text, variables);
  const ComplexValue value = run(program, readNumbers(program, format), ans, variables);
  return {value, program.trig ? trigForm(value.re, value.im, format) : complexToText(value, format),
          program.trig, std::string(program.assignTo)};
}

ParsedExpression::ParsedExpression(std::string text, const ExpressionVariables& variables,
                                   NumberFormat format)
    : text_(std::make_unique<const std::string>(std::move(text))),
      program_(parseExpression(*text_, format.decimalSeparator)) {
  checkVariables(program_, *text_, variables);
  numbers_ = readNumbers(program_, format);
}

ComplexValue ParsedExpression::value(ComplexValue ans, const ExpressionVariables& variables,
                                     DivisionByZero division) const {
  return run(program_, numbers_, ans, variables, division);
}

}  // namespace quorvane
