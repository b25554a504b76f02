// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast stage of + - * / and of whole powers on arbitrary operands: whenever it answers, both
// parts must be GNU MPC's correctly rounded ones (mpc_add, mpc_sub, mpc_mul, mpc_div, mpc_pow_si at
// 53 bits, each part then rounded onto the double's grid), bit for bit, and never where MPC's part
// lies beyond the double range. The input: a byte that picks the operation or the power and how
// the rest is read, four doubles (z1, z2; a power takes z1), either as raw bit patterns
// (anywhere, subnormals and non-numbers too) or built from a sign, an exponent in -64 .. 10 and
// 48 bits of significand (mostly inside the stage's domain), and a byte for the power's exponent,
// -66 .. 66.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/errors.h"
#include "engine/functions/fast_arithmetic.h"
#include "engine/functions/mpc_function.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_doubles.h"

namespace {

using quorvane::ArithmeticOperator;
using quorvane::ComplexValue;
using quorvane::fuzz::doubleFrom;
using quorvane::fuzz::require;

// The exact path's value (MPC's, each part rounded onto the double's grid), or nothing beyond the
// double range.
std::optional<ComplexValue> exactValue(int pick, int n, ComplexValue z1, ComplexValue z2) {
  try {
    return pick < 4 ? quorvane::exactOperation(static_cast<ArithmeticOperator>(pick), z1, z2)
                    : quorvane::exactWholePower(z1, n);
  } catch (const quorvane::EOverflow&) {
    return std::nullopt;
  }
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string describe(int pick, int n, ComplexValue z1, ComplexValue z2, ComplexValue fast,
                     std::optional<ComplexValue> exact) {
  char text[300];
  std::snprintf(text, sizeof text, "op %d (n %d), z1 = %a %a, z2 = %a %a: fast %a %a, exact %s",
                pick, n, z1.re, z1.im, z2.re, z2.im, fast.re, fast.im,
                exact ? (std::to_string(exact->re) + " " + std::to_string(exact->im)).c_str()
                      : "beyond the range");
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 34) return 0;
  const int pick = data[0] % 5;  // 0 .. 3 the operators, 4 the power
  const bool raw = (data[0] / 5) % 2 == 1;
  const int n = static_cast<std::int8_t>(data[33]) % 67;
  const ComplexValue z1 = {doubleFrom(data + 1, raw), doubleFrom(data + 9, raw)};
  const ComplexValue z2 = {doubleFrom(data + 17, raw), doubleFrom(data + 25, raw)};
  const bool zeroDivisor = pick == 3 ? z2.re == 0.0 && z2.im == 0.0 : false;
  const bool zeroBase = pick == 4 && ((z1.re == 0.0 && z1.im == 0.0) || n == 0);
  if (zeroDivisor || zeroBase) return 0;  // the exact path's cases, never the fast stage's
  const auto fast = pick < 4
                        ? quorvane::fastOperation(static_cast<ArithmeticOperator>(pick), z1, z2)
                        : quorvane::fastWholePower(z1, n);
  if (!fast) return 0;
  const auto exact = exactValue(pick, n, z1, z2);
  require(exact && sameBits(fast->re, exact->re) && sameBits(fast->im, exact->im),
          "the fast arithmetic gives MPC's bits",
          [&] { return describe(pick, n, z1, z2, *fast, exact); });
  return 0;
}
