// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first number in trigonometric form, as the one line of text
//
//   <r>(cos(<phi>) + i*sin(<phi>))
//
// with each number printed by numberToText from its stored double:
//   r   = sqrt(re1*re1 + im1*im1): the squares, their sum and the root in extended precision,
//         rounded to double once, when stored (EOverflow beyond the double range);
//   phi = the angle of the number, in (-pi, pi], stored into a double:
//         re1 > 0: arctan(im1 / re1), the quotient in extended precision, then the principal arc
//                  tangent correctly rounded to a 64-bit significand;
//         re1 < 0: that same arc tangent, then plus pi when im1 is zero or positive (either zero)
//                  and minus pi when it is negative, the sum rounded once to extended;
//         re1 = 0: 0 when im1 is zero too, else pi/2 with the sign of im1.
// pi is the extended value nearest to pi (the x87 unit's FLDPI) and pi/2 its half, so the digits
// are the same on every platform.
//
// Every number gets a text; nothing allocates but the text.

#include <string>
#include <string_view>

#include "engine/complex/calc_state.h"

namespace quorvane {

std::string trigForm(double re1, double im1);

// The whole click: converts num1Re and stores it into state.re1, then num1Im into state.im1, then
// trigForm of the two. Throws EConvertError or EOverflow at the first operand that fails (the
// fields stored before it stay stored), or EOverflow from the modulus.
std::string trigFormFromTexts(CalcState& state, std::string_view num1Re, std::string_view num1Im);

}  // namespace quorvane
