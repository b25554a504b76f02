// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast stage on arbitrary arguments: whenever it answers exp, sin, cos, tan, sinh, cosh, tanh,
// sqrt, abs or arg, all parts must be GNU MPC's correctly rounded ones, bit for bit, and ln's,
// log10's and the inverse functions' those of the exact path (MPC's mpc_log misrounds near the
// unit circle; the inverse functions' cuts take the exact path's sides); whenever it
// decides a portrait colour's two numbers, they must be those of the exact abs and arg. The input:
// a byte
// that picks the function and how the rest is read, then two doubles, either as raw bit patterns
// (mostly outside the kernels' domains: the stage must decline) or built from a sign, an exponent
// in -64 .. 10 and 48 bits of significand (mostly inside them).
// The middle stage (Arb's balls) likewise: whenever it answers the function the first byte picks
// among all eighteen, its parts must be the exact path's; and given 16 more bytes, an exponent
// w read the same way, whenever it answers z^w, the exact path's (MPC's mpc_pow, or mpc_pow_si
// for a whole w); and so must the fast stage's z^w.

#include <mpc.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "engine/errors.h"
#include "engine/functions/ball_functions.h"
#include "engine/functions/complex_functions.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/fast_power.h"
#include "engine/functions/mpc_function.h"
#include "engine/functions/phase_coordinates.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_doubles.h"

namespace {

using quorvane::ComplexFunction;
using quorvane::ComplexValue;
using quorvane::fuzz::doubleFrom;
using quorvane::fuzz::require;

constexpr ComplexFunction kFunctions[] = {
    ComplexFunction::Exp,  ComplexFunction::Sin,  ComplexFunction::Cos,  ComplexFunction::Tan,
    ComplexFunction::Sinh, ComplexFunction::Cosh, ComplexFunction::Tanh, ComplexFunction::Sqrt};
using MpcFunction = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);
constexpr MpcFunction kMpcFunctions[] = {mpc_exp,  mpc_sin,  mpc_cos,  mpc_tan,
                                         mpc_sinh, mpc_cosh, mpc_tanh, mpc_sqrt};
constexpr std::size_t kFunctionCount = std::size(kFunctions);

// MPC's value in MPFR's default range: the fast stage answers only far inside the double range.
ComplexValue mpcValue(MpcFunction function, ComplexValue z) {
  mpc_t argument;
  mpc_t result;
  mpc_init2(argument, 53);
  mpc_init2(result, 53);
  mpc_set_d_d(argument, z.re, z.im, MPC_RNDNN);
  function(result, argument, MPC_RNDNN);
  const ComplexValue value = {mpfr_get_d(mpc_realref(result), MPFR_RNDN) + 0.0,
                              mpfr_get_d(mpc_imagref(result), MPFR_RNDN) + 0.0};
  mpc_clear(argument);
  mpc_clear(result);
  return value;
}

