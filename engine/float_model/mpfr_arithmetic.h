// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general path of the extended arithmetic: every operation done by GNU MPFR at 64-bit
// precision within the extended exponent range, correctly rounded to nearest with ties to even,
// subnormal results rounded once at their reduced precision. It takes any operands, infinities,
// NaNs and zeros included, and notes the conditions in `status` as extended_arithmetic.h says.
//
// extended_arithmetic.h computes the common finite cases in integer arithmetic instead and hands
// the rest to these functions; a test holds the two paths to the same bits.

#include "engine/float_model/extended.h"
#include "engine/float_model/float_status.h"

namespace quorvane::mpfr_arithmetic {

Extended add(Extended a, Extended b, FloatStatus& status);
Extended subtract(Extended a, Extended b, FloatStatus& status);
Extended multiply(Extended a, Extended b, FloatStatus& status);
Extended divide(Extended a, Extended b, FloatStatus& status);
Extended squareRoot(Extended a, FloatStatus& status);
Extended arcTangent(Extended a, FloatStatus& status);

}  // namespace quorvane::mpfr_arithmetic
