// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of ln z in the fast stage, for ln and log10 (fast_complex_functions.cpp, where they
// are built) and for the power z^w = exp(w ln z) (fast_power.cpp). Include it only from files
// built with the exact double options (engine/CMakeLists.txt), as complex_parts.h.

#include <optional>
#include <utility>

#include "engine/complex/complex_value.h"
#include "engine/functions/complex_parts.h"

namespace quorvane {

// log(x^2 + y^2)/2 and atan2(y, x), each with a bound on its absolute error (relative bounds of
// the kernels: 2^-65 each, and next to the unit circle the log1p's composed with the bound of
// x^2 + y^2 - 1); a zero y is +0 (the cut from above). Nothing outside the kernels' domains.
std::optional<std::pair<BoundedValue, BoundedValue>> logarithmParts(ComplexValue z);

}  // namespace quorvane
