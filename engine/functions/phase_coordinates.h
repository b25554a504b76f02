// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two whole numbers a phase portrait's colour is made of (phase_portrait.h), in units of
// 1/65536: log2|f|, piecewise linear between powers of 2, and arg f in sixths of a turn. Both are
// defined from the correctly rounded abs and arg of f, taken apart exactly (frexp, scaling by
// powers of 2, truncation, integer division), so that no machine's own rounding decides a byte.
//
// Deciding them fast: each is a non-decreasing function of the rounded abs (or arg), and the
// rounded value lies between the roundings of any lower and upper bound on the exact one. So a
// modulus and an angle in plain doubles (kernels/colour_modulus_kernel.h, colour_angle_kernel.h),
// widened by their proven errors, give two bounds; when both give the same whole number, that is
// the exact path's number, and only where they differ (the value lies next to a step) does the
// exact path run.

#include <cstdint>
#include <optional>

#include "engine/complex/complex_value.h"

namespace quorvane {

constexpr std::int64_t kColourUnit = 65536;

struct PhaseCoordinates {
  // floor(65536 log2|f|) with log2 linear within each octave [2^k, 2^(k+1)).
  std::int64_t log2Modulus;
  // arg f in sixths of a turn, in (-3, 3] * 65536 (truncated towards 0).
  std::int64_t sixths;
  friend bool operator==(const PhaseCoordinates&, const PhaseCoordinates&) = default;
};

// From the correctly rounded abs and arg of f != 0; throws what abs throws (EOverflow).
PhaseCoordinates exactPhaseCoordinates(ComplexValue f);

// The same numbers from the plain-double modulus and angle when their errors decide them, else
// nothing (also for f = 0, for parts outside 2^-900 .. 2^900, and when the arithmetic is not
// sound).
std::optional<PhaseCoordinates> fastPhaseCoordinates(ComplexValue f);

}  // namespace quorvane