// MPC's real-valued abs or arg, likewise.
using MpcRealFunction = int (*)(mpfr_ptr, mpc_srcptr, mpfr_rnd_t);
double mpcRealValue(MpcRealFunction function, ComplexValue z) {
  mpfr_t value;
  mpfr_init2(value, 53);
  mpc_t argument;
  mpc_init2(argument, 53);
  mpc_set_d_d(argument, z.re, z.im, MPC_RNDNN);
  function(value, argument, MPFR_RNDN);
  const double result = mpfr_get_d(value, MPFR_RNDN) + 0.0;
  mpc_clear(argument);
  mpfr_clear(value);
  return result;
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string describe(ComplexValue z, ComplexValue fast, ComplexValue exact) {
  char text[200];
  std::snprintf(text, sizeof text, "z = %a %a: fast %a %a, exact %a %a", z.re, z.im, fast.re,
                fast.im, exact.re, exact.im);
  return text;
}

// The exact path's function(z) (the cut's side and ln's formula of applyFunction) at 53 bits in
// MPFR's default range, where the middle stage's normal parts round as doubles; nothing at a pole.
std::optional<ComplexValue> exactFunction(ComplexFunction function, ComplexValue z) {
  if (function == ComplexFunction::Abs || function == ComplexFunction::Arg) {
    const auto real = function == ComplexFunction::Abs ? mpc_abs : mpc_arg;
    return ComplexValue{mpcRealValue(real, {z.re, z.im == 0 ? 0.0 : z.im}), 0.0};
  }
  mpc_t result;
  mpc_init2(result, 53);
  std::optional<ComplexValue> value;
  try {
    quorvane::mpcFunctionValue(function, z, result);
    value = ComplexValue{mpfr_get_d(mpc_realref(result), MPFR_RNDN) + 0.0,
                         mpfr_get_d(mpc_imagref(result), MPFR_RNDN) + 0.0};
  } catch (const quorvane::EZeroDivide&) {
  }
  mpc_clear(result);
  return value;
}

constexpr int kBallFunctionCount = static_cast<int>(ComplexFunction::Arg) + 1;

// GNU MPC 1.3.1's asin, acos and acosh do not end where x^2 - y^2 = 1 exactly, nor asinh where
// y^2 - x^2 = 1 (their precision grows until memory runs out): no reference there.
bool mpcEnds(ComplexFunction function, ComplexValue z) {
  int sign = 0;
  switch (function) {
    case ComplexFunction::Asin:
    case ComplexFunction::Acos:
    case ComplexFunction::Acosh:
      sign = 1;
      break;
    case ComplexFunction::Asinh:
      sign = -1;
      break;
    default:
      return true;
  }
  // Exact: each square holds 106 bits, their difference at most 4400 for any two doubles.
  mpfr_t x2;
  mpfr_t y2;
  mpfr_inits2(4400, x2, y2, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(x2, z.re, MPFR_RNDN);
  mpfr_set_d(y2, z.im, MPFR_RNDN);
  mpfr_sqr(x2, x2, MPFR_RNDN);
  mpfr_sqr(y2, y2, MPFR_RNDN);
  mpfr_sub(x2, x2, y2, MPFR_RNDN);
  const bool hyperbola = mpfr_cmp_si(x2, sign) == 0;
  mpfr_clears(x2, y2, static_cast<mpfr_ptr>(nullptr));
  return !hyperbola;
}

void checkBallFunction(ComplexFunction function, ComplexValue z) {
  const auto ball = quorvane::ballComplexFunction(function, z);
  if (!ball || !mpcEnds(function, z)) return;
  const auto exact = exactFunction(function, z);
  require(exact && sameBits(ball->re, exact->re) && sameBits(ball->im, exact->im),
          "the middle stage gives the exact path's bits", [&] {
            return describe(z, *ball, exact.value_or(ComplexValue{NAN, NAN}));
          });
}

// z^w as complexPower computes it, for z != 0 with a zero imaginary part +0.
void checkBallPower(ComplexValue z, ComplexValue w) {
  if (z.re == 0 && z.im == 0) return;
  z.im = z.im == 0 ? 0.0 : z.im;  // complexPower's, before the middle stage
  const bool whole = w.im == 0 && std::trunc(w.re) == w.re && std::fabs(w.re) <= 1024;
  const auto ball =
      whole ? quorvane::ballWholePower(z, static_cast<long>(w.re)) : quorvane::ballPower(z, w);
  if (!ball) return;
  const ComplexValue exact =
      whole ? quorvane::exactWholePower(z, static_cast<long>(w.re)) : quorvane::exactPower(z, w);
  require(sameBits(ball->re, exact.re) && sameBits(ball->im, exact.im),
          "the middle stage's power gives MPC's bits", [&] { return describe(z, *ball, exact); });
}

// The fast stage's z^w likewise (it declines every whole exponent).
void checkFastPower(ComplexValue z, ComplexValue w) {
  if (z.re == 0 && z.im == 0) return;
  const auto fast = quorvane::fastPower(z, w);  // with -0 too: the cut from above, as exactPower
  if (!fast) return;
  const ComplexValue exact = quorvane::exactPower(z, w);
  require(sameBits(fast->re, exact.re) && sameBits(fast->im, exact.im),
          "the fast stage's power gives MPC's bits", [&] { return describe(z, *fast, exact); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 17) return 0;
  const std::size_t pick = data[0] % kFunctionCount;
  const bool raw = (data[0] / kFunctionCount) % 2 == 1;
  const ComplexValue z = {doubleFrom(data + 1, raw), doubleFrom(data + 9, raw)};

  if (const auto fast = quorvane::fastComplexFunction(kFunctions[pick], z)) {
    // sqrt's cut from above whatever the sign of a zero imaginary part (complex_functions.h).
    const bool cut = kFunctions[pick] == ComplexFunction::Sqrt && z.im == 0;
    const ComplexValue exact = mpcValue(kMpcFunctions[pick], cut ? ComplexValue{z.re, 0.0} : z);
    require(sameBits(fast->re, exact.re) && sameBits(fast->im, exact.im),
            "the fast stage gives MPC's bits", [&] { return describe(z, *fast, exact); });
  }
  checkBallFunction(static_cast<ComplexFunction>(data[0] % kBallFunctionCount), z);
  if (size >= 33) {
    const ComplexValue w = {doubleFrom(data + 17, raw), doubleFrom(data + 25, raw)};
    checkBallPower(z, w);
    checkFastPower(z, w);
  }
  if (const auto fast = quorvane::fastComplexFunction(ComplexFunction::Abs, z)) {
    const double modulus = mpcRealValue(mpc_abs, z);
    require(sameBits(fast->re, modulus) && sameBits(fast->im, 0.0), "the fast abs gives MPC's bits",
            [&] {
              return describe(z, *fast, {modulus, 0});
            });
  }
  if (const auto fast = quorvane::fastComplexFunction(ComplexFunction::Arg, z)) {
    // arg's cut from above whatever the sign of a zero imaginary part.
    const double angle = mpcRealValue(mpc_arg, {z.re, z.im == 0 ? 0.0 : z.im});
    require(sameBits(fast->re, angle) && sameBits(fast->im, 0.0), "the fast arg gives MPC's bits",
            [&] {
              return describe(z, *fast, {angle, 0});
            });
  }
  // ln and log10, and the inverse functions with their cuts' sides, against the exact path's MPC
  // evaluation (poles throw there, and the fast stage declines them).
  for (const ComplexFunction exactPath :
       {ComplexFunction::Ln, ComplexFunction::Log10, ComplexFunction::Asin, ComplexFunction::Acos,
        ComplexFunction::Atan, ComplexFunction::Asinh, ComplexFunction::Acosh,
        ComplexFunction::Atanh}) {
    const auto fast = quorvane::fastComplexFunction(exactPath, z);
    if (!fast || !mpcEnds(exactPath, z)) continue;
    const auto exact = exactFunction(exactPath, z);
    require(exact && sameBits(fast->re, exact->re) && sameBits(fast->im, exact->im),
            "the fast ln, log10 and inverse functions give the exact path's bits", [&] {
              return describe(z, *fast, exact.value_or(ComplexValue{NAN, NAN}));
            });
  }
  if (const auto fast = quorvane::fastPhaseCoordinates(z)) {
    const quorvane::PhaseCoordinates exact = quorvane::exactPhaseCoordinates(z);
    require(*fast == exact, "the fast colour numbers are the exact ones", [&] {
      return describe(z,
                      {static_cast<double>(fast->log2Modulus), static_cast<double>(fast->sixths)},
                      {static_cast<double>(exact.log2Modulus), static_cast<double>(exact.sixths)});
    });
  }
  return 0;
}
