// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage in front of the exact path (complex_functions.h): exp, sin, cos, tan, sinh, cosh,
// tanh, atan and atanh of a complex argument, ln, log10, sqrt, abs and arg, from the double-double
// kernels (kernels/), each part returned only when its proven error bound shows it to be the
// correctly rounded one. Everything else -- a part whose interval straddles a rounding boundary, an
// argument outside the kernels' domains, another function, a rounding mode other than to nearest, a
// build whose arithmetic failed the start-up check -- gives nothing, and the exact path answers:
// the fast stage never changes a result bit or an error.

#include <optional>

#include "engine/complex/complex_value.h"
#include "engine/functions/complex_functions.h"

namespace quorvane {

// Both parts of function(z), correctly rounded, or nothing.
std::optional<ComplexValue> fastComplexFunction(ComplexFunction function, ComplexValue z);

}  // namespace quorvane
