// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real exponential in double-double: e^x = 2^(k/64) e^r with |r| <= ln 2/128, 2^(j/64) from a
// table and e^r from a polynomial. Its relative error is at most kExpRelativeError, proven over
// the whole domain by exp_kernel.g (the evaluation, with the reduction and the table) and
// exp_polynomial.sollya (the polynomial's approximation error).

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - e^x| / e^x (exp_kernel.g).
constexpr double kExpRelativeError = 0x1p-75;
// The domain: x = 0, or 2^-300 <= |x| <= 512, where e^x and every value in between lie far
// inside the range of normal doubles.
constexpr double kExpMaxArgument = 512;

// e^x, or nothing outside the domain.
std::optional<DoubleDouble> exponential(double x);

}  // namespace quorvane::kernels
