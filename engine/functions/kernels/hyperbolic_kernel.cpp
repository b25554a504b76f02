// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/hyperbolic_kernel.h"

#include <cmath>

#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/exp_kernel.h"

namespace quorvane::kernels {
namespace {

constexpr double kSeriesLimit = 0x1p-8;

// sinh x - x = x^3 (h3 + h5 x^2 + h7 x^4 + h9 x^6) + error, the Taylor coefficients rounded to
// nearest (sinh_polynomial.sollya bounds the error).
constexpr double kH3 = 0x1.5555555555555p-3;
constexpr double kH5 = 0x1.1111111111111p-7;
constexpr double kH7 = 0x1.a01a01a01a01ap-13;
constexpr double kH9 = 0x1.71de3a556c734p-19;

// (a + b)/2 with b = +-e^-x: halving is exact, far above the subnormals.
DoubleDouble halfSum(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble sum = twoSum(a.hi, b.hi);
  const DoubleDouble result = twoSum(sum.hi, sum.lo + (a.lo + b.lo));
  return {0.5 * result.hi, 0.5 * result.lo};
}

DoubleDouble sinhSeries(double x) {
  const double u = x * x;
  const double tail = (u * x) * (kH3 + u * (kH5 + u * (kH7 + u * kH9)));
  return fastTwoSum(x, tail);
}

}  // namespace

std::optional<HyperbolicCosineAndSine> hyperbolicCosineAndSine(double x) {
  if (x == 0.0) return HyperbolicCosineAndSine{{1.0, 0.0}, {0.0, 0.0}, 0.0, 0.0};
  const std::optional<DoubleDouble> up = exponential(x);
  const std::optional<DoubleDouble> down = exponential(-x);
  if (!up || !down) return std::nullopt;
  const DoubleDouble cosh = halfSum(*up, *down);
  const double coshError = errorBound(kCoshRelativeError, cosh);
  if (std::fabs(x) < kSeriesLimit) {
    const DoubleDouble sinh = sinhSeries(x);
    return HyperbolicCosineAndSine{cosh, sinh, coshError, errorBound(kSinhRelativeError, sinh)};
  }
  const DoubleDouble sinh = halfSum(*up, {-down->hi, -down->lo});
  return HyperbolicCosineAndSine{cosh, sinh, coshError, errorBound(kSinhErrorOfCosh, cosh)};
}

}  // namespace quorvane::kernels
