// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/evaluate_expression.h"

#include <string>
#include <vector>

#include "engine/complex/complex_arithmetic.h"
#include "engine/expression/complex_functions.h"
#include "engine/expression/complex_text.h"
#include "engine/expression/expression_names.h"
#include "engine/expression/expression_parser.h"
#include "engine/expression/expression_tokens.h"
#include "engine/expression/parsed_expression.h"
#include "engine/expression/syntax_error.h"
#include "engine/errors.h"
#include "engine/number_text/decimal_separator.h"
#include "engine/complex/read_operand.h"
#include "engine/trig/trig_form.h"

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
std::vector<double> readNumbers(const ExpressionProgram& program) {
  std::vector<double> numbers;
  for (const ExpressionStep& step : program.steps) {
    if (isNumber(step.kind)) numbers.push_back(readOperand(step.text));
  }
  return numbers;
}

bool isZero(ComplexValue z) {
  return z.re == 0.0 && z.im == 0.0;
}

// One operator, through the record as a button click fills it.
ComplexValue combine(ComplexValue a, ComplexValue b, Step kind) {
  CalcState state{a.re, a.im, b.re, b.im};
  switch (kind) {
    case Step::Add:
      complexAdd(state);
      break;
    case Step::Subtract:
      complexSubtract(state);
      break;
    case Step::Multiply:
      complexMultiply(state);
      break;
    case Step::Divide:
      complexDivide(state);
      break;
    default:
      return complexPower(a, b);
  }
  return {state.resRe, state.resIm};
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

ExpressionAnswer evaluateExpression(std::string_view text, ComplexValue ans,
                                    const ExpressionVariables& variables) {
  const ExpressionProgram program = parseExpression(text, decimalSeparator());
  checkVariables(program, text, variables);
  const ComplexValue value = run(program, readNumbers(program), ans, variables);
  return {value, program.trig ? trigForm(value.re, value.im) : complexToText(value), program.trig,
          std::string(program.assignTo)};
}

ParsedExpression::ParsedExpression(std::string text, const ExpressionVariables& variables)
    : text_(std::make_unique<const std::string>(std::move(text))),
      program_(parseExpression(*text_, decimalSeparator())) {
  checkVariables(program_, *text_, variables);
  numbers_ = readNumbers(program_);
}

ComplexValue ParsedExpression::value(ComplexValue ans, const ExpressionVariables& variables,
                                     DivisionByZero division) const {
  return run(program_, numbers_, ans, variables, division);
}

}  // namespace quorvane
