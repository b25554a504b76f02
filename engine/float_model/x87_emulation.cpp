// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/float_model/x87_emulation.h"

#include "engine/errors.h"
#include "engine/float_model/extended_arithmetic.h"

namespace quorvane::x87_emulation {

// Runs every arithmetic step on a FloatStatus of its own and turns the flags it collects into
// exceptions before the result reaches the caller. The arithmetic wrappers go through checked,
// while store and truncateToInt64 fill in the status themselves. If several flags are set, invalid
// wins over divideByZero, and divideByZero over overflow.
void raiseErrorConditions(const FloatStatus& status) {
  if (status.invalid) throw EInvalidOp();
  if (status.divideByZero) throw EZeroDivide();
  if (status.overflow) throw EOverflow();
}

namespace {

template <typename Operation, typename... Operands>
Extended checked(Operation operation, Operands... operands) {
  FloatStatus status;
  const Extended result = operation(operands..., status);
  raiseErrorConditions(status);
  return result;
}

}  // namespace

Extended add(Extended a, Extended b) {
  return checked(extended_arithmetic::add, a, b);
}
Extended subtract(Extended a, Extended b) {
  return checked(extended_arithmetic::subtract, a, b);
}
Extended multiply(Extended a, Extended b) {
  return checked(extended_arithmetic::multiply, a, b);
}
Extended divide(Extended a, Extended b) {
  return checked(extended_arithmetic::divide, a, b);
}
Extended squareRoot(Extended a) {
  return checked(extended_arithmetic::squareRoot, a);
}
Extended arcTangent(Extended a) {
  return checked(extended_arithmetic::arcTangent, a);
}

double store(Extended x) {
  FloatStatus status;
  // Set by hand because roundToDouble reports only overflow and turns an unnormal into a NaN. An
  // actual NaN operand raises nothing here and is returned as a NaN.
  status.invalid = x.isUnnormal();
  const double result = roundToDouble(x, status.overflow);
  raiseErrorConditions(status);
  return result;
}

std::int64_t truncateToInt64(Extended x) {
  bool inRange = true;
  const std::int64_t result = tryTruncateToInt64(x, inRange);
  FloatStatus status;
  // The result is meaningless when out of range, so this must raise before the return.
  status.invalid = !inRange;
  raiseErrorConditions(status);
  return result;
}

}  // namespace quorvane::x87_emulation
