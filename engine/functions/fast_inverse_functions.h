// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage's inverse tangents of a complex argument (fast_complex_functions.h): both parts
// correctly rounded, with the cuts' sides of complex_functions.h, or nothing.

#include <optional>

#include "engine/complex/complex_value.h"

namespace quorvane {

std::optional<ComplexValue> fastInverseHyperbolicTangent(ComplexValue z);
std::optional<ComplexValue> fastInverseTangent(ComplexValue z);

}  // namespace quorvane
