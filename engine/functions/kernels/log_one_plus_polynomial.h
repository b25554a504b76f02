// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The polynomial of the logarithm kernels: log1p r = r - r^2/2 + r^3 P(r) + error for small r,
// P(r) = c3 + c4 r + ... + c10 r^7 with the Taylor coefficients rounded to nearest
// (logarithm_polynomial.sollya and log_one_plus_polynomial.sollya bound the error). Include it
// only from files built with the exact double options (double_double.h says why).

namespace quorvane::kernels {

inline double logOnePlusPolynomial(double r) {
  constexpr double kC3 = 0x1.5555555555555p-2;
  constexpr double kC4 = -0.25;
  constexpr double kC5 = 0x1.999999999999ap-3;
  constexpr double kC6 = -0x1.5555555555555p-3;
  constexpr double kC7 = 0x1.2492492492492p-3;
  constexpr double kC8 = -0.125;
  constexpr double kC9 = 0x1.c71c71c71c71cp-4;
  constexpr double kC10 = -0x1.999999999999ap-4;
  return kC3 + r * (kC4 + r * (kC5 + r * (kC6 + r * (kC7 + r * (kC8 + r * (kC9 + r * kC10))))));
}

}  // namespace quorvane::kernels
