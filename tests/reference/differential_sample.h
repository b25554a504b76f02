// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a deterministic sample of requests of one kind through the engine and through the x87
// reference and compares the answers exactly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::reference {

enum class RequestKind {
  Reading,     // a text to an extended value, its store into a double, both printed
  Printing,    // a double to its text, and that text read back
  Arithmetic,  // four operand texts and an operator to the two result texts or the error
};

struct SampleReport {
  std::size_t compared = 0;
  std::size_t mismatched = 0;
  std::vector<std::string> shownMismatches;  // request, both answers, seed and index
};

// Compares `count` requests drawn from `seed`, stopping after `stopAfter` mismatches.
SampleReport compareSample(RequestKind kind, std::uint64_t seed, std::size_t count,
                           std::size_t stopAfter);

}  // namespace quorvane::reference
