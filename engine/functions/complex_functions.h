// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of the expression language, its power z^w and its four operators + - * /, on
// values that are pairs of stored doubles. Each result is the exact mathematical value at the
// stored arguments with each part rounded once to the nearest double, ties to even, with gradual
// underflow: the correctly rounded result, the same on every machine. GNU MPC computes it (MPC
// rounds each part correctly); the double's exponent range and subnormals are applied afterwards,
// as MPFR documents for emulating binary64.
// For exp, ln, log10, the trigonometric and hyperbolic functions and their inverses, sqrt, abs and
// arg a fast stage answers first where its proven error bound shows the same result
// (fast_complex_functions.h), and so for + - * / and the powers z^n of a whole n with
// 0 < |n| <= 64 (fast_arithmetic.h); then, for every function and z^w, a middle stage where Arb's
// rigorous balls show it (ball_functions.h).
//
// Values are principal values. A point on a branch cut takes the value of the side named below,
// whatever the sign of a zero part of the argument:
//
//   sqrt, ln, log10, arg, the base of z^w   (-inf, 0)      from above
//   asin, acos, atanh                       (-inf, -1)     from above
//                                           (1, inf)       from below
//   acosh                                   (-inf, 1)      from above
//   atan, asinh                             (i, i inf)     from the right
//                                           (-i inf, -i)   from the left
//
// abs is the modulus, arg the argument in (-pi, pi] (0 for 0); both are real. conj, re and im are
// exact. A zero part of any result is +0. z^w is exp(w ln z); 0^0 is 1, 0^w is 0 when Re w > 0.
//
// Throws EOverflow when a part lies beyond the double range; EZeroDivide at a pole (ln 0,
// log10 0, atanh(+-1), atan(+-i), 0^w with Re w <= 0 and w != 0); EInvalidOp for any other
// undefined value. Underflow is quiet. MPFR's exponent range and flags are left as they were.

#include "engine/complex/complex_arithmetic.h"
#include "engine/complex/complex_value.h"

namespace quorvane {

enum class ComplexFunction : unsigned char {
  Sqrt,
  Exp,
  Ln,
  Log10,
  Sin,
  Cos,
  Tan,
  Sinh,
  Cosh,
  Tanh,
  Asin,
  Acos,
  Atan,
  Asinh,
  Acosh,
  Atanh,
  Abs,
  Arg,
  Conj,
  Re,
  Im,
  // The functions of angles and of several arguments (engine/functions/function_call.h), which
  // applyFunction does not take.
  Cis,
  Deg,
  Rad,
  Atan2,
  LogBase,
  Root,
  Polar,
};

// For Sqrt to Im.
ComplexValue applyFunction(ComplexFunction function, ComplexValue z);
ComplexValue complexPower(ComplexValue z, ComplexValue w);

// z1 op z2, correctly rounded as the functions are (not the window's operation of
// complex_arithmetic.h, which rounds on the way). Throws EOverflow when a part lies beyond the
// double range, EZeroDivide for a nonzero z1 over 0 and EInvalidOp for 0/0.
ComplexValue roundedOperation(ArithmeticOperator op, ComplexValue z1, ComplexValue z2);

}  // namespace quorvane
