// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requests of the differential sample for the trigonometric form and the draw click.

#include <array>
#include <cstdint>
#include <string>

#include "tests/reference/random_source.h"

namespace quorvane::reference {

struct TrigRequest {
  std::array<std::string, 2> texts;  // num1Re, num1Im
  char separator;
};

struct DrawRequest {
  std::int32_t width;
  std::int32_t height;
  std::array<std::string, 4> texts;  // num1Re, num1Im, num2Re, num2Im
  char separator;
};

// Parts of every magnitude and of moderate size, parts far apart in magnitude (angles near 0 and
// +-pi/2), nearly equal in magnitude (near +-pi/4), near the end of the double range (the
// modulus overflows), zero real parts of both signs, junk and overflowing texts.
TrigRequest sampleTrigRequest(RandomSource& random);

// Areas of the main window's size, of up to a few thousand pixels, and of any 32-bit size; values
// of a few units, values whose offsets or points lie beyond 32 bits, and values right beside the
// end of the 64-bit range of the scaled offset; junk and overflowing texts.
DrawRequest sampleDrawRequest(RandomSource& random);

// An extended quotient of two random doubles, as the trigonometric form forms it.
long double sampleQuotient(RandomSource& random);

}  // namespace quorvane::reference
