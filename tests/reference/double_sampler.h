// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Doubles for the differential sample, drawn so that the corners of reading, storing and printing
// come up often: any bit pattern, subnormals, the neighbours of powers of ten and of two, the
// ends of the double range, and values whose decimal digits sit on a rounding boundary at the
// 15th or the 17th digit. Every value is finite; the sign is random.

#include "tests/reference/random_source.h"

namespace quorvane::reference {

double sampleDouble(RandomSource& random);

// A double with random digits whose decimal exponent lies in [lowExponent, highExponent]:
// roughly d.ddd * 10^e.
double sampleDoubleBetween(RandomSource& random, int lowExponent, int highExponent);

// The value moved by up to `maxSteps` units in the last place either way, staying finite.
double stepUlps(RandomSource& random, double value, int maxSteps);

}  // namespace quorvane::reference
