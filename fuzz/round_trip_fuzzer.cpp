// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every finite double printed by numberToText is accepted by numberFromText under the same
// separator, and the double that the parsed value stores as prints as the same text (15 digits do
// not tell every double apart, so the double itself may differ; -0 prints "0" and comes back as
// +0). The one exception is the text of the few largest doubles, 1.79769313486232E308, whose value
// lies above the double range: it must fail at the store, with EOverflow and nothing else, and only
// because the parsed value really is beyond the range.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/errors.h"
#include "engine/float_model/x87_emulation.h"
#include "engine/number_text/number_from_text.h"
#include "engine/number_text/number_to_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using quorvane::Extended;
using quorvane::fuzz::bitsOf;
using quorvane::fuzz::fail;
using quorvane::fuzz::printable;
using quorvane::fuzz::require;

// 2^1024 - 2^970, the midpoint between the largest double and 2^1024: the least magnitude whose
// store overflows. It is (2^54 - 1) * 2^970, so its significand is 54 ones.
constexpr Extended kOverflowThreshold{0x43FE, 0xFFFFFFFFFFFFFC00};

// Below this magnitude a double's 15-digit text cannot reach the threshold: it is one unit in the
// 15th digit under the text of the largest double.
constexpr double kLeastOverflowingText = 1.79769313486231E308;

bool isBeyondDoubleRange(Extended x) {
  const Extended magnitude = quorvane::absolute(x);
  if (magnitude.biasedExponent() != kOverflowThreshold.biasedExponent()) {
    return magnitude.biasedExponent() > kOverflowThreshold.biasedExponent();
  }
  return magnitude.significand >= kOverflowThreshold.significand;
}

std::uint64_t bitsOfDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::string describe(double value, const std::string& text, Extended parsed) {
  char out[96];
  std::snprintf(out, sizeof out, "double %a (0x%016llX) printed ", value,
                static_cast<unsigned long long>(bitsOfDouble(value)));
  return out + printable(text) + ", parsed " + bitsOf(parsed);
}

Extended parsePrinted(double value, const std::string& text, char separator) {
  try {
    return quorvane::numberFromText(text, {separator});
  } catch (const quorvane::EConvertError&) {
    fail("a printed text is accepted", describe(value, text, {}));
  }
}

void checkRoundTrip(double value, char separator) {
  const std::string text = quorvane::numberToText(value, {separator});
  // A sign, 15 digits, the separator, "E", "-" and three exponent digits.
  require(text.size() <= 22, "a double prints in at most 22 characters",
          [&text] { return printable(text); });
  const Extended parsed = parsePrinted(value, text, separator);
  const auto detail = [&] { return describe(value, text, parsed); };
  const bool beyondRange = isBeyondDoubleRange(parsed);
  double stored = 0.0;
  try {
    stored = quorvane::x87_emulation::store(parsed);
  } catch (const quorvane::EOverflow&) {
    require(beyondRange && std::fabs(value) >= kLeastOverflowingText,
            "only the text of the largest doubles overflows at the store", detail);
    return;
  }
  require(!beyondRange, "a value beyond the double range overflows at the store", detail);
  const std::string reprinted = quorvane::numberToText(stored, {separator});
  require(reprinted == text, "the stored double prints as the same text",
          [&] { return detail() + ", reprinted " + printable(reprinted); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[sizeof(double)] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  double value = 0.0;
  std::memcpy(&value, bytes, sizeof value);
  if (!std::isfinite(value)) return 0;
  checkRoundTrip(value, '.');
  checkRoundTrip(value, ',');
  return 0;
}
