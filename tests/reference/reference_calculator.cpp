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
  // A view is enough here because the classes thrown are string literals, while the message may be
  // built from the operand and has to be owned.
  std::string_view errorClass;
  std::string message;
};

// Narrows an extended result to double. Only overflow stops the calculation; a value too small for
// a double goes on as whatever the store gave.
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

Complex computeResult(double num1Re, double num1Im, double num2Re, double num2Im, char op) {
  switch (op) {
    case '+': {
      // Widening before the operation moves the overflow test to the store: 1E308 + 1E308 is an
      // ordinary extended value and fails only when it is narrowed.
      const double re = store(L{num1Re} + L{num2Re});
      return {re, store(L{num1Im} + L{num2Im})};
    }
    case '-': {
      const double re = store(L{num1Re} - L{num2Re});
      return {re, store(L{num1Im} - L{num2Im})};
    }
    case '*': {
      // Both products stay extended until the subtraction. With (1 + 2^-30) * (1 - 2^-30) - 1 * 1
      // the result is -2^-60; rounding the first product to double would give 1 and lose it.
      const double re = store(L{num1Re} * L{num2Re} - L{num1Im} * L{num2Im});
      return {re, store(L{num1Im} * L{num2Re} + L{num1Re} * L{num2Im})};
    }
    // Division multiplies by the conjugate of the second operand, a + ib with b = -num2Im. For
    // (1+2i)/(3+4i) the numerators are 3 + 8 = 11 and 6 - 4 = 2, the denominator is 25, and the
    // answer is 0.44 and 0.08.
    default: {
      const double a = num2Re;
      const double b = -num2Im;
      // These three stores can fail although the quotient itself is modest: 1E300 / 1E300 forms
      // 1E600 here and answers with an overflow instead of 1.
      const double numeratorRe = store(L{num1Re} * L{a} - L{num1Im} * L{b});
      const double numeratorIm = store(L{num1Im} * L{a} + L{num1Re} * L{b});
      const double denominator = store(L{num2Re} * L{num2Re} + L{num2Im} * L{num2Im});
      const double re = divide(numeratorRe, denominator);
      return {re, divide(numeratorIm, denominator)};
    }
  }
}

}  // namespace

CalculatorAnswer calculate(const std::array<std::string_view, 4>& texts, char op, char separator) {
  try {
    // One statement per operand fixes the reading order, so with two bad operands the earlier one
    // decides the error.
    const double num1Re = readOperand(texts[0], separator);
    const double num1Im = readOperand(texts[1], separator);
    const double num2Re = readOperand(texts[2], separator);
    const double num2Im = readOperand(texts[3], separator);
    const Complex result = computeResult(num1Re, num1Im, num2Re, num2Im, op);
    return {"", "", numberToText(result.re, separator), numberToText(result.im, separator)};
  } catch (const StepFailure& failure) {
    return {std::string(failure.errorClass), failure.message, "", ""};
  }
}

}  // namespace quorvane::reference
