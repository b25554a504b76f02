// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The square root of a double-double and the quotient of a double, or of a double-double, by
// one: the machine's correctly rounded sqrt or division (IEEE 754) for the high part, one Newton
// step or the remainder for the low part. Proven over values scaled into the scripts' ranges
// (rounding commutes with scaling by powers of 2 -- by powers of 4 for the root -- while nothing
// leaves the normal range): double_double_square_root.g, double_double_quotient.g,
// quotient_of_double_doubles.g.

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// |root - sqrt(t)| <= kSquareRootRelativeError sqrt(t), for t.hi > 0 above 2^-960 and
// |t.lo| <= 2^-51 t.hi.
constexpr double kSquareRootRelativeError = 0x1p-100;
DoubleDouble squareRoot(DoubleDouble t);

// |q - y/d| <= kQuotientRelativeError |y/d|, for y and d.hi > 0 and |d.lo| <= 2^-52 d.hi, with y,
// y/d and their products with 2^-106 above 2^-1022.
constexpr double kQuotientRelativeError = 0x1p-100;
DoubleDouble quotient(double y, DoubleDouble d);

// |q - n/d| <= kQuotientOfDoubleDoublesRelativeError |n/d|, for n.hi != 0 and d.hi > 0 with
// |n.lo| <= 2^-52 |n.hi| and |d.lo| <= 2^-52 d.hi, n.hi, n/d and their products with 2^-106 above
// 2^-1022 in magnitude, and n.hi and d.hi below 2^995 (twoProduct's split).
constexpr double kQuotientOfDoubleDoublesRelativeError = 0x1p-100;
DoubleDouble quotient(DoubleDouble n, DoubleDouble d);

}  // namespace quorvane::kernels
