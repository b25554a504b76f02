// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sine and cosine together in double-double: x = k pi/128 + r with |r| <= pi/256,
// sin and cos of j pi/128 (j = k mod 256) from a table, sin r and cos r from polynomials, and
// sin x = S cos r + C sin r, cos x = C cos r - S sin r. Each result lies within
// kSinCosAbsoluteError of the exact value, proven over the whole domain by sin_cos_kernel.g (the
// evaluation, with the reduction and the table) and sin_cos_polynomials.sollya (the polynomials'
// approximation errors). An absolute bound, since sin and cos pass through 0: where they are
// small the rounding test fails, and the exact path answers.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - sin x| and on |hi + lo - cos x| (sin_cos_kernel.g).
constexpr double kSinCosAbsoluteError = 0x1p-72;
// The domain: x = 0 (where the results are exact), or 2^-300 <= |x| <= 2^14.
constexpr double kSinCosMaxArgument = 0x1p14;

struct SineAndCosine {
  DoubleDouble sin;
  DoubleDouble cos;
  double error;  // kSinCosAbsoluteError, or 0 where both are exact
};

// sin x and cos x, or nothing outside the domain.
std::optional<SineAndCosine> sineAndCosine(double x);

}  // namespace quorvane::kernels
