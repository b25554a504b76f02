// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/mpfr_double.h"

namespace quorvane {
namespace {

// MPFR writes a value as 0.1xxx * 2^e: the largest double lies below 2^1024, the smallest
// subnormal is 2^-1074 = 0.1 * 2^-1073.
constexpr mpfr_exp_t kDoubleMinExponent = -1073;
constexpr mpfr_exp_t kDoubleMaxExponent = 1024;

}  // namespace

double roundedToDouble(mpfr_ptr value, int ternary) {
  const mpfr_exp_t min = mpfr_get_emin();
  const mpfr_exp_t max = mpfr_get_emax();
  mpfr_set_emin(kDoubleMinExponent);
  mpfr_set_emax(kDoubleMaxExponent);
  ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  mpfr_set_emin(min);
  mpfr_set_emax(max);
  return mpfr_get_d(value, MPFR_RNDN);
}

}  // namespace quorvane
