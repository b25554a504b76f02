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

// True when the rounding mode is to nearest now and the arithmetic passed the start-up check
// (known results of double rounding and of the error-free products). False sends every function
// to the exact path.
bool fastArithmeticIsSound();

}  // namespace quorvane
