// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every call reaches the copy of the fast stage in use (fast_stage_variant.h): one table of
// C entry points per copy, a row for each function of the fast stage, for the arithmetic that
// computes with error-free products and for z^w, defined where the copy is built
// (fast_stage_entry_points.cpp), and one pointer to the chosen copy's table, set once. A call is
// one indirect call straight to its row. C types only, since the two copies' own types have
// different names (quorvane::ComplexValue and quorvane_with_fma::ComplexValue, of one layout).
// Each row returns the two parts of its answer, in registers (two doubles: xmm0 and xmm1), or a
// NaN real part for none: the fast stage never answers NaN. Parts written to memory by the one
// copy and read back at once by the other stalled the reader (the stores were not forwarded to
// its wider load).

#include <atomic>
#include <cmath>
#include <optional>

#include "engine/complex/complex_value.h"

extern "C" {
struct QuorvaneFastStageAnswer {
  double re;
  double im;
};
// The functions with a row: quorvane::ComplexFunction from Sqrt to Arg, in its order.
enum { kQuorvaneFastFunctionRows = 18 };
struct QuorvaneFastStageEntryPoints {
  QuorvaneFastStageAnswer (*complexFunction[kQuorvaneFastFunctionRows])(double re, double im);
  QuorvaneFastStageAnswer (*operation)(int op, double re1, double im1, double re2, double im2);
  QuorvaneFastStageAnswer (*wholePower)(double re, double im, int n);
  QuorvaneFastStageAnswer (*power)(double re1, double im1, double re2, double im2);
  // The copy's own start-up check of its arithmetic (floating_point_checks.h).
  bool (*arithmeticBehaves)();
};
// Each copy's table, and one whose rows all decline (for arithmetic that fails the check).
extern const QuorvaneFastStageEntryPoints quorvaneFastStagePortable;
extern const QuorvaneFastStageEntryPoints quorvaneFastStageWithFma;
extern const QuorvaneFastStageEntryPoints quorvaneFastStageDeclining;
}

namespace quorvane {

namespace fast_stage_detail {
// Null until the first call chooses (fast_stage_variant.cpp), so that a call before the
// start-up is still right.
extern std::atomic<const QuorvaneFastStageEntryPoints*> chosenEntryPoints;
const QuorvaneFastStageEntryPoints& chooseEntryPoints();
}  // namespace fast_stage_detail

// The table of the copy in use: the fused one where the build has it and the processor runs it,
// each only when its arithmetic passed the start-up check, else the declining one. Inline: every
// call of the fast stage asks.
inline const QuorvaneFastStageEntryPoints& fastStageEntryPoints() {
  const QuorvaneFastStageEntryPoints* chosen =
      fast_stage_detail::chosenEntryPoints.load(std::memory_order_relaxed);
  return chosen != nullptr ? *chosen : fast_stage_detail::chooseEntryPoints();
}

inline constexpr QuorvaneFastStageAnswer kDeclinedAnswer = {__builtin_nan(""), 0.0};

inline QuorvaneFastStageAnswer answerOf(const std::optional<ComplexValue>& value) {
  if (!value) return kDeclinedAnswer;
  return {value->re, value->im};
}

inline std::optional<ComplexValue> valueOf(QuorvaneFastStageAnswer answer) {
  if (std::isnan(answer.re)) return std::nullopt;
  return ComplexValue{answer.re, answer.im};
}

}  // namespace quorvane
