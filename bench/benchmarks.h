// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers, for one input set, the five benchmarks whose times the README compares:
//   numberToText       a double printed by the engine (15 digits, its own layout)
//   snprintf_15g       the same double printed by the C library with "%.15g"
//   numberFromText     a "%.17g" text read by the engine and stored into a double
//   strtod             the same text read by the C library
//   ComplexDivideText  the whole division button: four texts read and stored, the quotient
//                      computed and both parts printed (only operands that raise no error)
// Each is named "<benchmark>/<input set>" and times one call per iteration, cycling through the
// set. The set must outlive the benchmark run.

#include "bench/bench_inputs.h"

namespace quorvane::bench {

void registerBenchmarks(const InputSet& inputs);

}  // namespace quorvane::bench
