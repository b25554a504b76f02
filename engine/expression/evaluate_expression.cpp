// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/evaluate_expression.h"

#include <span>
#include <string>
#include <vector>

#include "engine/complex/complex_text.h"
#include "engine/complex/operands.h"
#include "engine/complex/trig_form.h"
#include "engine/expression/answer_text.h"
#include "engine/expression/expression_names.h"
#include "engine/expression/expression_parser.h"
#include "engine/expression/expression_tokens.h"
#include "engine/expression/expression_values.h"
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
    if (isNumber(step.kind)) numbers.push_back(readOperand(numberTextOf(step.text), format));
  }
  return numbers;
}

ExpressionValue constant(std::string_view name) {
  ExpressionValue value{{*findConstant(name), 0.0}};
  if (name == "e") value.kind = ExpressionValue::Kind::Euler;
  return value;
}

// A function of the arguments on top of the stack, which it replaces.
void call(const ExpressionStep& step, std::string_view text, std::vector<ExpressionValue>& stack,
          AngleUnit unit) {
  const auto count = static_cast<std::size_t>(argumentCount(step.function));
  const std::span<const ExpressionValue> arguments(stack.end() - static_cast<std::ptrdiff_t>(count),
                                                   stack.end());
  if (const char* problem = argumentProblem(step.function, arguments)) {
    const auto offset = static_cast<std::size_t>(step.text.data() - text.data());
    throw ESyntaxError(columnAt(text, offset),
                       describeToken({TokenKind::Function, step.text, offset}) + " " + problem);
  }
  ExpressionValue value = called(step.function, arguments, unit);
  stack.resize(stack.size() - count);
  stack.push_back(value);
}

// Gives a long expression's stack back when its evaluation ends, however it ends: a thread keeps
// only a small one between evaluations.
class KeptSmall {
 public:
  explicit KeptSmall(std::vector<ExpressionValue>& stack) : stack_(stack) {}
  ~KeptSmall() {
    constexpr std::size_t kKeptCapacity = 256;
    if (stack_.capacity() > kKeptCapacity) std::vector<ExpressionValue>().swap(stack_);
  }
  KeptSmall(const KeptSmall&) = delete;
  KeptSmall& operator=(const KeptSmall&) = delete;

 private:
  std::vector<ExpressionValue>& stack_;
};

ComplexValue run(const ExpressionProgram& program, const std::vector<double>& numbers,
                 ComplexValue ans, const ExpressionVariables& variables, AngleUnit unit) {
  auto number = numbers.begin();
  // Kept per thread, so that a portrait's million evaluations do not each allocate their own
  // (an allocation and its release cost about as much as a fast function). No evaluation runs
  // inside another on one thread.
  thread_local std::vector<ExpressionValue> stack;
  stack.clear();
  const KeptSmall kept(stack);
  for (const ExpressionStep& step : program.steps) {
    switch (step.kind) {
      case Step::Real:
        stack.push_back({{*number++, 0.0}});
        break;
      case Step::Imaginary:
        stack.push_back({{0.0, *number++}});
        break;
      case Step::Unit:
        stack.push_back({{0.0, 1.0}});
        break;
      case Step::Ans:
        stack.push_back({ans});
        break;
      case Step::Constant:
        stack.push_back(constant(step.text));
        break;
      case Step::Variable:
        stack.push_back({variables.find(step.text)->second});
        break;
      case Step::Function:
        call(step, program.text, stack, unit);
        break;
      case Step::Negate:
        stack.back() = negated(stack.back());
        break;
      case Step::Degree:
        stack.back() = inDegrees(stack.back(), unit);
        break;
      default: {
        const ExpressionValue right = stack.back();
        stack.pop_back();
        stack.back() = combined(stack.back(), right, step.kind, unit);
      }
    }
  }
  return plainValue(stack.back());
}

}  // namespace

ExpressionAnswer evaluateExpression(std::string_view text, NumberFormat format, ComplexValue ans,
                                    const ExpressionVariables& variables,
                                    const ExpressionOptions& options) {
  const ExpressionProgram program = parseExpression(text, format.decimalSeparator);
  checkVariables(program, text, variables);
  const ComplexValue value =
      run(program, readNumbers(program, format), ans, variables, options.angle);
  return {value,
          program.trig ? trigForm(value.re, value.im, format) : answerText(value, format, options),
          program.trig, std::string(program.assignTo)};
}

ParsedExpression::ParsedExpression(std::string text, const ExpressionVariables& variables,
                                   NumberFormat format)
    : text_(std::make_unique<const std::string>(std::move(text))),
      program_(parseExpression(*text_, format.decimalSeparator)) {
  checkVariables(program_, *text_, variables);
  numbers_ = readNumbers(program_, format);
}

ComplexValue ParsedExpression::value(ComplexValue ans, const ExpressionVariables& variables) const {
  return run(program_, numbers_, ans, variables, AngleUnit::Radians);
}

}  // namespace quorvane
