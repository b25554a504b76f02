// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four operations of the arithmetic buttons, z1 op z2, shared by the window's buttons and the
// expression language's operators. Each computes and stores the real part of the result, then the
// imaginary part: every product, sum and difference stays in extended precision and is rounded to
// double once, when stored.
//
// Divide rounds three values to double on the way: the numerators NRe and NIm of z1 * conj(z2)
// and the denominator D = |z2|^2; then the result is NRe / D + i NIm / D.
//
// Throws EOverflow when a stored value exceeds the double range, EInvalidOp for 0/0 and
// EZeroDivide for a nonzero numerator over D = 0: the error of the first step that fails.

#include "engine/complex/complex_value.h"

namespace quorvane {

enum class ArithmeticOperator { Add, Subtract, Multiply, Divide };

ComplexValue applyOperator(ArithmeticOperator op, ComplexValue z1, ComplexValue z2);

}  // namespace quorvane
