// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage of z^w for an exponent that is not a real whole number (complexPower,
// complex_functions.h): exp(w ln z) in double-doubles from the kernels (kernels/), both parts
// returned only when their proven error bounds show them to be the correctly rounded ones, as
// the exact path (mpc_pow) rounds them. Everything else -- the base 0, a real whole exponent,
// exponents or values outside the kernels' domains, results near the ends of the double's range,
// a part whose interval straddles a rounding boundary -- gives nothing, and the middle stage and
// the exact path answer.

#include <optional>

#include "engine/complex/complex_value.h"
#include "engine/functions/fast_stage_entry_points.h"

namespace quorvane {

// z^w with ln z from above on the negative real axis (a zero imaginary part of z taken as +0,
// as exactPower takes it), or nothing: one indirect call to the row of the copy in use.
std::optional<ComplexValue> fastPower(ComplexValue z, ComplexValue w);

// The row of this copy's table (fast_stage_entry_points.h): both parts of (re1 + i im1)^(re2 +
// i im2), or a NaN real part.
QuorvaneFastStageAnswer powerRow(double re1, double im1, double re2, double im2);

}  // namespace quorvane
