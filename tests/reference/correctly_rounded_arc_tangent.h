// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arbiter for angles on which the engine and the x87 reference disagree. The unit's FPATAN is
// not correctly rounded: on a small share of quotients its 64-bit result is one unit away from
// the nearest 64-bit value. MPFR settles such a case: the arc tangent is evaluated with 256 bits
// and rounded once to a 64-bit significand, to nearest.

namespace quorvane::reference {

long double correctlyRoundedArcTangent(long double q);

}  // namespace quorvane::reference
