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

// The kinds whose text is a numeral. readNumbers stores one double for each such step and run
// takes one for each, so a new numeric kind must be added in both places.
bool isNumber(Step kind) {
  return kind == Step::Real || kind == Step::Imaginary;
}

// Step 1, its second half: every variable known before any number is read.
void checkVariables(const ExpressionProgram& program, std::string_view text,
                    const ExpressionVariables& variables) {
  // Runs before any evaluation because run dereferences the result of its variable lookup without
  // a test.
  for (const ExpressionStep& step : program.steps) {
    if (step.kind == Step::Variable && !variables.contains(step.text)) {
      // The step's text is a view into the parsed text, so the pointer difference is its byte
      // offset. This holds only if `text` is the very buffer that was parsed, not an equal copy.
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

// A function of the arguments on top of the stack (values[0, depth)), which it replaces; the
// stack's new depth.
std::size_t call(const ExpressionStep& step, std::string_view text, ExpressionValue* values,
                 std::size_t depth, AngleUnit unit) {
  const auto count = static_cast<std::size_t>(argumentCount(step.function));
  const std::span<const ExpressionValue> arguments(values + (depth - count), count);
  if (const char* problem = argumentProblem(step.function, arguments)) {
    const auto offset = static_cast<std::size_t>(step.text.data() - text.data());
    throw ESyntaxError(columnAt(text, offset),
                       describeToken({TokenKind::Function, step.text, offset}) + " " + problem);
  }
  const ExpressionValue value = called(step.function, arguments, unit);
  values[depth - count] = value;
  return depth - count + 1;
}

// A plain value's parts, stored one by one: the value and the members beside it, built whole
// and copied, were stored in pieces and loaded at once, a stall on every variable of a
// portrait's pixel (the store is not forwarded). A plain value's other members are unused.
void storeParts(ExpressionValue& slot, ComplexValue z) {
  slot.value.re = z.re;
  slot.value.im = z.im;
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
  // inside another on one thread. As deep as the program is long, since a step pushes one value
  // at most: a push or a pop is then an index's step, with no test for growth.
  thread_local std::vector<ExpressionValue> stack;
  const KeptSmall kept(stack);
  if (stack.size() < program.steps.size()) stack.resize(program.steps.size());
  ExpressionValue* const values = stack.data();
  std::size_t depth = 0;
  for (const ExpressionStep& step : program.steps) {
    switch (step.kind) {
      case Step::Real:
        values[depth++] = {{*number++, 0.0}};
        break;
      case Step::Imaginary:
        values[depth++] = {{0.0, *number++}};
        break;
      case Step::Unit:
        values[depth++] = {{0.0, 1.0}};
        break;
      case Step::Ans:
        values[depth++] = {ans};
        break;
      case Step::Constant:
        values[depth++] = constant(step.text);
        break;
      case Step::Variable:
        values[depth].kind = ExpressionValue::Kind::Plain;
        storeParts(values[depth++], variables.find(step.text)->second);
        break;
      case Step::Function:
        depth = call(step, program.text, values, depth, unit);
        break;
      case Step::Negate:
        values[depth - 1] = negated(values[depth - 1]);
        break;
      case Step::Degree:
        values[depth - 1] = inDegrees(values[depth - 1], unit);
        break;
      default: {
        --depth;
        ExpressionValue& left = values[depth - 1];
        const ExpressionValue& right = values[depth];
        // A plain value's other members are unused: only its value changes.
        if (combinesPlainly(left, right, step.kind)) {
          combinePlainlyInto(left.value, right.value, step.kind);
        } else {
          left = combined(left, right, step.kind, unit);
        }
      }
    }
  }
  return plainValue(values[depth - 1]);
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

// The steps hold views into the text, so it is kept on the heap, where its bytes stay put even if
// the owning pointer is moved. The text must be initialised before the program that is parsed from
// it.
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
