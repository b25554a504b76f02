// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of angles in either unit, each part the exact value at the stored arguments
// rounded once to the nearest double (enclosure.h computes them where no single MPFR call does):
// sin(30°) = 0.5, cos(90°) = 0 and tan(45°) = 1 exactly, as MPFR's sinu, cosu and tanu give them
// for real arguments. For z = x + iy in degrees, with a = x° and b = pi y / 180:
//
//   sin z = sin a cosh b + i cos a sinh b        cos z = cos a cosh b - i sin a sinh b
//   tan z = (sin a cos a + i sinh b cosh b) / (cos^2 a + sinh^2 b)
//
// the last free of cancellation, its denominator a sum of squares. tan has its poles at the odd
// multiples of 90° (EZeroDivide); beyond |y| = 23000 (b > 400) it is ±i to far below half a unit
// in the last place, as tan of radians is beyond 400 (complex_functions.cpp).
//
// Throws EOverflow for a part beyond the double range.

#include "engine/complex/complex_value.h"
#include "engine/functions/complex_functions.h"

namespace quorvane {

enum class AngleUnit : unsigned char { Radians, Degrees };

// Sin, Cos or Tan of z degrees.
ComplexValue trigInDegrees(ComplexFunction function, ComplexValue z);

// r (cos theta + i sin theta), theta in `unit`: cis theta for r = 1. For a complex theta = a + bi,
// cos theta + i sin theta = e^-b (cos a + i sin a), b in radians.
ComplexValue phasor(ComplexValue r, ComplexValue theta, AngleUnit unit);

// Asin, Acos, Atan or Arg in degrees: 180/pi times the function's value in radians, rounded once
// (asin(0.5) = 30, atan(1) = 45, acos(-1) = arg(-1) = 180 exactly). Arg of 0 is 0.
ComplexValue inverseInDegrees(ComplexFunction function, ComplexValue z);

// The argument of z in `unit`, in (-180°, 180°] or (-pi, pi], 0 for 0.
double argumentInUnit(ComplexValue z, AngleUnit unit);

// z 180/pi and z pi/180, each part rounded once.
ComplexValue degreesFromRadians(ComplexValue z);
ComplexValue radiansFromDegrees(ComplexValue z);

}  // namespace quorvane
