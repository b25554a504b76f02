// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numberFromText on arbitrary bytes. Besides not crashing and not hanging on long texts
// (libFuzzer's -timeout), every text must behave consistently:
//   - it is either accepted or refused with EConvertError quoting the whole text, nothing else;
//   - an accepted value is a finite, canonical extended pattern, the same on a second conversion;
//   - spaces around the text, a "-" in front of it, and trading "." and "," together with the
//     separator change the outcome only as the syntax says they should.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/number_text/number_from_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using quorvane::Extended;
using quorvane::fuzz::bitsOf;
using quorvane::fuzz::printable;
using quorvane::fuzz::require;

struct Outcome {
  bool accepted = false;
  Extended value;
  std::string refusal;

  std::string describe() const { return accepted ? bitsOf(value) : "refused: " + refusal; }
};

Outcome convert(std::string_view text, char separator) {
  try {
    return {true, quorvane::numberFromText(text, {separator}), {}};
  } catch (const quorvane::EConvertError& error) {
    return {false, {}, std::string(error.message())};
  }
}

// The integer bit is set exactly when the biased exponent is not zero; anything else is a pattern
// the x87 unit never produces from arithmetic.
bool isCanonicalFinite(Extended x) {
  const bool integerBit = (x.significand & Extended::kIntegerBit) != 0;
  return x.isFinite() && integerBit == (x.biasedExponent() != 0);
}

void requireSameValue(const Outcome& expected, const Outcome& actual, std::string_view property,
                      std::string_view variant) {
  require(expected.accepted == actual.accepted &&
              (!expected.accepted || expected.value == actual.value),
          property, [&] {
            return "variant " + printable(variant) + ": " + actual.describe() + ", expected " +
                   expected.describe();
          });
}

std::string withSeparatorsTraded(std::string_view text) {
  std::string traded(text);
  for (char& c : traded) {
    if (c == '.') {
      c = ',';
    } else if (c == ',') {
      c = '.';
    }
  }
  return traded;
}

void checkOutcome(std::string_view text, const Outcome& outcome) {
  if (outcome.accepted) {
    require(isCanonicalFinite(outcome.value), "accepted value is finite and canonical",
            [&] { return printable(text) + " gave " + bitsOf(outcome.value); });
  } else {
    const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
    require(outcome.refusal == expected, "refusal quotes the whole text",
            [&] { return printable(text) + " gave " + printable(outcome.refusal); });
  }
}

void checkVariants(std::string_view text, const Outcome& outcome) {
  const std::string spaced = " " + std::string(text) + "  ";
  requireSameValue(outcome, convert(spaced, '.'), "surrounding spaces are skipped", spaced);

  const std::string traded = withSeparatorsTraded(text);
  requireSameValue(outcome, convert(traded, ','), "\",\" as separator reads like \".\"", traded);

  // A sign can only go in front of a text that starts with neither a sign nor a space.
  if (text.empty() || text[0] == ' ' || text[0] == '+' || text[0] == '-') return;
  const std::string negated = "-" + std::string(text);
  Outcome expected = outcome;
  expected.value = quorvane::negate(outcome.value);
  requireSameValue(expected, convert(negated, '.'), "a leading \"-\" flips the sign", negated);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Outcome outcome = convert(text, '.');
  checkOutcome(text, outcome);
  const Outcome again = convert(text, '.');
  require(again.accepted == outcome.accepted && again.value == outcome.value &&
              again.refusal == outcome.refusal,
          "a text converts the same way twice", [&] {
            return printable(text) + ": " + outcome.describe() + ", then " + again.describe();
          });
  checkVariants(text, outcome);
  return 0;
}
