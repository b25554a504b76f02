// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language on arbitrary input. The first line is a header: its first byte picks
// an operator ("+", "-", "*", "/", any other byte by its value mod 4), and a "," as its second
// byte makes "," the decimal separator. The rest of the input is used twice:
//
//   1. as one expression, whatever its bytes, with ans = 1.5-2i and the variable x = 0.5+2i: it
//      must give an answer or throw one of the system's errors, never anything else; a syntax
//      error's column lies within the text; an answer other than a trigonometric form, read back
//      as an expression, gives the two numbers it prints (or overflows, for a part printed just
//      beyond the largest double);
//   2. as four lines a, b, c and d: when every one is a number text without spaces that the
//      expression reads as a number too (no bare exponent letter, which the expression reads as
//      a name), the expression (a + bi) OP (c + di) gives exactly the correctly rounded operation
//      on the four values as the operand fields read them, the same two result texts or the same
//      error.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/complex/operands.h"
#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/expression/syntax_error.h"
#include "engine/functions/complex_functions.h"
#include "engine/number_text/number_format.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/input_lines.h"

namespace {

using quorvane::ArithmeticOperator;
using quorvane::fuzz::fail;
using quorvane::fuzz::printable;
using quorvane::fuzz::require;

constexpr quorvane::ComplexValue kAns{1.5, -2.0};

const quorvane::ExpressionVariables& variables() {
  static const quorvane::ExpressionVariables values = {{"x", {0.5, 2.0}}};
  return values;
}

struct Outcome {
  bool succeeded = false;
  quorvane::ExpressionAnswer answer;
  std::string errorClass;
  std::string message;
};

Outcome evaluate(std::string_view text, quorvane::NumberFormat format, quorvane::ComplexValue ans) {
  try {
    return {true, quorvane::evaluateExpression(text, format, ans, variables()), {}, {}};
  } catch (const quorvane::ESyntaxError& error) {
    require(error.column() >= 1 && error.column() <= text.size() + 1, "the column is in the text",
            [&] { return printable(text) + " " + std::string(error.message()); });
    return {false, {}, "ESyntaxError", std::string(error.message())};
  } catch (const quorvane::Exception& error) {
    return {false, {}, std::string(error.className()), std::string(error.message())};
  } catch (const std::exception& error) {
    fail("only the system's errors are thrown", error.what());
  }
}

std::string describe(const Outcome& outcome, quorvane::NumberFormat format) {
  if (outcome.succeeded) {
    return quorvane::numberToText(outcome.answer.value.re, format) + " " +
           quorvane::numberToText(outcome.answer.value.im, format);
  }
  return outcome.errorClass + " " + printable(outcome.message);
}

void checkWholeInput(std::string_view text, quorvane::NumberFormat format) {
  const Outcome outcome = evaluate(text, format, kAns);
  if (!outcome.succeeded) {
    const std::string& c = outcome.errorClass;
    require(c == "ESyntaxError" || c == "EConvertError" || c == "EOverflow" || c == "EInvalidOp" ||
                c == "EZeroDivide",
            "no other error class is raised", [&] { return describe(outcome, format); });
    return;
  }
  if (outcome.answer.trig) return;
  const Outcome back = evaluate(outcome.answer.text, format, {});
  if (!back.succeeded) {
    require(back.errorClass == "EOverflow", "an answer reads back",
            [&] { return printable(outcome.answer.text) + ": " + describe(back, format); });
    return;
  }
  require(describe(back, format) == describe(outcome, format),
          "an answer reads back as the numbers it prints",
          [&] { return printable(outcome.answer.text) + ": " + describe(back, format); });
}

constexpr std::string_view kSymbols = "+-*/";

// "+", "-", "*" or "/", any other byte by its value mod 4, as the arithmetic fuzzer reads it.
ArithmeticOperator operatorFromByte(char c) {
  const std::size_t symbol = kSymbols.find(c);
  return static_cast<ArithmeticOperator>(
      symbol != std::string_view::npos ? symbol : static_cast<unsigned char>(c) % 4);
}

// A text that the field reader accepts (its value may still overflow when stored), that holds no
// space and whose exponent letter has digits, so that it stands as one number in the expression.
bool isNumberToken(std::string_view text, quorvane::NumberFormat format) {
  if (text.find(' ') != std::string_view::npos) return false;
  const std::size_t exponent = text.find_first_of("Ee");
  if (exponent != std::string_view::npos) {
    std::size_t digit = exponent + 1;
    if (digit < text.size() && (text[digit] == '+' || text[digit] == '-')) ++digit;
    if (digit >= text.size() || text[digit] < '0' || text[digit] > '9') return false;
  }
  try {
    quorvane::numberFromText(text, format);
    return true;
  } catch (const quorvane::EConvertError&) {
    return false;
  }
}

// All four read first, as the window reads its fields, then the one operation.
Outcome byFieldsAndOperation(const std::array<std::string_view, 4>& t, ArithmeticOperator op,
                             quorvane::NumberFormat format) {
  try {
    const quorvane::ComplexValue z1{quorvane::readOperand(t[0], format),
                                    quorvane::readOperand(t[1], format)};
    const quorvane::ComplexValue z2{quorvane::readOperand(t[2], format),
                                    quorvane::readOperand(t[3], format)};
    Outcome outcome{true, {}, {}, {}};
    outcome.answer.value = quorvane::roundedOperation(op, z1, z2);
    return outcome;
  } catch (const quorvane::Exception& error) {
    return {false, {}, std::string(error.className()), std::string(error.message())};
  }
}

void checkOneOperator(std::string_view rest, ArithmeticOperator op, quorvane::NumberFormat format) {
  const std::array<std::string_view, 4> t = quorvane::fuzz::takeOperandTexts(rest);
  for (const std::string_view text : t) {
    if (!isNumberToken(text, format)) return;
  }
  const std::string expression = "(" + std::string(t[0]) + " + " + std::string(t[1]) + "i) " +
                                 kSymbols[static_cast<int>(op)] + " (" + std::string(t[2]) + " + " +
                                 std::string(t[3]) + "i)";
  const Outcome expected = byFieldsAndOperation(t, op, format);
  const Outcome got = evaluate(expression, format, {});
  require(describe(got, format) == describe(expected, format),
          "a one-operator expression is the rounded operation on the fields' values", [&] {
            return printable(expression) + ": " + describe(got, format) + " vs " +
                   describe(expected, format);
          });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view header = quorvane::fuzz::takeLine(input);
  const ArithmeticOperator op =
      header.empty() ? ArithmeticOperator::Add : operatorFromByte(header[0]);
  const quorvane::NumberFormat format{header.size() > 1 && header[1] == ',' ? ',' : '.'};
  checkWholeInput(input, format);
  checkOneOperator(input, op, format);
  return 0;
}
