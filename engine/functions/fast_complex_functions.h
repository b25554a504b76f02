// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage in front of the exact path (complex_functions.h): exp, sin, cos, tan, sinh, cosh,
// tanh, atan and atanh of a complex argument, ln, log10, sqrt, abs and arg, from the double-double
// kernels (kernels/), each part returned only when its proven error bound shows it to be the
// correctly rounded one. Everything else -- a part whose interval straddles a rounding boundary, an
// argument outside the kernels' domains, another function, a rounding mode other than to nearest, a
// build whose arithmetic failed the start-up check -- gives nothing, and the exact path answers:
// the fast stage never changes a result bit or an error.

#include <cmath>
#include <optional>

#include "engine/complex/complex_value.h"
#include "engine/functions/complex_functions.h"
#include "engine/functions/fast_stage_entry_points.h"

namespace quorvane {

// Both parts of function(z), correctly rounded, or a NaN real part: one indirect call to the
// row of the copy in use (fast_stage_entry_points.h).
QuorvaneFastStageAnswer fastComplexFunctionAnswer(ComplexFunction function, double re, double im);

// Whether the fast stage answers function(z) (both parts correctly rounded); its answer then in
// `value`. Inline and through a reference, so that the answer stays in registers: built into a
// std::optional, its parts were stored one by one and loaded as one, a stall.
inline bool answeredFast(ComplexFunction function, ComplexValue z, ComplexValue& value) {
  const QuorvaneFastStageAnswer answer = fastComplexFunctionAnswer(function, z.re, z.im);
  if (std::isnan(answer.re)) return false;
  value = {answer.re, answer.im};
  return true;
}

// Both parts of function(z), correctly rounded, or nothing.
inline std::optional<ComplexValue> fastComplexFunction(ComplexFunction function, ComplexValue z) {
  return valueOf(fastComplexFunctionAnswer(function, z.re, z.im));
}

// The rows of this copy's table for the functions whose kernels this file composes: both parts
// of the function of re + i im, or a NaN real part.
QuorvaneFastStageAnswer sqrtRow(double re, double im);
QuorvaneFastStageAnswer expRow(double re, double im);
QuorvaneFastStageAnswer lnRow(double re, double im);
QuorvaneFastStageAnswer log10Row(double re, double im);
QuorvaneFastStageAnswer sinRow(double re, double im);
QuorvaneFastStageAnswer cosRow(double re, double im);
QuorvaneFastStageAnswer sinhRow(double re, double im);
QuorvaneFastStageAnswer coshRow(double re, double im);
QuorvaneFastStageAnswer absRow(double re, double im);
QuorvaneFastStageAnswer argRow(double re, double im);

}  // namespace quorvane
