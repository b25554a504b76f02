// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first number in trigonometric form, as the one line of text
//
//   <r>(cos(<phi>) + i*sin(<phi>))
//
// with each number printed by numberToText from its stored double, for the number re + i im:
//   r   = sqrt(re*re + im*im): the squares, their sum and the root in extended precision,
//         rounded to double once, when stored (EOverflow beyond the double range);
//   phi = the angle of the number, in (-pi, pi], stored into a double:
//         re > 0: arctan(im / re), the quotient in extended precision, then the principal arc
//                 tangent correctly rounded to a 64-bit significand;
//         re < 0: that same arc tangent, then plus pi when im is zero or positive (either zero)
//                 and minus pi when it is negative, the sum rounded once to extended;
//         re = 0: 0 when im is zero too, else pi/2 with the sign of im.
// pi is the extended value nearest to pi (the x87 unit's FLDPI) and pi/2 its half, so the digits
// are the same on every platform.
//
// Throws EOverflow when the modulus lies beyond the double range; the angle always has a value.
// Nothing allocates but the text.

#include <string>
#include <string_view>

#include "engine/number_text/number_format.h"

namespace quorvane {

std::string trigForm(double re, double im, NumberFormat format);

// The whole "Trigonometric" click: reads num1Re, then num1Im (operands.h), then gives trigForm of
// the two. Throws EConvertError or EOverflow at the first operand that fails, or EOverflow from
// the modulus.
std::string trigFormFromTexts(std::string_view num1Re, std::string_view num1Im,
                              NumberFormat format);

}  // namespace quorvane
