// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast stage in front of the exact path of the language's operators + - * / and of whole
// powers z^n (complex_functions.h): both parts correctly rounded, or nothing. A sum or difference
// is one IEEE addition a part, correctly rounded by definition; products, quotients and powers are
// evaluated in double-doubles with proven error bounds (complex_parts.h) and returned only when
// the rounding test shows each part to be the correctly rounded one. Everything else -- a part
// whose interval straddles a rounding boundary, operands or results outside the domain, a
// rounding mode other than to nearest -- gives nothing, and the exact path answers, errors
// included: the fast stage never changes a result bit or an error.

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/complex/complex_arithmetic.h"
#include "engine/complex/complex_value.h"
#include "engine/functions/fast_stage_entry_points.h"
#include "engine/functions/floating_point_checks.h"

namespace quorvane {

// The largest |n| whose power fastWholePower computes; beyond it, nothing.
inline constexpr int kMaxFastExponent = 64;

// The rows of this copy's table (fast_stage_entry_points.h): a product or quotient of two
// complex numbers, neither of them real (op as an ArithmeticOperator), and z^n for the n that
// fastWholePower takes; both parts, or a NaN real part.
QuorvaneFastStageAnswer operationRow(int op, double re1, double im1, double re2, double im2);
QuorvaneFastStageAnswer wholePowerRow(double re, double im, int n);

// Parts that are each one IEEE operation on two doubles, rounded once to nearest: correctly
// rounded, onto the subnormal grid too. An overflow goes to the exact path, which names it.
inline QuorvaneFastStageAnswer correctlyRoundedAnswer(double re, double im) {
  if (!std::isfinite(re) || !std::isfinite(im)) return kDeclinedAnswer;
  return {re + 0.0, im + 0.0};  // a zero part is +0
}

inline std::optional<ComplexValue> correctlyRoundedParts(double re, double im) {
  return valueOf(correctlyRoundedAnswer(re, im));
}

#if !defined(QUORVANE_FMA_VARIANT)
// The ways in, in the portable copy only (the fused copy is reached through its table). Inline
// and through a reference, as answeredFast (fast_complex_functions.h), so that a sum is two
// additions in its caller and an answer stays in registers: a std::optional's parts were stored
// one by one and loaded as one, a stall on every operator of a portrait's pixel.

// Whether the fast stage answers z1 op z2, for z2 != 0 when op is Divide; its answer then in
// `value`.
inline bool operationAnsweredFast(ArithmeticOperator op, ComplexValue z1, ComplexValue z2,
                                  ComplexValue& value) {
  if (!fastArithmeticIsSound()) return false;
  // Sums and the products and quotients by a real number are single IEEE operations, the same in
  // both copies: the copy in use is asked only for what has error-free products.
  QuorvaneFastStageAnswer answer;
  switch (op) {
    case ArithmeticOperator::Add:
      answer = correctlyRoundedAnswer(z1.re + z2.re, z1.im + z2.im);
      break;
    case ArithmeticOperator::Subtract:
      answer = correctlyRoundedAnswer(z1.re - z2.re, z1.im - z2.im);
      break;
    case ArithmeticOperator::Multiply:
      // By a real number (a zero part, of either sign), each part is one product.
      if (z2.im == 0.0) {
        answer = correctlyRoundedAnswer(z1.re * z2.re, z1.im * z2.re);
      } else if (z1.im == 0.0) {
        answer = correctlyRoundedAnswer(z1.re * z2.re, z1.re * z2.im);
      } else {
        answer = fastStageEntryPoints().operation(static_cast<int>(op), z1.re, z1.im, z2.re, z2.im);
      }
      break;
    default:
      answer = z2.im == 0.0 ? correctlyRoundedAnswer(z1.re / z2.re, z1.im / z2.re)
                            : fastStageEntryPoints().operation(static_cast<int>(op), z1.re, z1.im,
                                                               z2.re, z2.im);
  }
  if (std::isnan(answer.re)) return false;
  value.re = answer.re;
  value.im = answer.im;
  return true;
}

// Whether the fast stage answers z^n, for z != 0 and n != 0; its answer then in `value`.
inline bool wholePowerAnsweredFast(ComplexValue z, int n, ComplexValue& value) {
  if (!fastArithmeticIsSound() || n == 0 || std::abs(n) > kMaxFastExponent) return false;
  const QuorvaneFastStageAnswer answer = fastStageEntryPoints().wholePower(z.re, z.im, n);
  if (std::isnan(answer.re)) return false;
  value.re = answer.re;
  value.im = answer.im;
  return true;
}

// The same, as an optional.
inline std::optional<ComplexValue> fastOperation(ArithmeticOperator op, ComplexValue z1,
                                                 ComplexValue z2) {
  ComplexValue value;
  if (!operationAnsweredFast(op, z1, z2, value)) return std::nullopt;
  return value;
}

inline std::optional<ComplexValue> fastWholePower(ComplexValue z, int n) {
  ComplexValue value;
  if (!wholePowerAnsweredFast(z, n, value)) return std::nullopt;
  return value;
}
#endif

}  // namespace quorvane
