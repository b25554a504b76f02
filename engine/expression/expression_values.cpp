// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/expression/expression_values.h"

#include "engine/functions/logarithm_and_root.h"

namespace quorvane {
namespace {

using Kind = ExpressionValue::Kind;
using Step = ExpressionStep::Kind;

// Carries out the operators and function calls of an expression on values tagged with how they
// were made. combined() and called() look at the tags first, to work from an exact degree count or
// phasor angle, and otherwise fall back on plainValue(), which turns any value into an ordinary
// pair. Results lose their tag unless a rule here keeps it. argumentProblem() has to accept the
// arguments before called() runs, because called() does not check them again.
ExpressionValue plain(ComplexValue z) {
  return {z};
}

// z counts degrees, so it must go through plainValue() before it is used as radians.
ExpressionValue degrees(ComplexValue z) {
  return {z, Kind::Degrees};
}

// Negative zero also counts as real here, which matters because negated() turns an imaginary 0
// into -0.
bool isRealPlain(const ExpressionValue& v) {
  return v.kind == Kind::Plain && v.value.im == 0.0;
}

// An angle argument: its value and the unit it is in.
struct Angle {
  ComplexValue value;
  AngleUnit unit;
};

// The value's own tag wins over the caller's unit: with radians set, 30° gives 30 in degrees, with
// no rounding to radians, while a plain 30 gives 30 radians.
Angle angleOf(const ExpressionValue& v, AngleUnit unit) {
  if (v.kind == Kind::Degrees) return {v.value, AngleUnit::Degrees};
  return {plainValue(v), unit};
}

ExpressionValue unitPhasor(Angle theta) {
  ExpressionValue value = plain(phasor({1.0, 0.0}, theta.value, theta.unit));
  // The angle field is one double, so a complex angle cannot be kept and its result stays plain.
  if (theta.value.im != 0.0) return value;
  value.kind = Kind::UnitPhasor;
  value.angle = theta.value.re;
  value.angleUnit = theta.unit;
  return value;
}

ExpressionValue power(const ExpressionValue& base, const ExpressionValue& exponent) {
  const ComplexValue w = plainValue(exponent);
  if (base.kind != Kind::Euler) return plain(complexPower(plainValue(base), w));
  // e^(0.5i) has w = (0, 0.5) and becomes the phasor of angle 0.5. The unit is radians whatever
  // the setting, since the exponent is a pure number.
  if (w.re == 0.0) return unitPhasor({{w.im, 0.0}, AngleUnit::Radians});
  return plain(applyFunction(ComplexFunction::Exp, w));
}

ExpressionValue product(const ExpressionValue& a, const ExpressionValue& b) {
  // 30° * 2 stays 60 degrees. Two degree values match neither this test nor the next, so they are
  // multiplied in radians.
  if (a.kind == Kind::Degrees && b.kind == Kind::Plain) {
    return degrees(roundedOperation(ArithmeticOperator::Multiply, a.value, b.value));
  }
  if (a.kind == Kind::Plain && b.kind == Kind::Degrees) {
    return degrees(roundedOperation(ArithmeticOperator::Multiply, a.value, b.value));
  }
  // Built from the stored angle, not from the phasor's already rounded value, which would round
  // twice. The product is plain, so a further factor multiplies the rounded pair.
  if (isRealPlain(a) && b.kind == Kind::UnitPhasor) {
    return plain(phasor(a.value, {b.angle, 0.0}, b.angleUnit));
  }
  if (a.kind == Kind::UnitPhasor && isRealPlain(b)) {
    return plain(phasor(b.value, {a.angle, 0.0}, a.angleUnit));
  }
  return plain(roundedOperation(ArithmeticOperator::Multiply, plainValue(a), plainValue(b)));
}

// Both operands must be degree values: 30° + 15° is 45 degrees, but in 30° + 1 the 30° is first
// turned into radians.
ExpressionValue sum(const ExpressionValue& a, const ExpressionValue& b, ArithmeticOperator op) {
  if (a.kind == Kind::Degrees && b.kind == Kind::Degrees) {
    return degrees(roundedOperation(op, a.value, b.value));
  }
  return plain(roundedOperation(op, plainValue(a), plainValue(b)));
}

bool isAngleFunction(ComplexFunction function) {
  return function == ComplexFunction::Sin || function == ComplexFunction::Cos ||
         function == ComplexFunction::Tan;
}

// Arg is here because its result is an angle too. Atan2 is not: called() handles its unit
// separately.
bool isInverseAngleFunction(ComplexFunction function) {
  return function == ComplexFunction::Asin || function == ComplexFunction::Acos ||
         function == ComplexFunction::Atan || function == ComplexFunction::Arg;
}

}  // namespace

ComplexValue plainValue(const ExpressionValue& v) {
  return v.kind == Kind::Degrees ? radiansFromDegrees(v.value) : v.value;
}

ExpressionValue inDegrees(const ExpressionValue& v, AngleUnit unit) {
  // With degrees set, 30° is just a plain 30, so the tag is only needed when angles are in
  // radians.
  if (unit == AngleUnit::Degrees) return plain(plainValue(v));
  return degrees(plainValue(v));
}

// Only the degree tag survives. A negated phasor becomes plain, because its stored angle would no
// longer match its value.
ExpressionValue negated(const ExpressionValue& v) {
  const ComplexValue z = v.kind == Kind::Degrees ? v.value : plainValue(v);
  return {{-z.re, -z.im}, v.kind == Kind::Degrees ? Kind::Degrees : Kind::Plain};
}

ExpressionValue combined(const ExpressionValue& a, const ExpressionValue& b, Step kind,
                         AngleUnit unit) {
  // Past this line, an operator or Power has at least one tagged operand.
  if (combinesPlainly(a, b, kind)) return plain(combinedPlainly(a.value, b.value, kind));
  switch (kind) {
    case Step::Add:
      return sum(a, b, ArithmeticOperator::Add);
    case Step::Subtract:
      return sum(a, b, ArithmeticOperator::Subtract);
    case Step::Multiply:
      return product(a, b);
    case Step::Divide:
      // 90° / 2 stays 45 degrees. With a degree value as divisor, both sides are taken in radians.
      if (a.kind == Kind::Degrees && b.kind == Kind::Plain) {
        return degrees(roundedOperation(ArithmeticOperator::Divide, a.value, b.value));
      }
      return plain(roundedOperation(ArithmeticOperator::Divide, plainValue(a), plainValue(b)));
    case Step::Power:
      return power(a, b);
    default: {  // Angle
      const Angle theta = angleOf(b, unit);
      return plain(phasor(plainValue(a), theta.value, theta.unit));
    }
  }
}

// argumentProblem() and called() index the arguments without checking the span's size, so a
// function that reads arguments[1] must be listed here.
int argumentCount(ComplexFunction function) {
  switch (function) {
    case ComplexFunction::Atan2:
    case ComplexFunction::LogBase:
    case ComplexFunction::Root:
    case ComplexFunction::Polar:
      return 2;
    default:
      return 1;
  }
}

// The texts are string literals, so the caller may keep the pointer and must not free it.
const char* argumentProblem(ComplexFunction function, std::span<const ExpressionValue> arguments) {
  if (function == ComplexFunction::Atan2 &&
      (plainValue(arguments[0]).im != 0.0 || plainValue(arguments[1]).im != 0.0)) {
    return "takes real arguments, y and x; found a complex one";
  }
  if (function == ComplexFunction::Root && !isRootDegree(plainValue(arguments[1]))) {
    return "takes a whole number other than 0 as its second argument";
  }
  return nullptr;
}

ExpressionValue called(ComplexFunction function, std::span<const ExpressionValue> arguments,
                       AngleUnit unit) {
  const ExpressionValue& first = arguments[0];
  if (isAngleFunction(function)) {
    const Angle theta = angleOf(first, unit);
    // Reached for a degree value even when the setting is radians, so sin(30°) works from exactly
    // 30.
    if (theta.unit == AngleUnit::Degrees) return plain(trigInDegrees(function, theta.value));
    return plain(applyFunction(function, theta.value));
  }
  // With radians set, these functions fall through to the default case below.
  if (isInverseAngleFunction(function) && unit == AngleUnit::Degrees) {
    return plain(inverseInDegrees(function, plainValue(first)));
  }
  switch (function) {
    case ComplexFunction::Cis:
      return unitPhasor(angleOf(first, unit));
    case ComplexFunction::Polar: {
      const Angle theta = angleOf(arguments[1], unit);
      return plain(phasor(plainValue(first), theta.value, theta.unit));
    }
    case ComplexFunction::Atan2: {
      // The arguments come as y, x, but the point is x + yi: atan2(1, 0) gives (0, 1), which is 90
      // in degrees.
      const ComplexValue point{plainValue(arguments[1]).re, plainValue(first).re};
      return plain({argumentInUnit(point, unit), 0.0});
    }
    case ComplexFunction::LogBase:
      return plain(logarithmToBase(plainValue(first), plainValue(arguments[1])));
    case ComplexFunction::Root:
      // Only the real part of the degree is passed on, which relies on argumentProblem() having
      // accepted it.
      return plain(principalRoot(plainValue(first), plainValue(arguments[1]).re));
    case ComplexFunction::Deg:
      // The result is a plain number, not a degree value, so a later sin() reads it in the current
      // unit.
      return plain(degreesFromRadians(plainValue(first)));
    case ComplexFunction::Rad:
      return plain(radiansFromDegrees(plainValue(first)));
    default:
      return plain(applyFunction(function, plainValue(first)));
  }
}

}  // namespace quorvane
