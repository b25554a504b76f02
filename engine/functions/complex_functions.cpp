// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/complex_functions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/errors.h"
#include "engine/functions/ball_functions.h"
#include "engine/functions/fast_arithmetic.h"
#include "engine/functions/fast_complex_functions.h"
#include "engine/functions/fast_power.h"
#include "engine/functions/mpc_function.h"
#include "engine/functions/mpfr_values.h"

namespace quorvane {
namespace {

using MpcFunction = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);
using MpcOperation = int (*)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t);
using MpcRealFunction = int (*)(mpfr_ptr, mpc_srcptr, mpfr_rnd_t);

// GNU MPC 1.3.1's mpc_log misrounds the real part by one unit in the last place at some points
// near the unit circle (about one in a thousand there, e.g. -2.33307913782842e-06 -
// 0.9999999999999865i), so ln is built from MPFR's own correctly rounded functions, in
// mpc_log's form: Re ln z = log1p(x^2 + y^2 - 1) / 2, the sum formed exactly, and
// Im ln z = atan2(y, x).
int naturalLogarithm(mpc_ptr result, mpc_srcptr z, mpc_rnd_t rounding) {
  mpfr_srcptr x = mpc_realref(z);
  mpfr_srcptr y = mpc_imagref(z);
  // Each square is exact in twice its operand's bits, and their sum with -1 is exact in the bits
  // from above the largest term's leading bit down to the smallest term's last bit.
  MpfrValue xSquared(2 * mpfr_get_prec(x));
  MpfrValue ySquared(2 * mpfr_get_prec(y));
  mpfr_sqr(xSquared.get(), x, MPFR_RNDN);
  mpfr_sqr(ySquared.get(), y, MPFR_RNDN);
  mpfr_exp_t top = 1;
  mpfr_exp_t bottom = 0;
  for (MpfrValue* square : {&xSquared, &ySquared}) {
    if (mpfr_zero_p(square->get())) continue;
    top = std::max(top, mpfr_get_exp(square->get()));
    bottom = std::min(bottom, mpfr_get_exp(square->get()) - mpfr_get_prec(square->get()));
  }
  MpfrValue sum(top + 1 - bottom);
  mpfr_add(sum.get(), xSquared.get(), ySquared.get(), MPFR_RNDN);
  mpfr_sub_ui(sum.get(), sum.get(), 1, MPFR_RNDN);
  mpfr_ptr re = mpc_realref(result);
  const int reTernary = mpfr_log1p(re, sum.get(), MPC_RND_RE(rounding));
  mpfr_div_2ui(re, re, 1, MPC_RND_RE(rounding));  // exact in the wide range
  const int imTernary = mpfr_atan2(mpc_imagref(result), y, x, MPC_RND_IM(rounding));
  return MPC_INEX(reTernary, imTernary);
}

MpcFunction mpcFunction(ComplexFunction function) {
  switch (function) {
    case ComplexFunction::Sqrt:
      return mpc_sqrt;
    case ComplexFunction::Exp:
      return mpc_exp;
    case ComplexFunction::Ln:
      return naturalLogarithm;
    case ComplexFunction::Log10:
      return mpc_log10;
    case ComplexFunction::Sin:
      return mpc_sin;
    case ComplexFunction::Cos:
      return mpc_cos;
    case ComplexFunction::Tan:
      return mpc_tan;
    case ComplexFunction::Sinh:
      return mpc_sinh;
    case ComplexFunction::Cosh:
      return mpc_cosh;
    case ComplexFunction::Tanh:
      return mpc_tanh;
    case ComplexFunction::Asin:
      return mpc_asin;
    case ComplexFunction::Acos:
      return mpc_acos;
    case ComplexFunction::Atan:
      return mpc_atan;
    case ComplexFunction::Asinh:
      return mpc_asinh;
    case ComplexFunction::Acosh:
      return mpc_acosh;
    default:
      return mpc_atanh;
  }
}

ComplexValue rounded(MpcValue& result, int ternary, const WideRange& range) {
  const double re = range.toDouble(mpc_realref(result.get()), MPC_INEX_RE(ternary));
  const double im = range.toDouble(mpc_imagref(result.get()), MPC_INEX_IM(ternary));
  return {re, im};
}

