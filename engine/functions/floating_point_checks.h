// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating-point environment the kernels' proofs assume: every double operation rounded once
// to nearest, ties to even, in binary64 -- no x87 extended precision, no contraction into fused
// multiply-adds, no fast-math. The build sees to the first three (engine/CMakeLists.txt compiles
// the kernels with -ffp-contract=off, and with SSE2 arithmetic on 32-bit x86; every file of the
// fast stage includes this header, which refuses to compile otherwise); fastArithmeticIsSound
// checks the rest at run time.

#include <cfloat>

#if defined(__FAST_MATH__)
#error "The kernels' proofs need IEEE arithmetic: build without -ffast-math."
#endif
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error \
    "The kernels' proofs need each double operation rounded once to binary64 (on 32-bit x86: -msse2 -mfpmath=sse)."
#endif

namespace quorvane {

// Known results of double rounding and of this copy's error-free products: the start-up check,
// once for each copy of the fast stage (its table's row, fast_stage_entry_points.h).
bool arithmeticBehaves();

namespace floating_point_detail {
// 2^-60, read from memory on every call so that the compiler cannot fold the test.
extern volatile double tinyIncrement;
}  // namespace floating_point_detail

// Rounding to nearest is the one mode in which 1 + 2^-60 and 1 - 2^-60 both round to 1 (upward
// rounds the first above 1, downward and towards zero the second below). Two additions: several
// times cheaper than asking fegetround, which reads the x87's control word too. Inline: the
// fast stage asks on every call, since a program may change the mode at any time.
inline bool roundsToNearest() {
  const double tiny = floating_point_detail::tinyIncrement;
  return 1.0 + tiny == 1.0 && 1.0 - tiny == 1.0;
}

// True when the rounding mode is to nearest now and the arithmetic passed the start-up check.
// False sends everything to the exact path.
bool fastArithmeticIsSound();

}  // namespace quorvane
