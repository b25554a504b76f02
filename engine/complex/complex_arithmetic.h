// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four operations of the arithmetic buttons on z1 = Re1 + i Im1 and z2 = Re2 + i Im2 of a
// TCalcState. Each computes and stores ResRe, then ResIm: every product, sum and difference stays
// in extended precision and is rounded to double once, when stored.
//
// ComplexDivide rounds three values to double on the way: the numerators NRe and NIm of
// z1 * conj(z2) and the denominator D = |z2|^2; then ResRe = NRe / D and ResIm = NIm / D.
//
// Throws EOverflow when a stored value exceeds the double range, EInvalidOp for 0/0 and
// EZeroDivide for a nonzero numerator over D = 0. A failing step leaves the fields stored before
// it as they are.

#include "complex/calc_state.h"

namespace quorvane {

void ComplexAdd(TCalcState& state);
void ComplexSubtract(TCalcState& state);
void ComplexMultiply(TCalcState& state);
void ComplexDivide(TCalcState& state);

}  // namespace quorvane
