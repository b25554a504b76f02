// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The argument atan2(y, x) in (-pi, pi] in double-double: the parts' magnitudes as the smaller s
// over the larger l, atan(s/l) = atan(c) + atan((s - c l)/(l + c s)) for the nearest c = j/64,
// atan(c) from a table and the other term, whose argument lies within 2^-7 of 0, from an odd
// polynomial; then the octant's multiple of pi/2 added or subtracted. Its relative error is at
// most kArcTangentRelativeError, proven by arc_tangent_kernel.g (the reduction, the quotient,
// the evaluation and the final sums) and arc_tangent_polynomial.sollya (the polynomial's
// approximation error and pi/2); near the positive real direction, where the table's entry is
// atan 0 = 0 and the result is the polynomial's alone, by arc_tangent_small.g, relative to the
// small result however small.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - atan2(y, x)| / |atan2(y, x)| (arc_tangent_kernel.g).
constexpr double kArcTangentRelativeError = 0x1p-65;
// The domain: finite parts, the larger magnitude in [2^-1000, 2^1000] and the smaller 0 or at
// least 2^-900 times it (so that a result near 0 lies far above the subnormals, and so does
// its error bound).
constexpr double kArcTangentMinPart = 0x1p-1000;
constexpr double kArcTangentMaxPart = 0x1p1000;
constexpr double kArcTangentMinRatio = 0x1p-900;

// atan2(y, x) (0 for y = 0 < x, pi for y = +0 > x), or nothing outside the domain.
std::optional<DoubleDouble> arcTangent2(double y, double x);

}  // namespace quorvane::kernels
