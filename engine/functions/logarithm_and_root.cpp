// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/logarithm_and_root.h"

#include <cmath>

#include "engine/functions/enclosure.h"
#include "engine/functions/mpc_function.h"

namespace quorvane {
namespace {

bool isZero(ComplexValue z) {
  return z.re == 0.0 && z.im == 0.0;
}

bool isOne(ComplexValue z) {
  return z.re == 1.0 && z.im == 0.0;
}

ComplexEnclosure pointEnclosure(ComplexValue z, mpfr_prec_t precision) {
  return {Enclosure(z.re, precision), Enclosure(z.im, precision)};
}

ComplexEnclosure logarithmEnclosure(ComplexValue z, mpfr_prec_t precision) {
  MpcValue value(precision);
  const int ternary = mpcFunctionValue(ComplexFunction::Ln, z, value.get());
  return {fromRounded(mpc_realref(value.get()), MPC_INEX_RE(ternary)),
          fromRounded(mpc_imagref(value.get()), MPC_INEX_IM(ternary))};
}

// |z|^(1/n) (cos(pi q) + i sin(pi q)) with q = arg(z) / (pi n), which lies in [-1/2, 1/2] for
// |n| >= 2; arg(z) / pi is MPFR's atan2u in half turns, exact on the axes and the diagonals, so
// that root(-4, 2) has the real part 0 exactly.
ComplexEnclosure rootEnclosure(ComplexValue z, double n, mpfr_prec_t precision) {
  const Enclosure x(z.re, precision);
  const Enclosure y(z.im == 0.0 ? 0.0 : z.im, precision);  // the cut, from above
  const Enclosure degree(n, precision);
  const Enclosure modulus = powerOf(square(x) + square(y), Enclosure(0.5, precision) / degree);
  const Enclosure q = atan2uAtPoint(y, x, 2) / degree;
  return {modulus * cospiOf(q), modulus * sinpiOf(q)};
}

}  // namespace

ComplexValue logarithmToBase(ComplexValue z, ComplexValue base) {
  if (isOne(base)) {
    if (isOne(z)) throw EInvalidOp();
    throw EZeroDivide();
  }
  return computeOnce([&](mpfr_prec_t precision) {
    return divided(logarithmEnclosure(z, precision), logarithmEnclosure(base, precision));
  });
}

bool isRootDegree(ComplexValue n) {
  return n.im == 0.0 && n.re != 0.0 && std::trunc(n.re) == n.re;
}

ComplexValue principalRoot(ComplexValue z, double n) {
  if (isZero(z)) {
    if (n > 0) return {};
    throw EZeroDivide();
  }
  if (n == 1.0) return {z.re == 0.0 ? 0.0 : z.re, z.im == 0.0 ? 0.0 : z.im};
  return computeOnce([&](mpfr_prec_t precision) -> std::optional<ComplexEnclosure> {
    if (n == -1.0)
      return divided(pointEnclosure({1.0, 0.0}, precision), pointEnclosure(z, precision));
    return rootEnclosure(z, n, precision);
  });
}

}  // namespace quorvane
