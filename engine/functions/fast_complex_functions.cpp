// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_complex_functions.h"

#include <cmath>
#include <utility>

#include "engine/functions/complex_parts.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/kernels/arc_tangent_kernel.h"
#include "engine/functions/kernels/complex_square_root_kernel.h"
#include "engine/functions/kernels/double_double_roots.h"
#include "engine/functions/kernels/exp_kernel.h"
#include "engine/functions/kernels/hyperbolic_kernel.h"
#include "engine/functions/kernels/log_one_plus_kernel.h"
#include "engine/functions/kernels/logarithm_kernel.h"
#include "engine/functions/kernels/modulus_kernel.h"
#include "engine/functions/kernels/rounded_modulus_kernel.h"
#include "engine/functions/kernels/sin_cos_kernel.h"
#include "engine/functions/kernels/squared_modulus_minus_one.h"
#include "engine/functions/logarithm_parts.h"
#include "engine/functions/rounding_test.h"

namespace quorvane {
namespace {

using kernels::DoubleDouble;

// The proven bounds of complex_sqrt.g on sqrt's parts, relative: the one that is a root, and
// the one that is a quotient.
constexpr double kSqrtRootPartError = 0x1p-98;
constexpr double kSqrtQuotientPartError = 0x1p-97;
// Below this |y| the quotient's products could leave the normal range.
constexpr double kSqrtMinImaginary = 0x1p-800;

using Factor = BoundedValue;

// Every part of the five functions is one product t h of real factors (exp(x + iy) = e^x cos y +
// i e^x sin y, sin(x + iy) = sin x cosh y + i cos x sinh y, ...), its error bounded by
// boundedProduct's. Always inline: the two parts of a function are independent chains, which the
// processor overlaps only when they are not two calls.
[[gnu::always_inline]] inline std::optional<double> part(const Factor& t, const Factor& h) {
  const BoundedValue m = boundedProduct(t, h);
  return correctlyRounded(m.value, m.error);
}

std::optional<ComplexValue> bothParts(std::optional<double> re, std::optional<double> im) {
  if (!re || !im) return std::nullopt;
  return ComplexValue{*re, *im};
}

Factor negated(const Factor& f) {
  return {{-f.value.hi, -f.value.lo}, f.error};
}

// exp(x + iy) = e^x cos y + i e^x sin y.
std::optional<ComplexValue> exp(ComplexValue z) {
  const auto e = kernels::exponential(z.re);
  const auto trig = kernels::sineAndCosine(z.im);
  if (!e || !trig) return std::nullopt;
  const Factor growth = {*e, kernels::errorBound(kernels::kExpRelativeError, *e)};
  return bothParts(part({trig->cos, trig->error}, growth), part({trig->sin, trig->error}, growth));
}

// A real result from a kernel's value within relativeError of it.
std::optional<ComplexValue> realResult(std::optional<DoubleDouble> value, double relativeError) {
  if (!value) return std::nullopt;
  const auto rounded = correctlyRounded(*value, kernels::errorBound(relativeError, *value));
  if (!rounded) return std::nullopt;
  return ComplexValue{*rounded, 0.0};
}

// log(x^2 + y^2)/2 for |z| next to 1: log1p(u)/2 for u = x^2 + y^2 - 1 within u.error of it.
// |log1p(U) - log1p(u)| <= |U - u| / (1 - 2^-7 - |U - u|) for |u| and |U| below 2^-7 + 2^-50,
// which the factor 1 + 2^-6 covers; 1 + 2^-20 covers the bound's own sum. A result between 0
// and 2^-900 (u that small but not 0) is declined: the rounding test needs it normal.
std::optional<Factor> halfLogarithmNearOne(ComplexValue z) {
  const auto u = kernels::squaredModulusMinusOne(z.re, z.im);
  if (!u || (u->value.hi != 0.0 && std::fabs(u->value.hi) < kMinRoundedPart)) return std::nullopt;
  const auto l = kernels::logOnePlus(u->value);
  if (!l) return std::nullopt;
  const double error =
      (kernels::errorBound(kernels::kLogOnePlusRelativeError, *l) + u->error * (1 + 0x1p-6)) *
      (1 + 0x1p-20);
  return Factor{{0.5 * l->hi, 0.5 * l->lo}, 0.5 * error};
}

std::optional<Factor> halfLogarithm(ComplexValue z) {
  const auto l = kernels::logarithmOfSquaredModulus(z.re, z.im);
  if (!l) return halfLogarithmNearOne(z);
  const DoubleDouble half = {0.5 * l->hi, 0.5 * l->lo};  // exact: |l| >= 2^-9
  return Factor{half, kernels::errorBound(kernels::kLogarithmRelativeError, half)};
}

}  // namespace

std::optional<std::pair<Factor, Factor>> logarithmParts(ComplexValue z) {
  const auto half = halfLogarithm(z);
  const auto angle = kernels::arcTangent2(z.im, z.re);
  if (!half || !angle) return std::nullopt;
  return std::pair{*half,
                   Factor{*angle, kernels::errorBound(kernels::kArcTangentRelativeError, *angle)}};
}

namespace {

std::optional<ComplexValue> ln(ComplexValue z) {
  const auto parts = logarithmParts(z);
  if (!parts) return std::nullopt;
  return bothParts(correctlyRounded(parts->first.value, parts->first.error),
                   correctlyRounded(parts->second.value, parts->second.error));
}

// log10 z = ln z / ln 10: each part a product with 1/ln 10, whose proof takes factors above
// 2^-700 (complex_product.g): a smaller part (next to the positive real direction or to the
// unit circle) is declined.
std::optional<ComplexValue> log10(ComplexValue z) {
  constexpr double kMinFactor = 0x1p-700;
  const auto parts = logarithmParts(z);
  if (!parts) return std::nullopt;
  for (const Factor& f : {parts->first, parts->second}) {
    const double size = std::fabs(f.value.hi);
    if (size != 0.0 && size < kMinFactor) return std::nullopt;
  }
  const Factor inverseLn10 = {kernels::kInverseLn10, kernels::kInverseLn10Error};
  return bothParts(part(parts->first, inverseLn10), part(parts->second, inverseLn10));
}

// sqrt(x + iy) = w + i sign(y) v for x >= 0, v + i sign(y) w for x < 0, with
// w = sqrt((|z| + |x|)/2) and v = |y|/(2w): no cancellation anywhere. A zero y is +0 (the cut
// from above, complex_functions.h). Each part correctly rounded from its double-double and its
// relative bound, or nothing.
std::optional<ComplexValue> sqrtFromParts(ComplexValue z, DoubleDouble w, DoubleDouble v,
                                          double rootError, double quotientError) {
  if (z.im != 0.0 && !(v.hi >= kMinRoundedPart)) return std::nullopt;
  const auto root = correctlyRounded(w, kernels::errorBound(rootError, w));
  const auto other = correctlyRounded(v, kernels::errorBound(quotientError, v));
  if (!root || !other) return std::nullopt;
  const double sign = z.im < 0.0 ? -1.0 : 1.0;
  if (z.re >= 0.0) return ComplexValue{*root, sign * *other + 0.0};
  return ComplexValue{*other, sign * *root};
}

// The parts from the modulus, a double-double root and a double-double quotient, each with a
// division of its own: where the shared reciprocal's parts leave the rounding open.
std::optional<ComplexValue> sqrtByQuotients(ComplexValue z) {
  const double y = std::fabs(z.im);
  if (y != 0.0 && y < kSqrtMinImaginary) return std::nullopt;
  const auto m = kernels::modulus(z.re, z.im);
  if (!m) return std::nullopt;
  const DoubleDouble sum = kernels::twoSum(m->hi, std::fabs(z.re));
  const DoubleDouble t = {0.5 * sum.hi, 0.5 * (sum.lo + m->lo)};
  const DoubleDouble w = kernels::squareRoot(t);
  const DoubleDouble v =
      y == 0.0 ? DoubleDouble{0.0, 0.0} : kernels::quotient(y, {2 * w.hi, 2 * w.lo});
  return sqrtFromParts(z, w, v, kSqrtRootPartError, kSqrtQuotientPartError);
}

std::optional<ComplexValue> sqrt(ComplexValue z) {
  if (z.re == 0.0 && z.im == 0.0) return ComplexValue{0.0, 0.0};
  kernels::SquareRootParts parts;
  if (kernels::squareRootParts(z.re, z.im, parts)) {
    const auto value = sqrtFromParts(z, parts.root, parts.quotient, kernels::kSquareRootPartError,
                                     kernels::kSquareRootQuotientPartError);
    if (value) return value;
  }
  return sqrtByQuotients(z);
}

// sin x cosh y + i cos x sinh y
std::optional<ComplexValue> sin(ComplexValue z) {
  const auto f = factors(z.re, z.im);
  if (!f) return std::nullopt;
  return bothParts(part(f->sin, f->cosh), part(f->cos, f->sinh));
}

// cos x cosh y - i sin x sinh y
std::optional<ComplexValue> cos(ComplexValue z) {
  const auto f = factors(z.re, z.im);
  if (!f) return std::nullopt;
  return bothParts(part(f->cos, f->cosh), part(negated(f->sin), f->sinh));
}

// sinh x cos y + i cosh x sin y
std::optional<ComplexValue> sinh(ComplexValue z) {
  const auto f = factors(z.im, z.re);
  if (!f) return std::nullopt;
  return bothParts(part(f->cos, f->sinh), part(f->sin, f->cosh));
}

// cosh x cos y + i sinh x sin y
std::optional<ComplexValue> cosh(ComplexValue z) {
  const auto f = factors(z.im, z.re);
  if (!f) return std::nullopt;
  return bothParts(part(f->cos, f->cosh), part(f->sin, f->sinh));
}

}  // namespace

QuorvaneFastStageAnswer sqrtRow(double re, double im) {
  return answerOf(sqrt({re, im}));
}
QuorvaneFastStageAnswer expRow(double re, double im) {
  return answerOf(exp({re, im}));
}
// Flattened: log |z|^2 and atan2, independent chains, overlap only within one function, and
// their double-doubles with their bounds no longer pass between calls through memory.
[[gnu::flatten]] QuorvaneFastStageAnswer lnRow(double re, double im) {
  return answerOf(ln({re, im}));
}
QuorvaneFastStageAnswer log10Row(double re, double im) {
  return answerOf(log10({re, im}));
}
QuorvaneFastStageAnswer sinRow(double re, double im) {
  return answerOf(sin({re, im}));
}
QuorvaneFastStageAnswer cosRow(double re, double im) {
  return answerOf(cos({re, im}));
}
QuorvaneFastStageAnswer sinhRow(double re, double im) {
  return answerOf(sinh({re, im}));
}
QuorvaneFastStageAnswer coshRow(double re, double im) {
  return answerOf(cosh({re, im}));
}
// Where the residual leaves the rounding open, the double-double modulus and the rounding test.
QuorvaneFastStageAnswer absRow(double re, double im) {
  if (const auto m = kernels::roundedModulus(re, im)) return answerOf(ComplexValue{*m, 0.0});
  return answerOf(realResult(kernels::modulus(re, im), kernels::kModulusRelativeError));
}
// z != 0 with a zero imaginary part +0 (applyFunction)
QuorvaneFastStageAnswer argRow(double re, double im) {
  return answerOf(realResult(kernels::arcTangent2(im, re), kernels::kArcTangentRelativeError));
}

#if !defined(QUORVANE_FMA_VARIANT)
// The one way in, in the portable copy only (the fused copy is reached through its table). The
// rounding mode is the thread's, the same for both copies, so it is checked here, once a call.
QuorvaneFastStageAnswer fastComplexFunctionAnswer(ComplexFunction function, double re, double im) {
  const auto row = static_cast<unsigned>(function);
  if (row >= kQuorvaneFastFunctionRows || !roundsToNearest()) return kDeclinedAnswer;
  return fastStageEntryPoints().complexFunction[row](re, im);
}
#endif

}  // namespace quorvane
