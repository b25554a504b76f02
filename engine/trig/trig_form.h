#pragma once
// The first number in trigonometric form, as the one line of text
//
//   <r>(cos(<phi>) + i*sin(<phi>))
//
// with each number printed by NumberToText from its stored double:
//   r   = sqrt(Re1*Re1 + Im1*Im1): the squares, their sum and the root in extended precision,
//         rounded to double once, when stored (EOverflow beyond the double range);
//   phi = arctan(Im1 / Re1): the quotient in extended precision, then the one-argument principal
//         arc tangent, correctly rounded to a 64-bit significand, then stored into a double.
// Being the one-argument arc tangent, phi lies in (-pi/2, pi/2): a number with a negative real part
// shows the angle of its opposite.
//
// A real part of zero (+0 or -0) gives std::nullopt: there is nothing to write, and whatever text
// showed the form before stays. Nothing else is skipped, and nothing allocates but the text.

#include <optional>
#include <string>
#include <string_view>

#include "complex/calc_state.h"

namespace quorvane {

std::optional<std::string> TrigForm(double re1, double im1);

// The whole click: converts num1Re and stores it into state.Re1, then num1Im into state.Im1, then
// TrigForm of the two. Throws EConvertError or EOverflow at the first operand that fails (the
// fields stored before it stay stored), or EOverflow from the modulus.
std::optional<std::string> TrigFormFromTexts(TCalcState& state, std::string_view num1Re,
                                             std::string_view num1Im);

}  // namespace quorvane
