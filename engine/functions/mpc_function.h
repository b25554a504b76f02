// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the MPC-computed functions of complex_functions.h at the precision of `result`, for the
// functions built on them that need more bits than a double's: the poles thrown and the point on
// a cut moved to the table's side exactly as applyFunction does. Returns MPC's ternary value.
// Only for Sqrt to Atanh. Include only from source files: the engine's headers do not show MPC.
// Also the power, likewise.

#include <mpc.h>

#include "engine/complex/complex_value.h"
#include "engine/functions/complex_functions.h"

namespace quorvane {

int mpcFunctionValue(ComplexFunction function, ComplexValue z, mpc_ptr result);

// The exact path of roundedOperation and of complexPower's whole exponents, with no fast stage
// before it (for the tests and fuzz targets that hold the fast stage to it): z1 op z2 for a
// nonzero divisor and z^n for z != 0, each part rounded once into the double range (EOverflow
// beyond it).
ComplexValue exactOperation(ArithmeticOperator op, ComplexValue z1, ComplexValue z2);
ComplexValue exactWholePower(ComplexValue z, long n);
// z^w for z != 0 and an exponent that is not a small whole number (complexPower's other path):
// the base's cut from above, mpc_pow, each part rounded once into the double range.
ComplexValue exactPower(ComplexValue z, ComplexValue w);

}  // namespace quorvane
