// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_tangents.h"

#include <cmath>

#include "engine/functions/complex_parts.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/rounding_test.h"

namespace quorvane {
namespace {

// tan(x + iy) = (sin x cos x + i sinh y cosh y) / (cos^2 x + sinh^2 y), the textbook
// (sin 2x + i sinh 2y) / (cos 2x + cosh 2y) halved top and bottom: its denominator is a sum of
// squares, which cancels nowhere, where cos 2x + cosh 2y cancels next to every pole
// (inverse_identities.g checks the halving). Its error bound is computed with it
// (complex_parts.h), so that next to a pole, where cos x is small and its absolute bound large
// beside it, the rounding test fails and the exact path answers.
// tanh(x + iy) = -i tan(ix - y) = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y): the
// same parts with the arguments' roles exchanged.

// Up to this |hyperbolic| argument the numerators and the denominator, at most cosh^2 < 2^924,
// stay below 2^995 (the quotient's products split them). Beyond it the trigonometric part is
// below 2^-920 |sin 2t| and would be declined anyway; from 400 on, tan and tanh are flat
// (complex_functions.cpp). tangent_range.sollya checks both numbers.
constexpr double kMaxHyperbolicArgument = 320;
// Below this the rounding test's interval could reach the subnormals (rounding_test.h), and the
// quotient's domain ends (double_double_roots.h).
constexpr double kMinPart = 0x1p-900;

struct TangentParts {
  double trigonometric;  // sin t cos t / (cos^2 t + sinh^2 h)
  double hyperbolic;     // sinh h cosh h / (cos^2 t + sinh^2 h)
};

// One part's quotient, rounded: a zero part is exact.
std::optional<double> roundedPart(const BoundedValue& numerator, const BoundedValue& denominator) {
  const auto q = boundedQuotient(numerator, denominator);
  if (!q) return std::nullopt;
  if (q->error != 0.0 && !(std::fabs(q->value.hi) >= kMinPart)) return std::nullopt;
  return correctlyRounded(q->value, q->error);
}

std::optional<TangentParts> tangentParts(double trigonometric, double hyperbolic) {
  if (!(std::fabs(hyperbolic) <= kMaxHyperbolicArgument)) return std::nullopt;
  const auto f = factors(trigonometric, hyperbolic);
  if (!f) return std::nullopt;
  const BoundedValue denominator =
      boundedSumOfNonnegatives(boundedProduct(f->cos, f->cos), boundedProduct(f->sinh, f->sinh));
  const auto t = roundedPart(boundedProduct(f->sin, f->cos), denominator);
  if (!t) return std::nullopt;
  const auto h = roundedPart(boundedProduct(f->sinh, f->cosh), denominator);
  if (!h) return std::nullopt;
  return TangentParts{*t, *h};
}

}  // namespace

std::optional<ComplexValue> fastTangent(ComplexValue z) {
  const auto parts = tangentParts(z.re, z.im);
  if (!parts) return std::nullopt;
  return ComplexValue{parts->trigonometric, parts->hyperbolic};
}

std::optional<ComplexValue> fastHyperbolicTangent(ComplexValue z) {
  const auto parts = tangentParts(z.im, z.re);
  if (!parts) return std::nullopt;
  return ComplexValue{parts->hyperbolic, parts->trigonometric};
}

}  // namespace quorvane
