// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of an expression while it is evaluated, with what the language remembers of how a
// value was made, so that a function gets its exact argument rather than a rounded one:
//
//   - a degree value, made by "°" when angles are in radians, holds its number of degrees. It
//     stays one through a minus sign, "+" and "-" with another degree value, and "*" or "/" by a
//     plain value: sin(30°+15°) is the exact sin 45°. Anywhere else it becomes its value in
//     radians, rounded once (30° alone is 0.523598775598299).
//   - e, the constant: e^w is exp(w), correctly rounded.
//   - a unit phasor, cis θ or e^(θi) for a real θ, keeps θ: a real r times it is r∠θ, each part
//     rounded once, so that an exponential answer such as 5e^(0.927295218001612i) reads back as
//     the value it shows.

#include <span>

#include "engine/complex/complex_value.h"
#include "engine/expression/expression_parser.h"
#include "engine/functions/angle_functions.h"
#include "engine/functions/complex_functions.h"

namespace quorvane {

struct ExpressionValue {
  enum class Kind : unsigned char { Plain, Degrees, Euler, UnitPhasor };
  ComplexValue value;  // a degree value's degrees; a unit phasor's value, rounded
  Kind kind = Kind::Plain;
  double angle = 0.0;  // of a unit phasor, in angleUnit
  AngleUnit angleUnit = AngleUnit::Radians;
};

// The value as a pair of doubles: a degree value's in radians.
ComplexValue plainValue(const ExpressionValue& v);

// What "°" makes of a value: in degrees, the value itself.
ExpressionValue inDegrees(const ExpressionValue& v, AngleUnit unit);
ExpressionValue negated(const ExpressionValue& v);
// Add, Subtract, Multiply, Divide, Power or Angle, angles in `unit`. The four operators are
// correctly rounded (roundedOperation, complex_functions.h).
ExpressionValue combined(const ExpressionValue& a, const ExpressionValue& b,
                         ExpressionStep::Kind kind, AngleUnit unit);
// Whether combined(a, b, kind, unit) is plainly one operation on the two values: both plain, and
// kind one of the four operators or Power. Then combinedPlainly gives its value, with no
// ExpressionValue passing through memory (on a portrait's hot path).
// Inline: a portrait asks for every operator of every pixel.
inline bool combinesPlainly(const ExpressionValue& a, const ExpressionValue& b,
                            ExpressionStep::Kind kind) {
  using Step = ExpressionStep::Kind;
  const bool operation = kind == Step::Add || kind == Step::Subtract || kind == Step::Multiply ||
                         kind == Step::Divide || kind == Step::Power;
  return operation && a.kind == ExpressionValue::Kind::Plain &&
         b.kind == ExpressionValue::Kind::Plain;
}

// combinedPlainly(a, b, kind) written into a, part by part at each operation's call: a result
// pair merged from the operations' calls went through memory in halves and was loaded whole, a
// stall on every operation of a portrait's pixel (the store is not forwarded).
inline void combinePlainlyInto(ComplexValue& a, ComplexValue b, ExpressionStep::Kind kind) {
  using Step = ExpressionStep::Kind;
  const auto store = [&a](ComplexValue z) {
    a.re = z.re;
    a.im = z.im;
  };
  switch (kind) {
    case Step::Add:
      return store(roundedOperation(ArithmeticOperator::Add, a, b));
    case Step::Subtract:
      return store(roundedOperation(ArithmeticOperator::Subtract, a, b));
    case Step::Multiply:
      return store(roundedOperation(ArithmeticOperator::Multiply, a, b));
    case Step::Divide:
      return store(roundedOperation(ArithmeticOperator::Divide, a, b));
    default:  // Power
      return store(complexPower(a, b));
  }
}

inline ComplexValue combinedPlainly(ComplexValue a, ComplexValue b, ExpressionStep::Kind kind) {
  combinePlainlyInto(a, b, kind);
  return a;
}

// What is wrong with the arguments of a function beyond their count (atan2 of a complex
// argument, root of a degree that is no whole number other than 0), or nullptr.
const char* argumentProblem(ComplexFunction function, std::span<const ExpressionValue> arguments);
// The function at arguments free of such problems, angles in `unit`.
ExpressionValue called(ComplexFunction function, std::span<const ExpressionValue> arguments,
                       AngleUnit unit);
// How many arguments the function takes.
int argumentCount(ComplexFunction function);

}  // namespace quorvane
