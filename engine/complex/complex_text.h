// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A complex value as an answer text: RE+IMi or RE-IMi, each part printed by numberToText in the
// given format. A zero part (of either sign) is left out, unless both are zero, which prints "0":
// 3, 2i, -5+10i, 0.44-0.08i, 1E-5i. Read back as an expression in the same format, the text gives
// the two printed numbers as stored doubles. Never throws.

#include <string>

#include "engine/complex/complex_value.h"
#include "engine/number_text/number_format.h"

namespace quorvane {

// `unit` is the letter of the imaginary unit, "i" or "j".
std::string complexToText(ComplexValue value, NumberFormat format, char unit = 'i');

}  // namespace quorvane
