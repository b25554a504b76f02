// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The polynomial of the logarithm kernels: log1p r = r - r^2/2 + r^3 P(r) + error for small r,
// P(r) = c3 + c4 r + ... + c10 r^7 with the Taylor coefficients rounded to nearest
// (logarithm_polynomial.sollya and log_one_plus_polynomial.sollya bound the error). Include it
// only from files built with the exact double options (double_double.h says why).

namespace quorvane::kernels {

inline constexpr double kLogOnePlusC3 = 0x1.5555555555555p-2;
inline constexpr double kLogOnePlusC4 = -0.25;
inline constexpr double kLogOnePlusC5 = 0x1.999999999999ap-3;
inline constexpr double kLogOnePlusC6 = -0x1.5555555555555p-3;
inline constexpr double kLogOnePlusC7 = 0x1.2492492492492p-3;
inline constexpr double kLogOnePlusC8 = -0.125;
inline constexpr double kLogOnePlusC9 = 0x1.c71c71c71c71cp-4;
inline constexpr double kLogOnePlusC10 = -0x1.999999999999ap-4;

// P(r) in Horner's scheme (log_one_plus_kernel.g), for log1p's small arguments.
inline double logOnePlusPolynomial(double r) {
  return kLogOnePlusC3 +
         r * (kLogOnePlusC4 +
              r * (kLogOnePlusC5 +
                   r * (kLogOnePlusC6 +
                        r * (kLogOnePlusC7 +
                             r * (kLogOnePlusC8 + r * (kLogOnePlusC9 + r * kLogOnePlusC10))))));
}

// P(r) in Estrin's scheme, for the logarithm's table path (logarithm_kernel.g,
// log_one_plus_reduced.g), given rSquared = r * r rounded: the pairs c + c' r, their sums by
// r^2 and the last by r^4, a chain of 6 roundings where Horner's has 14, which was the longest
// part of ln's latency.
inline double logOnePlusPolynomialEstrin(double r, double rSquared) {
  const double first =
      (kLogOnePlusC3 + r * kLogOnePlusC4) + rSquared * (kLogOnePlusC5 + r * kLogOnePlusC6);
  const double second =
      (kLogOnePlusC7 + r * kLogOnePlusC8) + rSquared * (kLogOnePlusC9 + r * kLogOnePlusC10);
  return first + (rSquared * rSquared) * second;
}

}  // namespace quorvane::kernels
