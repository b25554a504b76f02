// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/ball_functions.h"

#include <acb.h>

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace quorvane {
namespace {

// Enough for 53 correct bits after the few bits that Arb's error propagation costs in ordinary
// arguments, so that the rounding test below passes for nearly all of them.
constexpr slong kBallBits = 128;
// A second try, where a part came out too wide: at most this many bits (Arb's cost grows with
// them), and aiming at this many bits of relative accuracy, 53 and a margin.
constexpr slong kMostBallBits = 1024;
constexpr slong kWantedAccuracy = 80;
// Beyond this, the argument of a trigonometric or exponential function needs as many extra bits
// for its reduction as its exponent says. The other functions take any finite argument: a
// logarithm or a square root costs the same at 2^1000 as at 2.
constexpr double kLargestPeriodicPart = 0x1p64;
// From the smallest normal double on, rounding to 53 bits with an unbounded exponent is the
// double's rounding, as long as it stays below 2^1024 (IEEE 754 overflows exactly where that
// rounding reaches 2^1024).
constexpr slong kSmallestNormalExponent = -1022;
constexpr slong kOverflowExponent = 1024;

// One thread's Arb variables, reused by each call (allocating them costs more than setting them)
// and freed at the thread's end with FLINT's thread-local caches (of pi, of log 2, of the
// exponential's tables), which would otherwise outlive a portrait's worker threads.
class BallWorkspace {
 public:
  BallWorkspace() {
    acb_init(z);
    acb_init(w);
    acb_init(result);
    arb_init(scratch);
    arf_init(lower);
    arf_init(upper);
  }
  ~BallWorkspace() {
    acb_clear(z);
    acb_clear(w);
    acb_clear(result);
    arb_clear(scratch);
    arf_clear(lower);
    arf_clear(upper);
    flint_cleanup();
  }
  BallWorkspace(const BallWorkspace&) = delete;
  BallWorkspace& operator=(const BallWorkspace&) = delete;

  acb_t z;
  acb_t w;
  acb_t result;
  arb_t scratch;
  arf_t lower;
  arf_t upper;
};

BallWorkspace& workspace() {
  thread_local BallWorkspace balls;
  return balls;
}

bool isFinite(ComplexValue z) {
  return std::isfinite(z.re) && std::isfinite(z.im);
}

// An argument for exp, for trigonometric and hyperbolic functions, and an exponent.
bool withinPeriodicReach(ComplexValue z) {
  return std::fabs(z.re) <= kLargestPeriodicPart && std::fabs(z.im) <= kLargestPeriodicPart;
}

bool withinReach(ComplexFunction function, ComplexValue z) {
  switch (function) {
    case ComplexFunction::Exp:
    case ComplexFunction::Sin:
    case ComplexFunction::Cos:
    case ComplexFunction::Tan:
    case ComplexFunction::Sinh:
    case ComplexFunction::Cosh:
    case ComplexFunction::Tanh:
      return withinPeriodicReach(z);
    default:
      return isFinite(z);
  }
}

bool onNegativeRealAxis(ComplexValue z) {
  return z.im == 0.0 && z.re < 0.0;
}

// The cuts of complex_functions.h's table whose side this stage does not build in: Arb's
// functions take a point there to whichever side their formula gives, so it is left to MPC.
bool onCutLeftToMpc(ComplexFunction function, ComplexValue z) {
  switch (function) {
    case ComplexFunction::Asin:
    case ComplexFunction::Acos:
    case ComplexFunction::Atanh:
      return z.im == 0.0 && std::fabs(z.re) > 1.0;
    case ComplexFunction::Acosh:
      return z.im == 0.0 && z.re < 1.0;
    case ComplexFunction::Atan:
    case ComplexFunction::Asinh:
      return z.re == 0.0 && std::fabs(z.im) > 1.0;
    default:
      return false;
  }
}

// The double that every point of `part` rounds to, when they all round to one normal double (or
// the part is exactly 0, which gives +0). Rounding to nearest is monotonic, so it suffices that
// a lower and an upper bound of the ball round alike.
std::optional<double> roundedPart(const arb_t part, BallWorkspace& balls) {
  if (arb_is_zero(part)) return 0.0;
  if (!arb_is_finite(part)) return std::nullopt;
  arb_get_lbound_arf(balls.lower, part, kMostBallBits);
  arb_get_ubound_arf(balls.upper, part, kMostBallBits);
  if (arf_sgn(balls.lower) != arf_sgn(balls.upper)) return std::nullopt;
  for (const arf_struct* bound : {balls.lower, balls.upper}) {
    if (arf_cmpabs_2exp_si(bound, kSmallestNormalExponent) < 0) return std::nullopt;
  }
  arf_set_round(balls.lower, balls.lower, 53, ARF_RND_NEAR);  // ties to even
  arf_set_round(balls.upper, balls.upper, 53, ARF_RND_NEAR);
  if (!arf_equal(balls.lower, balls.upper)) return std::nullopt;
  if (arf_cmpabs_2exp_si(balls.lower, kOverflowExponent) >= 0) return std::nullopt;
  return arf_get_d(balls.lower, ARF_RND_NEAR);  // exact: 53 bits in the normal range
}

std::optional<ComplexValue> roundedResult(BallWorkspace& balls) {
  const auto re = roundedPart(acb_realref(balls.result), balls);
  if (!re) return std::nullopt;
  const auto im = roundedPart(acb_imagref(balls.result), balls);
  if (!im) return std::nullopt;
  return ComplexValue{*re, *im};
}

// The precision of a second try after the first one's `result` did not round: enough for the
// relative accuracy that its widest part lacked (a part that is small beside the values it was
// computed from -- ln next to the unit circle, atan's imaginary part far along the real axis --
// carries Arb's error of the large ones), or twice the bits where the parts were accurate and lay
// next to a rounding boundary. None where a part's ball holds 0 (it may be an exact 0, which no
// precision decides) or is not finite, and none beyond kMostBallBits.
std::optional<slong> retryPrecision(const acb_t result, slong precision) {
  slong accuracy = ARF_PREC_EXACT;
  for (const arb_struct* part : {acb_realref(result), acb_imagref(result)}) {
    if (arb_is_zero(part)) continue;
    if (!arb_is_finite(part) || arb_contains_zero(part)) return std::nullopt;
    accuracy = std::min(accuracy, arb_rel_accuracy_bits(part));
  }
  const slong next =
      accuracy >= kWantedAccuracy ? 2 * precision : precision + kWantedAccuracy - accuracy;
  if (next > kMostBallBits) return std::nullopt;
  return next;
}

// `evaluate(precision)` leaves its value in balls.result: tried at kBallBits, then once more where
// retryPrecision says.
template <typename Evaluate>
std::optional<ComplexValue> evaluatedAndRounded(BallWorkspace& balls, Evaluate evaluate) {
  evaluate(kBallBits);
  if (const auto value = roundedResult(balls)) return value;
  const auto precision = retryPrecision(balls.result, kBallBits);
  if (!precision) return std::nullopt;
  evaluate(*precision);
  return roundedResult(balls);
}

// ln z for z on the negative real axis, from above: log|x| + i pi.
void logarithmFromAbove(acb_t result, ComplexValue z, slong precision) {
  arb_set_d(acb_realref(result), -z.re);
  arb_log(acb_realref(result), acb_realref(result), precision);
  arb_const_pi(acb_imagref(result), precision);
}

// ln z with the table's side of the cut: Re ln z = log1p(x^2 + y^2 - 1) / 2 with the sum formed
// exactly (as the exact path does), so that next to the unit circle, where it is tiny, the real
// part keeps its relative accuracy; Im ln z = arg z.
void principalLogarithm(BallWorkspace& balls, ComplexValue z, slong precision) {
  if (onNegativeRealAxis(z)) {
    logarithmFromAbove(balls.result, z, precision);
    return;
  }
  arb_ptr re = acb_realref(balls.result);
  arb_mul(re, acb_realref(balls.z), acb_realref(balls.z), ARF_PREC_EXACT);
  arb_mul(balls.scratch, acb_imagref(balls.z), acb_imagref(balls.z), ARF_PREC_EXACT);
  arb_add(re, re, balls.scratch, ARF_PREC_EXACT);
  arb_sub_ui(re, re, 1, ARF_PREC_EXACT);
  arb_log1p(re, re, precision);
  arb_mul_2exp_si(re, re, -1);
  acb_arg(acb_imagref(balls.result), balls.z, precision);
}

using BallFunction = void (*)(acb_t, const acb_t, slong);

BallFunction analyticFunction(ComplexFunction function) {
  switch (function) {
    case ComplexFunction::Exp:
      return acb_exp;
    case ComplexFunction::Sin:
      return acb_sin;
    case ComplexFunction::Cos:
      return acb_cos;
    case ComplexFunction::Tan:
      return acb_tan;
    case ComplexFunction::Sinh:
      return acb_sinh;
    case ComplexFunction::Cosh:
      return acb_cosh;
    case ComplexFunction::Tanh:
      return acb_tanh;
    case ComplexFunction::Asin:
      return acb_asin;
    case ComplexFunction::Acos:
      return acb_acos;
    case ComplexFunction::Atan:
      return acb_atan;
    case ComplexFunction::Asinh:
      return acb_asinh;
    case ComplexFunction::Acosh:
      return acb_acosh;
    case ComplexFunction::Atanh:
      return acb_atanh;
    default:
      return nullptr;
  }
}

// sqrt, ln, log10, abs and arg: built here from Arb's functions, with the table's side of their
// cut.
bool isBuiltHere(ComplexFunction function) {
  switch (function) {
    case ComplexFunction::Sqrt:
    case ComplexFunction::Ln:
    case ComplexFunction::Log10:
    case ComplexFunction::Abs:
    case ComplexFunction::Arg:
      return true;
    default:
      return false;
  }
}

// function(z) into balls.result.
void evaluate(ComplexFunction function, ComplexValue z, BallWorkspace& balls, slong precision) {
  acb_ptr result = balls.result;
  switch (function) {
    case ComplexFunction::Sqrt:  // the cut from above: sqrt(x) = i sqrt|x| for x < 0
      if (onNegativeRealAxis(z)) {
        arb_zero(acb_realref(result));
        arb_set_d(acb_imagref(result), -z.re);
        arb_sqrt(acb_imagref(result), acb_imagref(result), precision);
      } else {
        acb_sqrt(result, balls.z, precision);
      }
      return;
    case ComplexFunction::Ln:
      principalLogarithm(balls, z, precision);
      return;
    case ComplexFunction::Log10:
      principalLogarithm(balls, z, precision);
      arb_log_ui(balls.scratch, 10, precision);
      acb_div_arb(result, result, balls.scratch, precision);
      return;
    case ComplexFunction::Abs:
      acb_abs(acb_realref(result), balls.z, precision);
      arb_zero(acb_imagref(result));
      return;
    case ComplexFunction::Arg:  // z != 0; on the negative real axis pi (the cut from above)
      if (onNegativeRealAxis(z)) {
        arb_const_pi(acb_realref(result), precision);
      } else {
        acb_arg(acb_realref(result), balls.z, precision);
      }
      arb_zero(acb_imagref(result));
      return;
    default:
      analyticFunction(function)(result, balls.z, precision);
      return;
  }
}

// Arb's results are rigorous whatever the rounding mode; the rounding test above is not, since it
// compares doubles produced by conversions that follow the mode.
bool roundsToNearest() {
  return std::fegetround() == FE_TONEAREST;
}

}  // namespace

std::optional<ComplexValue> ballComplexFunction(ComplexFunction function, ComplexValue z) {
  if (analyticFunction(function) == nullptr && !isBuiltHere(function)) return std::nullopt;
  if (!withinReach(function, z) || onCutLeftToMpc(function, z) || !roundsToNearest()) {
    return std::nullopt;
  }
  BallWorkspace& balls = workspace();
  acb_set_d_d(balls.z, z.re, z.im);
  return evaluatedAndRounded(balls,
                             [&](slong precision) { evaluate(function, z, balls, precision); });
}

std::optional<ComplexValue> ballWholePower(ComplexValue z, long n) {
  if (!isFinite(z) || !roundsToNearest()) return std::nullopt;
  BallWorkspace& balls = workspace();
  acb_set_d_d(balls.z, z.re, z.im);
  return evaluatedAndRounded(
      balls, [&](slong precision) { acb_pow_si(balls.result, balls.z, n, precision); });
}

std::optional<ComplexValue> ballPower(ComplexValue z, ComplexValue w) {
  if (!isFinite(z) || !withinPeriodicReach(w) || !roundsToNearest()) return std::nullopt;
  BallWorkspace& balls = workspace();
  acb_set_d_d(balls.z, z.re, z.im);
  acb_set_d_d(balls.w, w.re, w.im);
  return evaluatedAndRounded(balls, [&](slong precision) {
    if (onNegativeRealAxis(z)) {  // exp(w ln z) with ln z from above
      logarithmFromAbove(balls.result, z, precision);
      acb_mul(balls.result, balls.result, balls.w, precision);
      acb_exp(balls.result, balls.result, precision);
    } else {
      acb_pow(balls.result, balls.z, balls.w, precision);
    }
  });
}

}  // namespace quorvane
