// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole arithmetic call, four operand texts and an operator, on arbitrary input. The input is
// read as lines: the first picks the operator by its first byte ("+", "-", "*", "/", any other byte
// by its value mod 4) and switches the decimal separator to "," when its second byte is ",";
// the next four lines are num1Re, num1Im, num2Re and num2Im (missing lines are empty texts).
//
// The call must return two texts or throw one of the system's errors, never anything else:
//   - a refusal quotes one of the four texts; a numeric error carries its fixed message, and only
//     a division can meet 0/0 or a division by zero;
//   - both result texts read back under the same separator;
//   - "+" and "*" give the same outcome with the two numbers swapped, whenever every text converts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/complex/arithmetic_from_texts.h"
#include "engine/errors.h"
#include "engine/number_text/number_format.h"
#include "engine/number_text/number_from_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/input_lines.h"

namespace {

using quorvane::ArithmeticOperator;
using quorvane::fuzz::fail;
using quorvane::fuzz::printable;
using quorvane::fuzz::require;
using quorvane::fuzz::takeLine;
using quorvane::fuzz::takeOperandTexts;

struct Case {
  ArithmeticOperator op = ArithmeticOperator::Add;
  char separator = '.';
  std::array<std::string_view, 4> texts;
};

ArithmeticOperator operatorFromByte(char c) {
  switch (c) {
    case '+':
      return ArithmeticOperator::Add;
    case '-':
      return ArithmeticOperator::Subtract;
    case '*':
      return ArithmeticOperator::Multiply;
    case '/':
      return ArithmeticOperator::Divide;
    default:
      return static_cast<ArithmeticOperator>(static_cast<unsigned char>(c) % 4);
  }
}

Case caseFromInput(std::string_view input) {
  Case c;
  const std::string_view header = takeLine(input);
  if (!header.empty()) c.op = operatorFromByte(header[0]);
  if (header.size() > 1 && header[1] == ',') c.separator = ',';
  c.texts = takeOperandTexts(input);
  return c;
}

struct Outcome {
  bool succeeded = false;
  std::string re;
  std::string im;
  std::string errorClass;
  std::string message;

  std::string describe() const {
    return succeeded ? printable(re) + " " + printable(im) : errorClass + " " + printable(message);
  }
  bool operator==(const Outcome&) const = default;
};

Outcome calculate(const std::array<std::string_view, 4>& t, ArithmeticOperator op,
                  quorvane::NumberFormat format) {
  try {
    quorvane::ArithmeticResult results =
        quorvane::calculateFromTexts({t[0], t[1], t[2], t[3]}, op, format);
    return {true, std::move(results.re), std::move(results.im), {}, {}};
  } catch (const quorvane::Exception& error) {
    return {false, {}, {}, std::string(error.className()), std::string(error.message())};
  } catch (const std::exception& error) {
    fail("only the system's errors are thrown", error.what());
  }
}

bool isRefusalOfOneOf(const std::string& message, const std::array<std::string_view, 4>& texts) {
  for (const std::string_view text : texts) {
    if (message == "'" + std::string(text) + "' is not a valid floating point value") return true;
  }
  return false;
}

void checkError(const Case& c, const Outcome& outcome) {
  const auto detail = [&outcome] { return outcome.describe(); };
  const bool division = c.op == ArithmeticOperator::Divide;
  if (outcome.errorClass == "EConvertError") {
    require(isRefusalOfOneOf(outcome.message, c.texts), "a refusal quotes an operand", detail);
  } else if (outcome.errorClass == "EOverflow") {
    require(outcome.message == "Floating point overflow", "overflow message", detail);
  } else if (outcome.errorClass == "EInvalidOp") {
    require(division && outcome.message == "Invalid floating point operation",
            "only a division meets 0/0", detail);
  } else if (outcome.errorClass == "EZeroDivide") {
    require(division && outcome.message == "Floating point division by zero",
            "only a division divides by zero", detail);
  } else {
    fail("no other error class is raised", detail());
  }
}

void checkResultsReadBack(const Case& c, const Outcome& outcome) {
  for (const std::string& text : {outcome.re, outcome.im}) {
    try {
      quorvane::numberFromText(text, {c.separator});
    } catch (const quorvane::EConvertError&) {
      fail("a result text reads back", outcome.describe());
    }
  }
}

void checkSwapped(const Case& c, const Outcome& outcome) {
  if (c.op != ArithmeticOperator::Add && c.op != ArithmeticOperator::Multiply) return;
  const std::array<std::string_view, 4> swapped = {c.texts[2], c.texts[3], c.texts[0], c.texts[1]};
  const Outcome other = calculate(swapped, c.op, {c.separator});
  // With a refused text the order of the reads decides which error is reported.
  if (outcome.errorClass == "EConvertError" || other.errorClass == "EConvertError") return;
  require(other == outcome, "\"+\" and \"*\" do not depend on the order of the numbers",
          [&] { return outcome.describe() + " vs swapped " + other.describe(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = caseFromInput({reinterpret_cast<const char*>(data), size});
  const Outcome outcome = calculate(c.texts, c.op, {c.separator});
  if (outcome.succeeded) {
    checkResultsReadBack(c, outcome);
  } else {
    checkError(c, outcome);
  }
  checkSwapped(c, outcome);
  return 0;
}
