// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_calculator.h"

#include "tests/reference/reference_messages.h"
#include "tests/reference/reference_number_from_text.h"
#include "tests/reference/reference_number_to_text.h"
#include "tests/reference/x87_unit.h"

namespace quorvane::reference {

namespace {

// Unwinds the reference's own steps to `calculate`, which turns it into the answer.
struct StepFailure {
  std::string_view errorClass;
  std::string message;
};

double store(long double value) {
  const StoredDouble stored = storeIntoDouble(value);
  if (stored.overflow) throw StepFailure{"EOverflow", std::string(kOverflowMessage)};
  return stored.value;
}

double readOperand(std::string_view text, char separator) {
  const auto value = numberFromText(text, separator);
  if (!value) {
    throw StepFailure{"EConvertError", refusalMessage(text)};
  }
  return store(*value);
}

double divide(double numerator, double denominator) {
  const Quotient q = divideWithFlags(numerator, denominator);
  if (q.invalid) throw StepFailure{"EInvalidOp", std::string(kInvalidOpMessage)};
  if (q.divideByZero) throw StepFailure{"EZeroDivide", std::string(kZeroDivideMessage)};
  return store(q.value);
}

using L = long double;

struct Complex {
  double re;
  double im;
};

Complex computeResult(double re1, double im1, double re2, double im2, char op) {
  switch (op) {
    case '+': {
      const double re = store(L{re1} + L{re2});
      return {re, store(L{im1} + L{im2})};
    }
    case '-': {
      const double re = store(L{re1} - L{re2});
      return {re, store(L{im1} - L{im2})};
    }
    case '*': {
      const double re = store(L{re1} * L{re2} - L{im1} * L{im2});
      return {re, store(L{im1} * L{re2} + L{re1} * L{im2})};
    }
    default: {
      const double a = re2;
      const double b = -im2;
      const double numeratorRe = store(L{re1} * L{a} - L{im1} * L{b});
      const double numeratorIm = store(L{im1} * L{a} + L{re1} * L{b});
      const double denominator = store(L{re2} * L{re2} + L{im2} * L{im2});
      const double re = divide(numeratorRe, denominator);
      return {re, divide(numeratorIm, denominator)};
    }
  }
}

}  // namespace

CalculatorAnswer calculate(const std::array<std::string_view, 4>& texts, char op, char separator) {
  try {
    const double re1 = readOperand(texts[0], separator);
    const double im1 = readOperand(texts[1], separator);
    const double re2 = readOperand(texts[2], separator);
    const double im2 = readOperand(texts[3], separator);
    const Complex result = computeResult(re1, im1, re2, im2, op);
    return {"", "", numberToText(result.re, separator), numberToText(result.im, separator)};
  } catch (const StepFailure& failure) {
    return {std::string(failure.errorClass), failure.message, "", ""};
  }
}

}  // namespace quorvane::reference
