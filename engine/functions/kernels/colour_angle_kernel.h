// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The argument atan2(y, x) in plain doubles, for a phase portrait's colour, which needs only to
// know on which side of a step of its hue the correctly rounded argument lies: the smaller
// magnitude over the larger, r in [0, 1], an odd polynomial for atan r (its approximation error
// about 2^-34), then the octant's multiple of pi/2 added or subtracted. Its absolute error is at
// most kColourAngleError, proven by colour_angle_kernel.g (the quotient, the evaluation and the
// final sum) and colour_angle_polynomial.sollya (the polynomial's approximation error, pi and
// pi/2).

namespace quorvane::kernels {

// The proven bound on |colourAngle(x, y) - atan2(y, x)| (colour_angle_kernel.g).
constexpr double kColourAngleError = 0x1p-33;

// atan2(y, x) in (-pi, pi] within the bound, taking a zero y as +0 (pi for x < 0, the cut's side
// from above), for finite parts not both zero (the caller checks them).
double colourAngle(double x, double y);

}  // namespace quorvane::kernels
