// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference's side of the comparison: the x87 reference alone, no engine code.
#include "tests/reference/answer_text.h"
#include "tests/reference/implementation_answers.h"
#include "tests/reference/reference_calculator.h"
#include "tests/reference/reference_messages.h"
#include "tests/reference/reference_number_from_text.h"
#include "tests/reference/reference_number_to_text.h"
#include "tests/reference/x87_unit.h"

namespace quorvane::reference {

namespace {

// Builds the reference's answer texts by chaining the reader, the store into a double and the
// printer. A reading answer holds the extended value's bits and printed form next to the outcome
// of the store, so a value that reads well can still carry an overflow in its stored half. The
// printing answer feeds its own printed text back through the reading path, and the arithmetic
// answer wraps what the calculator returns.
std::string storedAnswer(long double value, char separator) {
  const StoredDouble stored = storeIntoDouble(value);
  if (stored.overflow) return errorAnswer("EOverflow", kOverflowMessage);
  return doubleAnswer(stored.value, numberToText(stored.value, separator));
}

}  // namespace

std::string referenceReadingAnswer(std::string_view text, char separator) {
  const auto value = numberFromText(text, separator);
  if (!value) return errorAnswer("EConvertError", refusalMessage(text));
  const ExtendedBits bits = bitsOf(*value);
  return readingAnswer(
      extendedAnswer(bits.signExponent, bits.significand, numberToText(*value, separator)),
      storedAnswer(*value, separator));
}

std::string referencePrintingAnswer(double value, char separator) {
  const std::string printed = numberToText(value, separator);
  // The text is read back with the separator it was printed with. An infinity prints as "INF",
  // which the reader refuses, so its second half is a conversion error.
  return printingAnswer(printed, referenceReadingAnswer(printed, separator));
}

std::string referenceArithmeticAnswer(const ArithmeticRequest& request) {
  const auto& t = request.texts;
  const CalculatorAnswer answer =
      calculate({t[0], t[1], t[2], t[3]}, request.op, request.separator);
  // An empty class is the mark of success; re and im are empty when it is set.
  if (!answer.errorClass.empty()) return errorAnswer(answer.errorClass, answer.message);
  return resultsAnswer(answer.re, answer.im);
}

}  // namespace quorvane::reference
