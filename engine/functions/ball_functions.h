// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The middle stage, between the fast stage (fast_complex_functions.h) and GNU MPC: the function or
// the power evaluated in Arb's ball arithmetic at 128 bits, and where a part came out too wide
// once more, at the precision it lacked (at most 1024 bits). Arb returns a ball (a midpoint and a
// radius) that provably holds the exact value, so a part is known when every point of its ball
// rounds to the same double, ties to even; both parts are returned only when each is known and
// lies in the double's normal range (a part that could be subnormal or overflow is left to MPC,
// whose WideRange rounding decides it), a ball that is exactly 0 standing for the part +0.
//
// Nothing else is answered, and MPC answers as before: an argument on a branch cut where the
// table's side (complex_functions.h) is not built in here, a part of the argument of exp, of a
// trigonometric or hyperbolic function or of an exponent beyond 2^64 in magnitude (the cost of
// its reduction grows with its exponent: sin(1e300) needs a thousand bits of pi), a ball too wide
// (next to a pole, a cancellation, or an exact result whose ball is not a point), a rounding mode
// other than to nearest. So the middle stage never changes a result bit or an error.
//
// The callers handle the poles, the flat tails of tan and tanh, zero bases and the sign of a zero
// imaginary part of arg's argument and of the base, as applyFunction and complexPower do. Each
// thread keeps its Arb variables for its later calls and frees them, with FLINT's caches, when it
// ends.

#include <optional>

#include "engine/complex/complex_value.h"
#include "engine/functions/complex_functions.h"

namespace quorvane {

// function(z) for Sqrt to Arg, both parts correctly rounded, or nothing.
std::optional<ComplexValue> ballComplexFunction(ComplexFunction function, ComplexValue z);

// z^n for a whole n (z != 0), and z^w = exp(w ln z) for any w (z != 0, a zero imaginary part of
// z being +0): both parts correctly rounded, or nothing.
std::optional<ComplexValue> ballWholePower(ComplexValue z, long n);
std::optional<ComplexValue> ballPower(ComplexValue z, ComplexValue w);

}  // namespace quorvane
