// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// log1p(u) = log(1 + u) in double-double for a double-double u with |u| <= 1/2, relative to the
// result however small u is: u itself below 2^-70 (where log1p u differs from u by less than
// 2^-70 of it); the logarithm kernel's polynomial on u directly below 0x1.7p-8; beyond that
// 1 + u reduced by the logarithm kernel's table (logarithm_kernel.h). Its relative error is at
// most kLogOnePlusRelativeError, proven by log_one_plus_kernel.g (the polynomial's evaluation),
// log_one_plus_reduced.g (1 + u formed and reduced) and log_one_plus_polynomial.sollya (the
// polynomial's relative approximation error, and u for tiny u).

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bound on |hi + lo - log1p(u)| / |log1p(u)| (log_one_plus_kernel.g and
// log_one_plus_reduced.g).
constexpr double kLogOnePlusRelativeError = 0x1p-65;
// The domain: u.hi finite with |u.hi| <= 1/2, and u normalized (|u.lo| at most half an ulp of
// u.hi, as twoSum and fastTwoSum leave it). Subnormal u are inside: their log1p is u itself.
constexpr double kLogOnePlusMaxMagnitude = 0.5;

// log1p(u) (0 for u = 0, with u's sign), or nothing outside the domain.
std::optional<DoubleDouble> logOnePlus(DoubleDouble u);

}  // namespace quorvane::kernels
