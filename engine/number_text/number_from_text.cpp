// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text/number_from_text.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/errors.h"
#include "engine/float_model/extended_arithmetic.h"
#include "engine/number_text/character_class.h"
#include "engine/number_text/number_format.h"
#include "engine/number_text/scale_by_power_of_ten.h"

namespace quorvane {
namespace {

constexpr int kExponentLimit = 500;

// The digit accumulator. While A * 10 + digit stays below 2^64 every step is exact in the
// extended format, so a 64-bit integer gives the same value; past that each step rounds.
class DigitAccumulator {
 public:
  // Returns false once the accumulator has overflowed: the text is refused whatever follows.
  bool fold(int digit) {
    if (exact_) {
      constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
      // Below kMax / 10 any digit fits; only the last digits of a long text need the exact test.
      if (integer_ < kMax / 10 || integer_ <= (kMax - static_cast<std::uint64_t>(digit)) / 10) {
        integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
        return true;
      }
      exact_ = false;
      value_ = extendedFromUint64(integer_);
    }
    value_ = extended_arithmetic::multiply(value_, kTen, status_);
    value_ = extended_arithmetic::add(value_, extendedFromUint64(static_cast<std::uint64_t>(digit)),
                                      status_);
    return !status_.overflow;
  }

  Extended value() const { return exact_ ? extendedFromUint64(integer_) : value_; }
  bool isZero() const { return exact_ && integer_ == 0; }

 private:
  static constexpr Extended kTen{0x4002, 0xA000000000000000};
  bool exact_ = true;
  std::uint64_t integer_ = 0;
  Extended value_;
  FloatStatus status_;
};

class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  bool atEnd() const { return position_ == text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[position_]; }
  bool take(char c) {
    if (atEnd() || text_[position_] != c) return false;
    ++position_;
    return true;
  }
  bool takeDigit(int& digit) {
    if (atEnd() || !isAsciiDigit(text_[position_])) return false;
    digit = text_[position_++] - '0';
    return true;
  }
  void skipSpaces() {
    while (take(' ')) {
    }
  }
  // An optional "+" or "-"; true for "-".
  bool takeSign() {
    if (take('-')) return true;
    take('+');
    return false;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

void refuseNumberText(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message.append("'").append(text).append("' is not a valid floating point value");
  throw EConvertError(message, {1, text.size()});
}

Extended numberFromText(std::string_view text, NumberFormat format) {
  TextScanner scanner(text);
  scanner.skipSpaces();
  const bool negative = scanner.takeSign();

  DigitAccumulator accumulator;
  bool consumed = false;
  int digit = 0;
  while (scanner.takeDigit(digit)) {
    consumed = true;
    if (!accumulator.fold(digit)) refuseNumberText(text);
  }
  std::int64_t fractionDigits = 0;
  if (scanner.take(format.decimalSeparator)) {
    consumed = true;
    while (scanner.takeDigit(digit)) {
      ++fractionDigits;
      if (!accumulator.fold(digit)) refuseNumberText(text);
    }
  }
  if (!consumed) refuseNumberText(text);

  int exponent = 0;
  if (scanner.take('E') || scanner.take('e')) {
    const bool exponentNegative = scanner.takeSign();
    // The exponent stops right after the digit that brings it to 500 or more; a digit left
    // behind then refuses the text below.
    while (exponent < kExponentLimit && scanner.takeDigit(digit)) exponent = exponent * 10 + digit;
    if (exponentNegative) exponent = -exponent;
  }
  scanner.skipSpaces();
  if (!scanner.atEnd()) refuseNumberText(text);

  Extended value;  // +0
  const std::int64_t scale = exponent - fractionDigits;
  if (!accumulator.isZero() && scale > -5120) {
    FloatStatus status;
    value = scaleByPowerOfTen(accumulator.value(), static_cast<int>(scale), status);
    if (status.overflow) refuseNumberText(text);
  }
  return negative ? negate(value) : value;
}

}  // namespace quorvane
