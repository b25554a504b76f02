// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kernels' tables, computed once by MPFR at 200 bits when first used, each entry taken apart
// as hi = the 200-bit value rounded to nearest, lo = the rest rounded to nearest: hi + lo lies
// within 2^-106 + 2^-199 < 2^-105 of the exact value for entries of magnitude up to 2 (the
// hypothesis the proofs take for a table entry, checked for every entry against MPFR at 1000 bits
// by the test suite).

#include <array>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

constexpr int kExpTableSize = 64;
constexpr int kSineTableSize = 256;
constexpr int kArcTangentTableSize = 65;
// The logarithm's entries j = 90 .. 182 (a table of j - 90).
constexpr int kLogarithmTableFirst = 90;
constexpr int kLogarithmTableSize = 93;

// inv the double nearest 128/j, and log(1/inv) (-log of the double inv, exactly as stored).
struct LogarithmEntry {
  double inverse;
  DoubleDouble logarithm;
};

// 2^(j/64), j = 0 .. 63.
const std::array<DoubleDouble, kExpTableSize>& powersOfTwo();
// sin(j pi/128), j = 0 .. 255: the whole circle, cos(j pi/128) being the entry j + 64.
const std::array<DoubleDouble, kSineTableSize>& sines();
// atan(j/64), j = 0 .. 64.
const std::array<DoubleDouble, kArcTangentTableSize>& arcTangents();
// The logarithm's entries for j = kLogarithmTableFirst + index.
const std::array<LogarithmEntry, kLogarithmTableSize>& logarithms();

}  // namespace quorvane::kernels
