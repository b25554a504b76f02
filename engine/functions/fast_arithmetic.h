// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage in front of the exact path of the language's operators + - * / and of whole
// powers z^n (complex_functions.h): both parts correctly rounded, or nothing. A sum or difference
// is one IEEE addition a part, correctly rounded by definition; products, quotients and powers are
// evaluated in double-doubles with proven error bounds (complex_parts.h) and returned only when
// the rounding test shows each part to be the correctly rounded one. Everything else -- a part
// whose interval straddles a rounding boundary, operands or results outside the domain, a
// rounding mode other than to nearest -- gives nothing, and the exact path answers, errors
// included: the fast stage never changes a result bit or an error.

#include <optional>

#include "engine/complex/complex_arithmetic.h"
#include "engine/complex/complex_value.h"
#include "engine/functions/fast_stage_entry_points.h"

namespace quorvane {

// The largest |n| whose power fastWholePower computes; beyond it, nothing.
inline constexpr int kMaxFastExponent = 64;

// z1 op z2, for z2 != 0 when op is Divide.
std::optional<ComplexValue> fastOperation(ArithmeticOperator op, ComplexValue z1, ComplexValue z2);

// z^n for z != 0 and n != 0.
std::optional<ComplexValue> fastWholePower(ComplexValue z, int n);

// The rows of this copy's table (fast_stage_entry_points.h): a product or quotient of two
// complex numbers, neither of them real (op as an ArithmeticOperator), and z^n for the n that
// fastWholePower takes; both parts, or a NaN real part.
QuorvaneFastStageAnswer operationRow(int op, double re1, double im1, double re2, double im2);
QuorvaneFastStageAnswer wholePowerRow(double re, double im, int n);

}  // namespace quorvane
