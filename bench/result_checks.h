// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before anything is timed, the engine's answers on the bench inputs are compared with answers
// found without it, so that a benchmark that computes garbage fast fails loudly:
//   numberToText    against the C library's "%.15g" (the same layout rules, an exponent written
//                   differently); they may differ only by one unit in the 15th digit, and only
//                   where the exact digits 16 to 20 lie within 0.2 percent of a half unit, where
//                   the engine's two-stage rounding in extended precision can go the other way;
//   numberFromText  with its store into a double, against the reference evaluation, bit for bit;
//   the division    from texts, against the reference evaluation: the same error class, or the
//                   same stored results bit for bit and texts that pass the check above.

#include <string>
#include <vector>

#include "bench/bench_inputs.h"

namespace quorvane::bench {

// One line per disagreement; empty when the engine agrees everywhere.
std::vector<std::string> checkResults(const InputSet& inputs);

}  // namespace quorvane::bench
