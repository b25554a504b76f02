// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs every benchmark runs on, drawn from a fixed seed so that two runs (and the engine
// before and after a change) time the same work. Two sets:
//   "ordinary"  numbers as a user types them: up to 8 significant digits, magnitudes 1e-8 .. 1e8;
//   "bits"      uniformly random 64-bit patterns, every finite double (subnormals included).
// Each value also comes as the text "%.17g" prints for it, and each set has quadruples of those
// texts as operands of a division; some of those fail (overflow, division by zero) by design.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::bench {

inline constexpr std::uint64_t kSeed = 0x51756F7276616E65;  // "Quorvane" in ASCII

struct InputSet {
  std::string name;
  std::vector<double> values;
  std::vector<std::string> texts;                     // texts[i] is values[i] printed with "%.17g"
  std::vector<std::array<std::string, 4>> divisions;  // num1Re, num1Im, num2Re, num2Im
};

InputSet ordinaryInputs();
InputSet randomBitInputs();

}  // namespace quorvane::bench
