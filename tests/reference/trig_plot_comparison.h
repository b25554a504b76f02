// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs deterministic samples of trigonometric-form requests, draw clicks and bare arc tangents
// through the engine and through the x87 reference and compares the answers exactly.
//
// The unit's FPATAN is the one step of the reference that is not correctly rounded. Where the two
// sides disagree and FPATAN's result on that quotient differs from the correctly rounded one
// (MPFR, correctly_rounded_arc_tangent.h), the reference is run again with the correctly rounded
// arc tangent, and the engine must then agree with it exactly; such a case is counted as settled,
// not as a match. Every other disagreement is a mismatch.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/reference/trig_plot_requests.h"

namespace quorvane::reference {

enum class TrigPlotKind {
  trigForm,    // two operand texts to the text of the form or the error
  drawClick,   // an area and four operand texts to the operations applied and the outcome
  ArcTangent,  // an extended quotient to its arc tangent, bit for bit
};

struct TrigPlotReport {
  std::size_t compared = 0;
  std::size_t mismatched = 0;
  std::size_t settledByMpfr = 0;
  std::vector<std::string> shownMismatches;  // request, both answers, seed and index
  std::vector<std::string> shownSettled;
};

TrigPlotReport compareTrigPlotSample(TrigPlotKind kind, std::uint64_t seed, std::size_t count,
                                     std::size_t stopAfter);

// The same comparison for chosen trigonometric-form requests.
TrigPlotReport compareTrigRequests(std::span<const TrigRequest> requests);

}  // namespace quorvane::reference
