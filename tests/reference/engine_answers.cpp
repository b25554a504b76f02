// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's side of the comparison: errors are caught here only to be compared.
#include "engine/complex/arithmetic_from_texts.h"
#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_format.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"
#include "tests/reference/answer_text.h"
#include "tests/reference/implementation_answers.h"

namespace quorvane::reference {

namespace {

// Turns each request into one answer text by running the engine's own reading, printing and
// arithmetic functions and handing the outcome to the shared answer writers. An engine exception
// becomes a text of its class and message, so a refusal is compared like any other result.
// Printing ends in the reading path, which takes the printed text back in.
std::string errorOf(const Exception& error) {
  return errorAnswer(error.className(), error.message());
}

// Catches its own errors, so a value that was read but fails to store keeps its extended half and
// shows the error only in the stored half.
std::string storedAnswer(Extended value, char separator) {
  try {
    const double stored = x87_emulation::store(value);
    return doubleAnswer(stored, numberToText(stored, {separator}));
  } catch (const Exception& error) {
    return errorOf(error);
  }
}

ArithmeticOperator operatorOf(char op) {
  switch (op) {
    case '+':
      return ArithmeticOperator::Add;
    case '-':
      return ArithmeticOperator::Subtract;
    case '*':
      return ArithmeticOperator::Multiply;
    // Any character other than +, - and * lands here, not only '/'.
    default:
      return ArithmeticOperator::Divide;
  }
}

}  // namespace

std::string engineReadingAnswer(std::string_view text, char separator) {
  Extended value;
  try {
    value = numberFromText(text, {separator});
  } catch (const Exception& error) {
    // A refused text has no value to store, so the error stands alone as the whole answer.
    return errorOf(error);
  }
  return readingAnswer(
      extendedAnswer(value.signExponent, value.significand, numberToText(value, {separator})),
      storedAnswer(value, separator));
}

std::string enginePrintingAnswer(double value, char separator) {
  const std::string printed = numberToText(value, {separator});
  // The separator must be the one used for printing; a refusal on reading back becomes the second
  // half.
  return printingAnswer(printed, engineReadingAnswer(printed, separator));
}

std::string engineArithmeticAnswer(const ArithmeticRequest& request) {
  const auto& t = request.texts;
  try {
    const ArithmeticResult results =
        calculateFromTexts({t[0], t[1], t[2], t[3]}, operatorOf(request.op), {request.separator});
    return resultsAnswer(results.re, results.im);
  } catch (const Exception& error) {
    return errorOf(error);
  }
}

}  // namespace quorvane::reference
