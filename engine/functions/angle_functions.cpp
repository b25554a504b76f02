// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/angle_functions.h"

#include <cmath>

#include "engine/functions/enclosure.h"
#include "engine/functions/mpc_function.h"

namespace quorvane {
namespace {

// Computes complex sine, cosine, tangent, their inverses, the argument and r * e^(i theta) for
// angles in degrees, the last two in radians as well, and converts between the units. The public
// functions settle special inputs first, then give computeOnce a lambda that builds an enclosure
// of the result at the precision it is passed. Forward functions combine the pieces from
// angleParts; inverse ones work in degrees directly where they can and otherwise scale a radian
// result.
constexpr unsigned long kDegreesInTurn = 360;
// Beyond this many degrees from the real axis, tan z is ±i (pi 23000 / 180 > 400).
constexpr double kFlatDegrees = 23000;

struct AngleParts {
  Enclosure cosA;
  Enclosure sinA;
  Enclosure b;  // the imaginary part in radians
};

Enclosure radiansPerDegree(mpfr_prec_t precision) {
  return piEnclosure(precision) / Enclosure(180.0, precision);
}

Enclosure degreesPerRadian(mpfr_prec_t precision) {
  return Enclosure(180.0, precision) / piEnclosure(precision);
}

AngleParts angleParts(ComplexValue theta, AngleUnit unit, mpfr_prec_t precision) {
  const Enclosure a(theta.re, precision);
  const Enclosure y(theta.im, precision);
  // With 360 units to a turn, MPFR reduces the angle without pi, so cos 90 is exactly 0 and sin 30
  // exactly 0.5. Only the imaginary part needs the factor pi/180, since sinh, cosh and exp take
  // radians.
  if (unit == AngleUnit::Degrees) {
    return {atPoint(mpfr_cosu, a, kDegreesInTurn), atPoint(mpfr_sinu, a, kDegreesInTurn),
            y * radiansPerDegree(precision)};
  }
  return {atPoint(mpfr_cos, a), atPoint(mpfr_sin, a), Enclosure(theta.im, precision)};
}

std::optional<ComplexEnclosure> trigEnclosure(ComplexFunction function, ComplexValue z,
                                              mpfr_prec_t precision) {
  const AngleParts angle = angleParts(z, AngleUnit::Degrees, precision);
  const Enclosure sinhB = increasing(mpfr_sinh, angle.b);
  const Enclosure coshB = coshOf(angle.b);
  switch (function) {
    case ComplexFunction::Sin:
      return ComplexEnclosure{angle.sinA * coshB, angle.cosA * sinhB};
    case ComplexFunction::Cos:
      return ComplexEnclosure{angle.cosA * coshB, -(angle.sinA * sinhB)};
    default: {
      // tan(a + bi) = (sin a cos a + i sinh b cosh b) / (cos^2 a + sinh^2 b). The denominator
      // vanishes only at a real pole such as 90, where both terms are exactly zero.
      if (angle.cosA.isZero() && sinhB.isZero()) throw EZeroDivide();
      const Enclosure denominator = square(angle.cosA) + square(sinhB);
      // Not a pole, but the enclosure is too wide to divide by, so there is no answer at this
      // precision.
      if (denominator.containsZero()) return std::nullopt;
      return ComplexEnclosure{angle.sinA * angle.cosA / denominator, sinhB * coshB / denominator};
    }
  }
}

// The ternary value tells which way the radian result was rounded, so the enclosure can cover the
// exact value before it is scaled.
Enclosure inverseInDegreesPart(mpfr_srcptr radians, int ternary) {
  return fromRounded(radians, ternary) * degreesPerRadian(mpfr_get_prec(radians));
}

std::optional<ComplexEnclosure> inverseEnclosure(ComplexFunction function, ComplexValue z,
                                                 mpfr_prec_t precision) {
  const Enclosure x(z.re, precision);
  if (function == ComplexFunction::Arg) {
    // The cut from above: arg(-1) is 180.
    return ComplexEnclosure{
        atan2uAtPoint(Enclosure(z.im == 0.0 ? 0.0 : z.im, precision), x, kDegreesInTurn),
        Enclosure(0.0, precision)};
  }
  // These inputs have real results, and the degree functions hit exact ones: asin 0.5 is 30, not
  // an interval around it. A real input such as asin 2 has a complex result and goes through MPC
  // below.
  if (z.im == 0.0 && (function == ComplexFunction::Atan || std::abs(z.re) <= 1.0)) {
    const UnitFunction real = function == ComplexFunction::Asin   ? mpfr_asinu
                              : function == ComplexFunction::Acos ? mpfr_acosu
                                                                  : mpfr_atanu;
    return ComplexEnclosure{atPoint(real, x, kDegreesInTurn), Enclosure(0.0, precision)};
  }
  MpcValue radians(precision);
  const int ternary = mpcFunctionValue(function, z, radians.get());
  return ComplexEnclosure{inverseInDegreesPart(mpc_realref(radians.get()), MPC_INEX_RE(ternary)),
                          inverseInDegreesPart(mpc_imagref(radians.get()), MPC_INEX_IM(ternary))};
}

ComplexValue scaled(ComplexValue z, Enclosure (*factor)(mpfr_prec_t)) {
  return computeOnce([&](mpfr_prec_t precision) -> std::optional<ComplexEnclosure> {
    const Enclosure f = factor(precision);
    return ComplexEnclosure{Enclosure(z.re, precision) * f, Enclosure(z.im, precision) * f};
  });
}

}  // namespace

ComplexValue trigInDegrees(ComplexFunction function, ComplexValue z) {
  // Here 1 - |tanh b| is about 2e^-802 and the real part is below 1e-347, under the smallest
  // double, so the result rounds to exactly 0 ± i.
  if (function == ComplexFunction::Tan && std::abs(z.im) >= kFlatDegrees) {
    return {0.0, std::copysign(1.0, z.im)};
  }
  return computeOnce([&](mpfr_prec_t precision) { return trigEnclosure(function, z, precision); });
}

ComplexValue phasor(ComplexValue r, ComplexValue theta, AngleUnit unit) {
  return computeOnce([&](mpfr_prec_t precision) -> std::optional<ComplexEnclosure> {
    const AngleParts angle = angleParts(theta, unit, precision);
    // e^(i(a + bi)) = e^-b (cos a + i sin a), hence the minus sign. For r = 2 and theta = 90
    // degrees this gives 2i.
    const Enclosure scale = increasing(mpfr_exp, -angle.b);
    const ComplexEnclosure cis{scale * angle.cosA, scale * angle.sinA};
    return ComplexEnclosure{Enclosure(r.re, precision), Enclosure(r.im, precision)} * cis;
  });
}

ComplexValue inverseInDegrees(ComplexFunction function, ComplexValue z) {
  // Settled before atan2, which tells signed zeros apart and would give 180 for a real part of -0.
  if (function == ComplexFunction::Arg && z.re == 0.0 && z.im == 0.0) return {};
  return computeOnce(
      [&](mpfr_prec_t precision) { return inverseEnclosure(function, z, precision); });
}

double argumentInUnit(ComplexValue z, AngleUnit unit) {
  if (unit == AngleUnit::Degrees) return inverseInDegrees(ComplexFunction::Arg, z).re;
  return applyFunction(ComplexFunction::Arg, z).re;
}

ComplexValue degreesFromRadians(ComplexValue z) {
  return scaled(z, degreesPerRadian);
}

ComplexValue radiansFromDegrees(ComplexValue z) {
  return scaled(z, radiansPerDegree);
}

}  // namespace quorvane
