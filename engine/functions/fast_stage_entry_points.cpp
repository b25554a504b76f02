// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_stage_entry_points.h"

#include <optional>

#include "engine/functions/complex_functions.h"
#include "engine/functions/fast_arithmetic.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/fast_inverse_functions.h"
#include "engine/functions/fast_inverse_sines.h"
#include "engine/functions/fast_power.h"
#include "engine/functions/fast_tangents.h"
#include "engine/functions/floating_point_checks.h"

// This copy's table: quorvaneFastStagePortable, or in the fused copy (whose quorvane is
// quorvane_with_fma) quorvaneFastStageWithFma.
#if defined(QUORVANE_FMA_VARIANT)
#define QUORVANE_THIS_COPYS_ENTRY_POINTS quorvaneFastStageWithFma
#else
#define QUORVANE_THIS_COPYS_ENTRY_POINTS quorvaneFastStagePortable
#endif

namespace quorvane {
namespace {

using FunctionRow = QuorvaneFastStageAnswer (*)(double re, double im);

// The row of a function composed in another file.
template <std::optional<ComplexValue> (*compute)(ComplexValue)>
QuorvaneFastStageAnswer row(double re, double im) {
  // An empty optional becomes kDeclinedAnswer, whose NaN real part tells the caller there is no
  // answer. The function is a template argument, so each one gets its own plain function whose
  // address fits FunctionRow.
  return answerOf(compute({re, im}));
}

// Functions that already have the table's signature are returned directly; those that take and
// return ComplexValue go through row. Being constexpr, the choice is made while the table is
// built, not on each call.
constexpr FunctionRow rowOf(ComplexFunction function) {
  switch (function) {
    case ComplexFunction::Sqrt:
      return &sqrtRow;
    case ComplexFunction::Exp:
      return &expRow;
    case ComplexFunction::Ln:
      return &lnRow;
    case ComplexFunction::Log10:
      return &log10Row;
    case ComplexFunction::Sin:
      return &sinRow;
    case ComplexFunction::Cos:
      return &cosRow;
    case ComplexFunction::Tan:
      return &row<&fastTangent>;
    case ComplexFunction::Sinh:
      return &sinhRow;
    case ComplexFunction::Cosh:
      return &coshRow;
    case ComplexFunction::Tanh:
      return &row<&fastHyperbolicTangent>;
    case ComplexFunction::Asin:
      return &row<&fastInverseSine>;
    case ComplexFunction::Acos:
      return &row<&fastInverseCosine>;
    case ComplexFunction::Atan:
      return &row<&fastInverseTangent>;
    case ComplexFunction::Asinh:
      return &row<&fastInverseHyperbolicSine>;
    case ComplexFunction::Acosh:
      return &row<&fastInverseHyperbolicCosine>;
    case ComplexFunction::Atanh:
      return &row<&fastInverseHyperbolicTangent>;
    case ComplexFunction::Abs:
      return &absRow;
    case ComplexFunction::Arg:
      return &argRow;
    // Each function from Sqrt to Arg needs a case above, since a null returned for one of them
    // would go into the table as its entry.
    default:
      return nullptr;
  }
}

// Arg has to be the last row: its value is 17, so 17 + 1 = 18. An enumerator inserted before it
// would give 19 and stop the build until the row count follows.
static_assert(static_cast<int>(ComplexFunction::Arg) + 1 == kQuorvaneFastFunctionRows);

constexpr QuorvaneFastStageEntryPoints entryPointsOfThisCopy() {
  QuorvaneFastStageEntryPoints table{};
  // The index is the enumerator's own value, so complexFunction[17] holds the row of Arg.
  for (int function = 0; function < kQuorvaneFastFunctionRows; ++function) {
    table.complexFunction[function] = rowOf(static_cast<ComplexFunction>(function));
  }
  table.operation = &operationRow;
  table.wholePower = &wholePowerRow;
  table.power = &powerRow;
  table.arithmeticBehaves = &arithmeticBehaves;
  return table;
}

}  // namespace
}  // namespace quorvane

// constinit has the table filled at compile time, so calls made during other static initialization
// already find its pointers set.
extern "C" constinit const QuorvaneFastStageEntryPoints QUORVANE_THIS_COPYS_ENTRY_POINTS =
    quorvane::entryPointsOfThisCopy();
