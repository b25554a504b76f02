// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_inputs.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace quorvane::bench {
namespace {

constexpr std::size_t kValueCount = 1024;
constexpr std::size_t kDivisionCount = 4096;

// mt19937_64 is specified to the bit, unlike the standard distributions, so the raw draws keep
// the inputs the same with every standard library.
using Random = std::mt19937_64;

std::string printedWith17Digits(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// Up to 8 digits with the decimal point anywhere among (or before) them, and a random sign.
double ordinaryValue(Random& random) {
  const auto digits = std::to_string(1 + random() % 99'999'999);
  const auto pointFromEnd = static_cast<std::size_t>(random() % 9);
  std::string text = random() % 2 == 0 ? "" : "-";
  if (pointFromEnd >= digits.size()) {
    text += "0." + std::string(pointFromEnd - digits.size(), '0') + digits;
  } else {
    text += digits.substr(0, digits.size() - pointFromEnd) + "." +
            digits.substr(digits.size() - pointFromEnd);
  }
  return std::strtod(text.c_str(), nullptr);
}

double randomFiniteDouble(Random& random) {
  for (;;) {
    const std::uint64_t bits = random();
    if (((bits >> 52) & 0x7FF) != 0x7FF) return std::bit_cast<double>(bits);
  }
}

template <typename Draw>
InputSet makeInputs(std::string name, Draw draw) {
  Random random(kSeed);
  InputSet set{std::move(name), {}, {}, {}};
  for (std::size_t i = 0; i < kValueCount; ++i) {
    set.values.push_back(draw(random));
    set.texts.push_back(printedWith17Digits(set.values.back()));
  }
  for (std::size_t i = 0; i < kDivisionCount; ++i) {
    std::array<std::string, 4> operands;
    for (auto& operand : operands) operand = set.texts[random() % kValueCount];
    set.divisions.push_back(operands);
  }
  return set;
}

}  // namespace

InputSet ordinaryInputs() {
  return makeInputs("ordinary", ordinaryValue);
}
InputSet randomBitInputs() {
  return makeInputs("bits", randomFiniteDouble);
}

}  // namespace quorvane::bench