ComplexValue computed(MpcFunction function, ComplexValue z) {
  const WideRange range;
  MpcValue argument(z);
  MpcValue result;
  const int ternary = function(result.get(), argument.get(), MPC_RNDNN);
  return rounded(result, ternary, range);
}

double computedReal(MpcRealFunction function, ComplexValue z) {
  const WideRange range;
  MpcValue argument(z);
  MpfrValue result;
  const int ternary = function(result.get(), argument.get(), MPFR_RNDN);
  return range.toDouble(result.get(), ternary);
}

bool isZero(ComplexValue z) {
  return z.re == 0.0 && z.im == 0.0;
}

// MPC follows C99's Annex G: on a cut, the sign of the zero part picks the side. The language
// has no signed zeros to speak of (-4 has the imaginary part -0, and sqrt(-4) is still 2i), so
// the zero part is replaced by the one that picks the side of the table in the header.
ComplexValue onTheCutsSide(ComplexFunction function, ComplexValue z) {
  switch (function) {
    case ComplexFunction::Sqrt:
    case ComplexFunction::Ln:
    case ComplexFunction::Log10:
    case ComplexFunction::Acosh:
      if (z.im == 0.0) z.im = 0.0;
      break;
    case ComplexFunction::Asin:
    case ComplexFunction::Acos:
    case ComplexFunction::Atanh:
      if (z.im == 0.0) z.im = z.re > 0.0 ? -0.0 : 0.0;
      break;
    case ComplexFunction::Atan:
    case ComplexFunction::Asinh:
      if (z.re == 0.0) z.re = z.im > 0.0 ? 0.0 : -0.0;
      break;
    default:
      break;
  }
  return z;
}

bool isPole(ComplexFunction function, ComplexValue z) {
  switch (function) {
    case ComplexFunction::Ln:
    case ComplexFunction::Log10:
      return isZero(z);
    case ComplexFunction::Atanh:
      return z.im == 0.0 && (z.re == 1.0 || z.re == -1.0);
    case ComplexFunction::Atan:
      return z.re == 0.0 && (z.im == 1.0 || z.im == -1.0);
    default:
      return false;
  }
}

// Beyond this distance from the real axis tan is i (and beyond it from the imaginary axis tanh
// is 1) to far better than half a unit in the last place, while the other part is below 2e^-800,
// far below half the smallest subnormal: the rounded value is exact. MPC would compute that tiny
// part to 53 correct bits however far it lies below the double range, at a precision of about
// three bits per unit of distance: hours for a distance of 10^8.
constexpr double kFlatDistance = 400;

// tan or tanh where it is flat, or nothing.
std::optional<ComplexValue> flatValue(ComplexFunction function, ComplexValue z) {
  if (function == ComplexFunction::Tan && std::abs(z.im) >= kFlatDistance) {
    return ComplexValue{0.0, std::copysign(1.0, z.im)};
  }
  if (function == ComplexFunction::Tanh && std::abs(z.re) >= kFlatDistance) {
    return ComplexValue{std::copysign(1.0, z.re), 0.0};
  }
  return std::nullopt;
}

// GNU MPC rounds each part of these correctly, and the parts of any of them at two doubles stay
// far inside the wide range, so each part is rounded once.
MpcOperation mpcOperation(ArithmeticOperator op) {
  switch (op) {
    case ArithmeticOperator::Add:
      return mpc_add;
    case ArithmeticOperator::Subtract:
      return mpc_sub;
    case ArithmeticOperator::Multiply:
      return mpc_mul;
    default:
      return mpc_div;
  }
}

// Small enough that no power of a double leaves MPFR's wide exponent range.
constexpr double kMaxWholeExponent = 1024;

bool isSmallWholeNumber(ComplexValue w) {
  return w.im == 0.0 && std::trunc(w.re) == w.re && std::abs(w.re) <= kMaxWholeExponent;
}

double positiveZero(double x) {
  return x == 0.0 ? 0.0 : x;
}

}  // namespace

