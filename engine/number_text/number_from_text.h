// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to extended value, by the system's own syntax and roundings:
//
//   [spaces] [+|-] digits [separator digits] [(E|e) [+|-] digits] [spaces]
//
// with at least one digit or the separator before the exponent; spaces are character 32 only.
// Every digit is folded into an accumulator (A := A * 10, then A := A + digit, each rounded to
// extended), the exponent stops after the digit that brings it to 500 or more, and the value is
// scaleByPowerOfTen(A, exponent - fraction digits) with the sign applied last (so "-0" is -0).
// The arithmetic runs with every condition quiet; an overflow anywhere refuses the text, while an
// underflow just gives a subnormal or zero.
//
// Throws EConvertError "'<text>' is not a valid floating point value" with the whole text, as
// given, for every refusal. Allocates only for that message. Runs in time linear in the text.

#include <string_view>

#include "engine/float_model/extended.h"
#include "engine/number_text/number_format.h"

namespace quorvane {

Extended numberFromText(std::string_view text, NumberFormat format);

// The message of a refused text.
[[noreturn]] void refuseNumberText(std::string_view text);

}  // namespace quorvane
