// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's x87 unit as the reference computes on it. On x86 Linux `long double` is the 80-bit
// extended format and lives in the x87 registers, which round every addition, subtraction,
// multiplication and division to a 64-bit significand when the precision control says so.
//
// The reference runs with every condition masked (control word 0x037F: 64-bit precision, round
// to nearest with ties to even) and asks the unit's sticky flags afterwards; a step whose flag it
// needs goes through a volatile, so the compiler can neither fold it away nor move it past the
// flag test.

#include <cstdint>

namespace quorvane::reference {

// True where `long double` is the x87 80-bit format; the reference means nothing elsewhere.
bool hostHasX87Extended();

std::uint16_t x87ControlWord();
// Loads the control word 0x037F when another one is in force.
void enterReferenceMode();

struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};
ExtendedBits bitsOf(long double value);

// The store of an extended value into a double, with the unit's overflow flag.
struct StoredDouble {
  double value;
  bool overflow;
};
StoredDouble storeIntoDouble(long double value);

// One extended division, with the two flags an x87 division can raise here.
struct Quotient {
  long double value;
  bool invalid;
  bool divideByZero;
};
Quotient divideWithFlags(long double numerator, long double denominator);

}  // namespace quorvane::reference