int mpcFunctionValue(ComplexFunction function, ComplexValue z, mpc_ptr result) {
  if (isPole(function, z)) throw EZeroDivide();
  MpcValue argument(onTheCutsSide(function, z));
  return mpcFunction(function)(result, argument.get(), MPC_RNDNN);
}

ComplexValue applyFunction(ComplexFunction function, ComplexValue z) {
  ComplexValue fast;
  switch (function) {
    case ComplexFunction::Abs:
      if (answeredFast(function, z, fast)) return fast;
      if (const auto middle = ballComplexFunction(function, z)) return *middle;
      return {computedReal(mpc_abs, z), 0.0};
    case ComplexFunction::Arg:
      if (isZero(z)) return {};
      if (z.im == 0.0) z.im = 0.0;  // the cut, from above: arg(-1) is pi
      if (answeredFast(function, z, fast)) return fast;
      if (const auto middle = ballComplexFunction(function, z)) return *middle;
      return {computedReal(mpc_arg, z), 0.0};
    case ComplexFunction::Conj:
      return {positiveZero(z.re), positiveZero(-z.im)};
    case ComplexFunction::Re:
      return {positiveZero(z.re), 0.0};
    case ComplexFunction::Im:
      return {positiveZero(z.im), 0.0};
    default:
      break;
  }
  if (isPole(function, z)) throw EZeroDivide();
  if (const auto flat = flatValue(function, z)) return *flat;
  if (answeredFast(function, z, fast)) return fast;
  if (const auto middle = ballComplexFunction(function, z)) return *middle;
  return computed(mpcFunction(function), onTheCutsSide(function, z));
}

ComplexValue complexPower(ComplexValue z, ComplexValue w) {
  if (isZero(z)) {
    if (isZero(w)) return {1.0, 0.0};
    if (w.re > 0.0) return {};
    throw EZeroDivide();
  }
  if (z.im == 0.0) z.im = 0.0;  // the base's cut, from above
  if (isSmallWholeNumber(w)) {
    const int n = static_cast<int>(w.re);
    ComplexValue fast;
    if (wholePowerAnsweredFast(z, n, fast)) return fast;
    if (const auto middle = ballWholePower(z, n)) return *middle;
    return exactWholePower(z, n);
  }
  if (const auto fast = fastPower(z, w)) return *fast;
  if (const auto middle = ballPower(z, w)) return *middle;
  return exactPower(z, w);
}

ComplexValue exactPower(ComplexValue z, ComplexValue w) {
  if (z.im == 0.0) z.im = 0.0;  // the base's cut, from above
  const WideRange range;
  MpcValue base(z);
  MpcValue exponent(w);
  MpcValue result;
  const int ternary = mpc_pow(result.get(), base.get(), exponent.get(), MPC_RNDNN);
  return rounded(result, ternary, range);
}

// mpc_pow_si is many times faster than mpc_pow (a portrait of z^2 spent most of its time there).
// Both round correctly, so the value is the same.
ComplexValue exactWholePower(ComplexValue z, long n) {
  const WideRange range;
  MpcValue base(z);
  MpcValue result;
  const int ternary = mpc_pow_si(result.get(), base.get(), n, MPC_RNDNN);
  return rounded(result, ternary, range);
}

ComplexValue roundedOperation(ArithmeticOperator op, ComplexValue z1, ComplexValue z2) {
  if (op == ArithmeticOperator::Divide && isZero(z2)) {
    if (isZero(z1)) throw EInvalidOp();
    throw EZeroDivide();
  }
  ComplexValue fast;
  if (operationAnsweredFast(op, z1, z2, fast)) return fast;
  return exactOperation(op, z1, z2);
}

ComplexValue exactOperation(ArithmeticOperator op, ComplexValue z1, ComplexValue z2) {
  const WideRange range;
  MpcValue left(z1);
  MpcValue right(z2);
  MpcValue result;
  const int ternary = mpcOperation(op)(result.get(), left.get(), right.get(), MPC_RNDNN);
  return rounded(result, ternary, range);
}

}  // namespace quorvane
