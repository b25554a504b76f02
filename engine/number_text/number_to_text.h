// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended value to text, at most 15 significant digits, by the system's two-stage rounding:
//
//   1. the value is scaled by a power of ten in extended arithmetic and rounded to an 18-digit
//      integer N (ties to even), with the decimal exponent E estimated from the binary one and
//      corrected by one step up or down;
//   2. N is rounded to 15 digits half up on its 16th digit alone, and trailing zeros dropped;
//   3. the digits are laid out in fixed notation for -3 <= E <= 15, else as d.dddE<exp>.
//
// Zero of either sign prints "0"; infinities "INF"/"-INF", NaNs "NAN". Never throws, and needs no
// heap for texts of up to 15 characters (the longest text, such as "-1.23456789012345E-4950",
// has 23).

#include <string>

#include "engine/float_model/extended.h"
#include "engine/number_text/number_format.h"

namespace quorvane {

std::string numberToText(Extended value, NumberFormat format);

// A stored double, widened exactly.
inline std::string numberToText(double value, NumberFormat format) {
  return numberToText(extendedFromDouble(value), format);
}

}  // namespace quorvane
