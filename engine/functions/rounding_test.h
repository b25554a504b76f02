// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ziv's rounding test: a value known only to lie within `error` of hi + lo has a correctly
// rounded double when both ends of that interval round to the same one.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane {

// The double nearest every value within `error` of hi + lo, or nothing when they round
// differently. Why it is sound: the ends are taken wider, lo -+ (2 error + 2^-50 |lo|), so that
// their own rounding (at most 2^-53 of them) keeps them outside the interval; rounding to
// nearest is monotonic, so when hi + (the lower end) and hi + (the upper end) round to the same
// double, so does every value in between, ties included. Requires rounding to nearest, no
// overflow, and results above the subnormals (the kernels' domains see to both). Defined out of
// line, in a file built for exact double arithmetic (engine/CMakeLists.txt): an inline copy
// compiled elsewhere with the x87's extended precision could take its place.
std::optional<double> correctlyRounded(kernels::DoubleDouble value, double error);

}  // namespace quorvane
