// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_inverse_sines.h"

#include <cmath>

#include "engine/functions/complex_parts.h"
#include "engine/functions/floating_point_checks.h"
#include "engine/functions/inverse_function_parts.h"
#include "engine/functions/kernels/double_double.h"

namespace quorvane {
namespace {

using kernels::DoubleDouble;

// In the form of Hull, Fairgrieve and Tang (Implementing the complex arcsine and arccosine
// functions using exception handling, ACM TOMS 23, 1997): for x, y >= 0, with R = |z + 1|,
// S = |z - 1| and A = (R + S)/2 >= 1,
//   asin z = atan2(x, sqrt(A^2 - x^2)) + i log(A + sqrt(A^2 - 1)),
//   acos z = atan2(sqrt(A^2 - x^2), x) - i log(A + sqrt(A^2 - 1)),
// and A^2 - x^2 = (A + x)(A - x), A^2 - 1 = (A - 1)(A + 1), where A - x and A - 1 are written as
// sums of nonnegative terms with R - (1 + x) = y^2 / (R + 1 + x) and, as x <= 1 or not,
// S - (1 - x) = y^2 / (S + 1 - x) or S - (x - 1) = y^2 / (S + x - 1):
//   2 (A - x) = y^2 / (R + 1 + x) + (S + 1 - x)          or ... + y^2 / (S + x - 1),
//   2 (A - 1) = y^2 / (R + 1 + x) + y^2 / (S + 1 - x)    or ... + (S + x - 1).
// Nothing cancels (inverse_identities.g checks the identities). Both parts are even in x and y but
// for their signs, and acos z's real part takes x's sign through atan2; asinh and acosh follow from
// them. On the real axis (y = 0) A is max(1, x) exactly and the square roots' arguments exact
// products.

BoundedValue sum(const BoundedValue& a, const BoundedValue& b) {
  return boundedSumOfNonnegatives(a, b);
}

BoundedValue exactSum(double a, double b) {
  return exactValue(kernels::twoSum(a, b));
}

// sqrt(A^2 - x^2) and log(A + sqrt(A^2 - 1)) for x, y >= 0.
struct InverseSineParts {
  BoundedValue root;
  BoundedValue logarithm;
};

struct Shifted {
  BoundedValue a;          // A
  BoundedValue aMinusX;    // A - x
  BoundedValue aMinusOne;  // A - 1
};

std::optional<Shifted> shifted(double x, double y) {
  if (y == 0.0) {
    if (x <= 1.0) return Shifted{exactValue({1.0, 0.0}), exactSum(1.0, -x), exactValue({0, 0})};
    return Shifted{exactValue({x, 0.0}), exactValue({0, 0}), exactSum(x, -1.0)};
  }
  const BoundedValue ySquared = boundedProduct(exactValue({y, 0.0}), exactValue({y, 0.0}));
  const auto modulus = [&](double shiftedX) {
    const BoundedValue s = exactSum(x, shiftedX);
    return boundedSquareRoot(sum(boundedProduct(s, s), ySquared));
  };
  const auto r = modulus(1.0);
  const auto s = modulus(-1.0);
  if (!r || !s) return std::nullopt;
  const auto first = boundedQuotientAbove(ySquared, sum(*r, exactSum(1.0, x)));
  if (!first) return std::nullopt;
  const BoundedValue sPlusGap = sum(*s, exactSum(x <= 1.0 ? 1.0 : x, x <= 1.0 ? -x : -1.0));
  const auto second = boundedQuotientAbove(ySquared, sPlusGap);
  if (!second) return std::nullopt;
  const BoundedValue a = scaled(sum(*r, *s), 0.5);
  if (x <= 1.0)
    return Shifted{a, scaled(sum(*first, sPlusGap), 0.5), scaled(sum(*first, *second), 0.5)};
  return Shifted{a, scaled(sum(*first, *second), 0.5), scaled(sum(*first, sPlusGap), 0.5)};
}

std::optional<InverseSineParts> inverseSineParts(double x, double y) {
  const auto p = shifted(x, y);
  if (!p) return std::nullopt;
  const auto root = boundedSquareRoot(boundedProduct(sum(p->a, exactValue({x, 0.0})), p->aMinusX));
  if (!root) return std::nullopt;
  if (p->aMinusOne.value.hi == 0.0 && p->aMinusOne.error == 0.0) {
    return InverseSineParts{*root, exactValue({0.0, 0.0})};  // log 1
  }
  const auto growth =
      boundedSquareRoot(boundedProduct(p->aMinusOne, sum(p->a, exactValue({1.0, 0.0}))));
  if (!growth) return std::nullopt;
  const auto logarithm = boundedLogOnePlus(sum(p->aMinusOne, *growth));
  if (!logarithm) return std::nullopt;
  return InverseSineParts{*root, *logarithm};
}

struct Parts {
  double angle;      // atan2(x, root) for asin, atan2(root, x) for acos and acosh
  double logarithm;  // log(A + sqrt(A^2 - 1))
};

// The rounded angle and logarithm for |x|, |y|; the angle of acos and acosh for the signed x.
std::optional<Parts> parts(ComplexValue z, bool sine) {
  if (!inInverseFunctionDomain(z)) return std::nullopt;
  const double x = std::fabs(z.re);
  const auto p = inverseSineParts(x, std::fabs(z.im));
  if (!p) return std::nullopt;
  const auto angle = sine ? boundedArgument(exactValue({x, 0.0}), p->root)
                          : boundedArgument(p->root, exactValue({z.re, 0.0}));
  if (!angle) return std::nullopt;
  const auto a = roundedPart(*angle);
  if (!a) return std::nullopt;
  const auto l = roundedPart(p->logarithm);
  if (!l) return std::nullopt;
  return Parts{*a, *l};
}

// The sign of Im asin z: y's, and for a zero y the cut's side of complex_functions.h, from below
// right of 1 and from above left of -1 (between them the part is 0 either way).
bool negativeImaginary(ComplexValue z) {
  return z.im < 0.0 || (z.im == 0.0 && z.re > 0.0);
}

// Adding +0 turns a -0 into +0: a zero part is +0.
double withSign(double magnitude, bool negative) {
  return (negative ? -magnitude : magnitude) + 0.0;
}

}  // namespace

std::optional<ComplexValue> fastInverseSine(ComplexValue z) {
  if (const auto nearZero = nearZeroValue(z)) return nearZero;
  const auto p = parts(z, true);
  if (!p) return std::nullopt;
  return ComplexValue{withSign(p->angle, z.re < 0.0), withSign(p->logarithm, negativeImaginary(z))};
}

std::optional<ComplexValue> fastInverseCosine(ComplexValue z) {
  const auto p = parts(z, false);
  if (!p) return std::nullopt;
  return ComplexValue{p->angle, withSign(p->logarithm, !negativeImaginary(z))};
}

// asinh z = -i asin(iz), iz = -y + ix; the cuts' sides agree: above i (iz left of -1) from the
// right, which is asin's from above, and below -i (iz right of 1) from the left, asin's from
// below.
std::optional<ComplexValue> fastInverseHyperbolicSine(ComplexValue z) {
  const auto w = fastInverseSine({-z.im, z.re});
  if (!w) return std::nullopt;
  return ComplexValue{w->im, -w->re + 0.0};
}

// acosh z = log(A + sqrt(A^2 - 1)) + i sign(y) atan2(sqrt(A^2 - x^2), x), a zero y from above
// (the cut left of 1).
std::optional<ComplexValue> fastInverseHyperbolicCosine(ComplexValue z) {
  const auto p = parts(z, false);
  if (!p) return std::nullopt;
  return ComplexValue{p->logarithm, withSign(p->angle, z.im < 0.0)};
}

}  // namespace quorvane
