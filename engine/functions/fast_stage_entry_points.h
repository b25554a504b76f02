// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the portable copy of the fast stage reaches the fused one (fast_stage_variant.h): one
// table of C entry points, a row for each public function that computes with error-free
// products, defined where the fused copy is built (fast_stage_entry_points.cpp). C types only,
// since the two copies' own types have different names (quorvane::ComplexValue and
// quorvane_with_fma::ComplexValue, of one layout). Each row returns the two parts of its
// answer, in registers (two doubles: xmm0 and xmm1), or a NaN real part for none: the fast stage
// never answers NaN. Parts written to memory by the one copy and read back at once by the other
// stalled the reader (the stores were not forwarded to its wider load).

#include <cmath>
#include <optional>

#include "engine/complex/complex_value.h"
#include "engine/functions/fast_stage_variant.h"

extern "C" {
struct QuorvaneFastStageAnswer {
  double re;
  double im;
};
struct QuorvaneFastStageEntryPoints {
  QuorvaneFastStageAnswer (*complexFunction)(int function, double re, double im);
  QuorvaneFastStageAnswer (*operation)(int op, double re1, double im1, double re2, double im2);
  QuorvaneFastStageAnswer (*wholePower)(double re, double im, int n);
  QuorvaneFastStageAnswer (*power)(double re1, double im1, double re2, double im2);
};
extern const QuorvaneFastStageEntryPoints quorvaneFastStageWithFma;
}

namespace quorvane {

// Whether the fused copy answers this call (it does when it is in use); its answer, through the
// row `entry` with `arguments`, then in `answer`. A member pointer rather than the row itself, so
// that builds without the fused copy never refer to the table.
template <class Entry, class... Arguments>
bool answeredByFusedCopy(Entry QuorvaneFastStageEntryPoints::*entry,
                         std::optional<ComplexValue>& answer, Arguments... arguments) {
#if defined(QUORVANE_HAS_FMA_VARIANT)
  if (fastStageVariant() != FastStageVariant::WithFusedMultiplyAdd) return false;
  const QuorvaneFastStageAnswer parts = (quorvaneFastStageWithFma.*entry)(arguments...);
  answer = std::nullopt;
  if (!std::isnan(parts.re)) answer = ComplexValue{parts.re, parts.im};
  return true;
#else
  static_cast<void>(entry);
  static_cast<void>(answer);
  (static_cast<void>(arguments), ...);
  return false;
#endif
}

}  // namespace quorvane
