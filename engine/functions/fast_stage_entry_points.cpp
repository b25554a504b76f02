// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_stage_entry_points.h"

#include <cmath>

#if defined(QUORVANE_FMA_VARIANT)
// Only in the fused copy, whose quorvane is quorvane_with_fma: its public functions, each one
// row of the table.
#include "engine/functions/fast_arithmetic.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/fast_power.h"

namespace quorvane {
namespace {

QuorvaneFastStageAnswer answerOf(const std::optional<ComplexValue>& value) {
  if (!value) return {std::nan(""), 0.0};
  return {value->re, value->im};
}

QuorvaneFastStageAnswer complexFunction(int function, double re, double im) {
  return answerOf(fastComplexFunction(static_cast<ComplexFunction>(function), {re, im}));
}

QuorvaneFastStageAnswer operation(int op, double re1, double im1, double re2, double im2) {
  return answerOf(fastOperation(static_cast<ArithmeticOperator>(op), {re1, im1}, {re2, im2}));
}

QuorvaneFastStageAnswer wholePower(double re, double im, int n) {
  return answerOf(fastWholePower({re, im}, n));
}

QuorvaneFastStageAnswer power(double re1, double im1, double re2, double im2) {
  return answerOf(fastPower({re1, im1}, {re2, im2}));
}

}  // namespace
}  // namespace quorvane

extern "C" const QuorvaneFastStageEntryPoints quorvaneFastStageWithFma = {
    &quorvane::complexFunction,
    &quorvane::operation,
    &quorvane::wholePower,
    &quorvane::power,
};
#endif
