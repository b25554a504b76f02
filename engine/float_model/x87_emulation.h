// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's numeric setting: extended precision, round to nearest with ties to even, and three
// conditions that stop a computation. Invalid operation, division by zero and overflow raise
// EInvalidOp, EZeroDivide and EOverflow at the step that meets them, before its result is used;
// underflow, denormal operands and inexact results pass quietly.
//
// Steps are pure functions: no flag or mode survives a step, so after an error the next
// operation starts exactly as the first one of the run.

#include <cstdint>

#include "engine/float_model/extended.h"
#include "engine/float_model/float_status.h"

// The x87 unit under that setting, emulated: each step is the masked arithmetic of
// extended_arithmetic.h, in software and never on the host's own unit, followed by the check of
// the conditions it noted.
namespace quorvane::x87_emulation {

// Raises the system error for the first condition noted in `status`, if any.
void raiseErrorConditions(const FloatStatus& status);

Extended add(Extended a, Extended b);
Extended subtract(Extended a, Extended b);
Extended multiply(Extended a, Extended b);
Extended divide(Extended a, Extended b);  // 0/0: EInvalidOp; x/0: EZeroDivide
Extended squareRoot(Extended a);
Extended arcTangent(Extended a);

// The store into a double: one rounding to nearest, ties to even; EOverflow when the magnitude
// reaches 2^1024 - 2^970, the midpoint between the largest double and 2^1024. Underflow is quiet.
double store(Extended x);

inline Extended load(double x) {
  return extendedFromDouble(x);
}

// The value truncated toward zero to a signed 64-bit integer; EInvalidOp when that integer lies
// outside -2^63 .. 2^63 - 1.
std::int64_t truncateToInt64(Extended x);

}  // namespace quorvane::x87_emulation
