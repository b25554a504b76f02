// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four operations of the arithmetic buttons on z1 = re1 + i im1 and z2 = re2 + i im2 of a
// CalcState. Each computes and stores resRe, then resIm: every product, sum and difference stays
// in extended precision and is rounded to double once, when stored.
//
// complexDivide rounds three values to double on the way: the numerators NRe and NIm of
// z1 * conj(z2) and the denominator D = |z2|^2; then resRe = NRe / D and resIm = NIm / D.
//
// Throws EOverflow when a stored value exceeds the double range, EInvalidOp for 0/0 and
// EZeroDivide for a nonzero numerator over D = 0. A failing step leaves the fields stored before
// it as they are.

#include "engine/complex/calc_state.h"

namespace quorvane {

void complexAdd(CalcState& state);
void complexSubtract(CalcState& state);
void complexMultiply(CalcState& state);
void complexDivide(CalcState& state);

}  // namespace quorvane
