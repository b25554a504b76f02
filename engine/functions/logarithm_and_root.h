// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logarithm to a base and the n-th root, each part the exact value at the stored arguments
// rounded once to the nearest double (enclosure.h): log(8, 2) = 3, root(16, 4) = 2 and
// root(-8, 3) = 1 + 1.7320508075688772i exactly as they round.

#include "engine/complex/complex_value.h"

namespace quorvane {

// ln z / ln b, both principal values (complex_functions.h). EZeroDivide for z or b = 0 and for
// b = 1 but z = 1, which is EInvalidOp.
ComplexValue logarithmToBase(ComplexValue z, ComplexValue base);

// Whether n can be the degree of a root: real, whole and not 0.
bool isRootDegree(ComplexValue n);

// The principal n-th root, |z|^(1/n) e^(i arg(z) / n) with arg z in (-pi, pi], for a degree n
// (isRootDegree). 0 for z = 0 and n > 0; EZeroDivide for z = 0 and n < 0.
ComplexValue principalRoot(ComplexValue z, double n);

}  // namespace quorvane
