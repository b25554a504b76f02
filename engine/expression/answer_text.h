// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An answer printed in the form the options ask for (expression_options.h), each number by
// numberToText in the given format:
//
//   rect    complexToText: 3+4i, or 3+4j with the unit j
//   polar   R∠θ with R = |z| and θ = arg z, each correctly rounded: 5∠0.927295218001612, in
//           degrees 5∠53.130102354156°, 1∠180°, 2∠-90°
//   exp     Re^(θi), θ in radians: 5e^(0.927295218001612i)
//
// and 0 as "0" in every form. Read back as an expression in the same format and angle unit, each
// gives the value it shows: the rounded R and θ, the phasor of them rounded once. Throws nothing
// but what |z| and arg z throw (EOverflow for a modulus beyond the double range).

#include <string>

#include "engine/complex/complex_value.h"
#include "engine/expression/expression_options.h"
#include "engine/number_text/number_format.h"

namespace quorvane {

std::string answerText(ComplexValue value, NumberFormat format, const ExpressionOptions& options);

}  // namespace quorvane
