// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations the fast inverse functions add to complex_parts.h: differences, square roots,
// quotients, arguments and logarithms of bounded values (each a double-double with a bound on its
// absolute error), each carrying its result's bound. The kernels take doubles: an argument or a
// logarithm takes its operands' high parts, and the low parts move the value along the
// derivative, with the bound of that step.

#include <optional>

#include "engine/complex/complex_value.h"
#include "engine/functions/complex_parts.h"
#include "engine/functions/kernels/double_double.h"

namespace quorvane {

// The proven bound of double_double_difference.g, relative to the larger high part.
constexpr double kDifferenceRelativeError = 0x1p-100;

// The domain the inverse functions add to the kernels': parts 0 or between 2^-300 and 2^400 in
// magnitude, where their squares stay far inside the double range and no product leaves the
// normal range.
bool inInverseFunctionDomain(ComplexValue z);

// z itself, each part correctly rounded, for asin, asinh, atan and atanh where both parts lie
// within 2^-29 of 0 (subnormals too; a zero part is +0); nothing otherwise.
std::optional<ComplexValue> nearZeroValue(ComplexValue z);

inline BoundedValue exactValue(kernels::DoubleDouble v) {
  return {v, 0.0};
}

BoundedValue boundedDifference(const BoundedValue& a, const BoundedValue& b);

// v times a power of 2 from 2^-2 to 1: exact on values far above the subnormals.
BoundedValue scaled(const BoundedValue& v, double factor);

// sqrt(t) for t.hi above 2^-900 (or t exactly 0), normalized; nothing otherwise.
std::optional<BoundedValue> boundedSquareRoot(const BoundedValue& t);

// n/d (boundedQuotient) for nonnegative n, or nothing where the quotient would lie below 2^-800
// (n exactly 0 gives 0).
std::optional<BoundedValue> boundedQuotientAbove(const BoundedValue& n, const BoundedValue& d);

// atan2(y, x) for y >= 0, normalized values (|lo| <= 2^-53 |hi|) within the normal range;
// nothing outside the kernel's domain (kernels/arc_tangent_kernel.h), where y.hi is neither 0 nor
// at least 2^-450, or where the bounds leave no room between the value and the origin.
std::optional<BoundedValue> boundedArgument(const BoundedValue& y, const BoundedValue& x);

// log w for w.hi >= 1 and |w.lo| <= 2^-53 w.hi; nothing outside the kernel's domain (log w near
// 0 among it).
std::optional<BoundedValue> boundedLogarithm(const BoundedValue& w);

// log(1 + v) for nonnegative v (|v.lo| <= 2^-53 v.hi): the log1p kernel up to 1/2, which is
// relative however small v is, boundedLogarithm of 1 + v beyond.
std::optional<BoundedValue> boundedLogOnePlus(const BoundedValue& v);

// The double nearest v when v's bound decides it and v lies above the subnormals (or is exactly
// 0); nothing otherwise.
std::optional<double> roundedPart(const BoundedValue& v);

}  // namespace quorvane
