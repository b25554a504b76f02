// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_power.h"

#include <cmath>
#include <utility>

#include "engine/functions/complex_parts.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/double_double_argument.h"
#include "engine/functions/logarithm_parts.h"
#include "engine/functions/rounding_test.h"

namespace quorvane {
namespace {

using kernels::DoubleDouble;

// The domain. The exponent's nonzero parts and ln z's lie above these, so that every product of
// two of them lies above 2^-700, where the double-double product's proof holds
// (complex_product.g); the exponent's below 2^20, so that no product overflows (beyond it the
// exponential's domain ends long before).
constexpr double kMinExponentPart = 0x1p-300;
constexpr double kMaxExponentPart = 0x1p20;
constexpr double kMinLogarithmPart = 0x1p-400;
// The largest error of Re(w ln z) that power_composition.g takes.
constexpr double kMaxExponentError = 0x1p-20;
// The bounds of power_composition.g: the exponential's own error, and the factor of the error
// of its argument.
constexpr double kGrowthOwnError = 0x1.00001p-74;
constexpr double kGrowthArgumentFactor = 0x1.00004p0;

bool isZeroOrWithin(double x, double min, double max) {
  const double size = std::fabs(x);
  return size == 0.0 || (size >= min && size <= max);
}

bool isZeroOrAbove(double x, double min) {
  return x == 0.0 || std::fabs(x) >= min;
}

BoundedValue exactly(double x) {
  return {{x, 0.0}, 0.0};
}

// u = w ln z = (a Re ln z - b Im ln z) + i (a Im ln z + b Re ln z) for w = a + ib, each part with
// the bounds of boundedProduct and boundedSum (complex_parts.h).
std::optional<std::pair<BoundedValue, BoundedValue>> exponentTimesLogarithm(ComplexValue z,
                                                                            ComplexValue w) {
  const auto logarithm = logarithmParts(z);
  if (!logarithm) return std::nullopt;
  const auto& [re, im] = *logarithm;
  if (!isZeroOrAbove(re.value.hi, kMinLogarithmPart) ||
      !isZeroOrAbove(im.value.hi, kMinLogarithmPart)) {
    return std::nullopt;
  }
  const BoundedValue a = exactly(w.re);
  const BoundedValue b = exactly(w.im);
  const BoundedValue minusB = exactly(-w.im);
  return std::pair{boundedSum(boundedProduct(a, re), boundedProduct(minusB, im)),
                   boundedSum(boundedProduct(a, im), boundedProduct(b, re))};
}

// e^x for x within x.error of the computed value: power_composition.g's bound, whose factor
// 1 + 2^-20 covers the rounding of its own four operations.
std::optional<BoundedValue> growth(const BoundedValue& x) {
  if (!(x.error <= kMaxExponentError)) return std::nullopt;
  const auto e = kernels::exponentialOfDoubleDouble(x.value);
  if (!e) return std::nullopt;
  const double error =
      (kGrowthOwnError + x.error * kGrowthArgumentFactor) * std::fabs(e->hi) * (1 + 0x1p-20);
  return BoundedValue{*e, error};
}

// A part e^(Re u) times cos or sin of Im u, correctly rounded, or nothing. A factor no larger
// than its bound is declined before the product, which could then leave the product's domain.
std::optional<double> part(const BoundedValue& growth, const BoundedValue& wave) {
  if (wave.error != 0.0 && !(std::fabs(wave.value.hi) > wave.error)) return std::nullopt;
  const BoundedValue p = boundedProduct(growth, wave);
  const double size = std::fabs(p.value.hi);
  if (size < kMinRoundedPart && !(size == 0.0 && p.error == 0.0)) return std::nullopt;
  return correctlyRounded(p.value, p.error);
}

std::optional<ComplexValue> power(ComplexValue z, ComplexValue w) {
  if (z.re == 0.0 && z.im == 0.0) return std::nullopt;
  if (z.im == 0.0) z.im = 0.0;  // the base's cut, from above, as on the exact path
  if (w.im == 0.0 && std::trunc(w.re) == w.re) return std::nullopt;  // fastWholePower's
  if (!isZeroOrWithin(w.re, kMinExponentPart, kMaxExponentPart) ||
      !isZeroOrWithin(w.im, kMinExponentPart, kMaxExponentPart)) {
    return std::nullopt;
  }
  const auto u = exponentTimesLogarithm(z, w);
  if (!u) return std::nullopt;
  const auto e = growth(u->first);
  const auto trig = kernels::sineAndCosineOfDoubleDouble(u->second.value);
  if (!e || !trig) return std::nullopt;
  // |sin U - sin u| and |cos U - cos u| <= |U - u| (power_composition.g); the factor 1 + 2^-20
  // covers the sum's rounding, and an exact argument keeps an exact value.
  const double error = trig->error == 0.0 && u->second.error == 0.0
                           ? 0.0
                           : (trig->error + u->second.error) * (1 + 0x1p-20);
  const auto re = part(*e, {trig->cos, error});
  const auto im = part(*e, {trig->sin, error});
  if (!re || !im) return std::nullopt;
  return ComplexValue{*re, *im};
}

}  // namespace

QuorvaneFastStageAnswer powerRow(double re1, double im1, double re2, double im2) {
  return answerOf(power({re1, im1}, {re2, im2}));
}

#if !defined(QUORVANE_FMA_VARIANT)
// The way in, in the portable copy only (the fused copy is reached through its table).
std::optional<ComplexValue> fastPower(ComplexValue z, ComplexValue w) {
  if (!roundsToNearest()) return std::nullopt;
  return valueOf(fastStageEntryPoints().power(z.re, z.im, w.re, w.im));
}
#endif

}  // namespace quorvane
