// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage's tan and tanh of a complex argument (fast_complex_functions.h): both parts
// correctly rounded, or nothing.

#include <optional>

#include "engine/complex/complex_value.h"

namespace quorvane {

std::optional<ComplexValue> fastTangent(ComplexValue z);
std::optional<ComplexValue> fastHyperbolicTangent(ComplexValue z);

}  // namespace quorvane
