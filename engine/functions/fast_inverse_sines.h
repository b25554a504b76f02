// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage's asin, acos, asinh and acosh of a complex argument (fast_complex_functions.h):
// both parts correctly rounded, with the cuts' sides of complex_functions.h, or nothing.

#include <optional>

#include "engine/complex/complex_value.h"

namespace quorvane {

std::optional<ComplexValue> fastInverseSine(ComplexValue z);
std::optional<ComplexValue> fastInverseCosine(ComplexValue z);
std::optional<ComplexValue> fastInverseHyperbolicSine(ComplexValue z);
std::optional<ComplexValue> fastInverseHyperbolicCosine(ComplexValue z);

}  // namespace quorvane
