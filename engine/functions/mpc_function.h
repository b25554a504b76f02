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

// z^w as complexPower computes it after its zero base (z != 0): the base's cut from above, and
// mpc_pow_si for a small whole exponent.
int mpcPowerValue(ComplexValue z, ComplexValue w, mpc_ptr result);

}  // namespace quorvane
