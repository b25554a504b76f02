// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic in the 80-bit extended format with every condition masked, as the x87 unit does it
// with a 64-bit precision control: the exact result is rounded once to a 64-bit significand, to
// nearest with ties to even, within the extended exponent range; a result below the normal range
// becomes a correctly rounded subnormal or a zero, one above it an infinity.
//
// Each operation notes the error conditions it meets in `status` (sticky: it only sets flags):
//   invalid      0/0, inf - inf, 0 * inf, the square root of a negative value (a NaN results)
//   divideByZero a nonzero value divided by zero (an infinity results)
//   overflow     a rounded result beyond the largest extended value (an infinity results)
// Nothing throws and nothing allocates. The arithmetic is GNU MPFR's, correctly rounded, so the
// results are the same on every host; the host's floating-point unit is never used.
// x87_emulation.h turns the conditions into the system's errors.

#include "engine/float_model/extended.h"
#include "engine/float_model/float_status.h"

namespace quorvane::extended_arithmetic {

Extended add(Extended a, Extended b, FloatStatus& status);
Extended subtract(Extended a, Extended b, FloatStatus& status);
Extended multiply(Extended a, Extended b, FloatStatus& status);
Extended divide(Extended a, Extended b, FloatStatus& status);
Extended squareRoot(Extended a, FloatStatus& status);
// The principal arc tangent, in (-pi/2, pi/2), correctly rounded.
Extended arcTangent(Extended a, FloatStatus& status);

}  // namespace quorvane::extended_arithmetic
