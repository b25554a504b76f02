// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one source of randomness of the differential sample: a 64-bit Mersenne twister from a
// fixed seed. The mapping to ranges is done here, by remainder, rather than by the standard
// distributions, whose output differs between library implementations: a seed and an index
// name the same request on every host. For the same reason no expression of the samplers draws
// twice where the order of evaluation is left to the compiler.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace quorvane::reference {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t bits() { return engine_(); }
  std::uint64_t below(std::uint64_t bound) { return engine_() % bound; }
  int between(int low, int high) {
    return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
  }
  bool oneIn(std::uint64_t n) { return below(n) == 0; }
  char digit() { return static_cast<char>('0' + below(10)); }
  char nonzeroDigit() { return static_cast<char>('1' + below(9)); }
  std::string digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += digit();
    return text;
  }
  // `count` digits, the first not "0".
  std::string significantDigits(int count) {
    std::string text(1, nonzeroDigit());
    return text + digits(count - 1);
  }
  char charOf(std::string_view choices) { return choices[below(choices.size())]; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace quorvane::reference
