// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/reference_evaluation.h"

#include <mpfr.h>

#include <cmath>
#include <string>

namespace quorvane::bench {
namespace {

// The significand width of the x87 extended format. MPFR's exponent range is far wider than a
// double's, so overflow is noticed only in store.
constexpr mpfr_prec_t kExtendedPrecision = 64;
constexpr mpfr_rnd_t kNearest = MPFR_RNDN;

// The reference keeps its own MPFR value rather than the engine's (engine/functions/mpfr_double.h),
// so that a fault there cannot hide in the figures it checks.
class Real {
 public:
  Real() { mpfr_init2(value_, kExtendedPrecision); }
  explicit Real(double value) : Real() { mpfr_set_d(value_, value, kNearest); }  // exact
  ~Real() { mpfr_clear(value_); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;

  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// Rounds up to twice: the power itself, which is exact only up to 10^27, then the product or
// quotient. Negative exponents divide, because 10^-k has no exact binary form.
void multiplyByPowerOfTen(Real& x, unsigned long exponent, bool divide) {
  Real power;
  mpfr_ui_pow_ui(power.get(), 10, exponent, kNearest);
  if (divide) {
    mpfr_div(x.get(), x.get(), power.get(), kNearest);
  } else {
    mpfr_mul(x.get(), x.get(), power.get(), kNearest);
  }
}

// x * 10^k by the factors 10^(k mod 32), 10^(32 ((k div 32) mod 16)), 10^(512 (k div 512)).
void scaleByPowerOfTen(Real& x, long k) {
  const bool divide = k < 0;
  const unsigned long magnitude = static_cast<unsigned long>(divide ? -k : k);
  // The order of the factors affects the rounding. For k = -345, x is divided by 10^25 and then by
  // 10^320; the third factor is 1 and is skipped.
  if (magnitude % 32 != 0) multiplyByPowerOfTen(x, magnitude % 32, divide);
  if (magnitude / 32 % 16 != 0) multiplyByPowerOfTen(x, 32 * (magnitude / 32 % 16), divide);
  if (magnitude / 512 != 0) multiplyByPowerOfTen(x, 512 * (magnitude / 512), divide);
}

// The store into a double; an infinity means the magnitude was beyond the double range.
double store(Real& x, std::string& error) {
  // A second rounding, from 64 bits to the double's 53. A magnitude too small for a double becomes
  // zero or subnormal without an error.
  const double stored = mpfr_get_d(x.get(), kNearest);
  // Only the first error is kept, here and in storedQuotient.
  if (std::isinf(stored) && error.empty()) error = "EOverflow";
  return stored;
}

// Its own digit test rather than engine/number_text/character_class.h: this reference reads the
// texts independently of the engine it measures against.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// a * b + c * d (or - c * d), each product and the sum rounded on its own.
void productSum(Real& result, double a, double b, double c, double d, bool subtract) {
  Real left(a), right(c);
  // The temporary Real lives until the end of the full expression, so its pointer stays valid
  // during the call.
  mpfr_mul(left.get(), left.get(), Real(b).get(), kNearest);
  mpfr_mul(right.get(), right.get(), Real(d).get(), kNearest);
  if (subtract) {
    mpfr_sub(result.get(), left.get(), right.get(), kNearest);
  } else {
    mpfr_add(result.get(), left.get(), right.get(), kNearest);
  }
}

double storedQuotient(double numerator, double denominator, std::string& error) {
  // The denominator may be zero through underflow: 1 / 1e-200 squares the divisor to 1e-400, which
  // is stored as 0, and gives EZeroDivide.
  if (denominator == 0) {
    if (error.empty()) error = numerator == 0 ? "EInvalidOp" : "EZeroDivide";
    return 0.0;
  }
  Real quotient(numerator);
  mpfr_div(quotient.get(), quotient.get(), Real(denominator).get(), kNearest);
  return store(quotient, error);
}

}  // namespace

// Reads the form that "%.17g" prints and does not validate it. The digits are gathered as an
// integer and the point is settled by the exponent: "-12.5e3" gives 125 with one fraction digit,
// is scaled by 10^(3-1) to 12500 and then negated.
ReferenceOutcome referenceReadOperand(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  Real accumulator;
  // Needed because a new Real is NaN. Starting from +0 also lets "-0" end as negative zero.
  mpfr_set_zero(accumulator.get(), 1);
  long fractionDigits = 0;
  bool inFraction = false;
  for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      inFraction = true;
      continue;
    }
    // Exact for up to 19 digits, as 10^19 is below 2^64; longer inputs round at each step.
    mpfr_mul_ui(accumulator.get(), accumulator.get(), 10, kNearest);
    mpfr_add_ui(accumulator.get(), accumulator.get(), static_cast<unsigned long>(text[i] - '0'),
                kNearest);
    if (inFraction) ++fractionDigits;
  }
  const long exponent =
      i < text.size() && text[i] == 'e' ? std::stol(std::string(text.substr(i + 1))) : 0;
  scaleByPowerOfTen(accumulator, exponent - fractionDigits);
  if (negative) mpfr_neg(accumulator.get(), accumulator.get(), kNearest);
  ReferenceOutcome outcome;
  outcome.re = store(accumulator, outcome.error);
  return outcome;
}

namespace {

// Multiplies by the conjugate a + bi of the divisor. For (1+2i)/(3+4i), a = 3 and b = -4 give the
// numerators 11 and 2 over 25, so 0.44+0.08i. All three sums are rounded to doubles before
// dividing.
ReferenceOutcome complexDivide(double num1Re, double num1Im, double num2Re, double num2Im) {
  ReferenceOutcome outcome;
  const double a = num2Re;
  const double b = -num2Im;
  Real sum;
  productSum(sum, num1Re, a, num1Im, b, true);
  const double numeratorRe = store(sum, outcome.error);
  productSum(sum, num1Im, a, num1Re, b, false);
  const double numeratorIm = store(sum, outcome.error);
  productSum(sum, num2Re, num2Re, num2Im, num2Im, false);
  const double denominator = store(sum, outcome.error);
  // An overflow in any of the sums is therefore reported ahead of a zero denominator.
  if (!outcome.error.empty()) return outcome;
  outcome.re = storedQuotient(numeratorRe, denominator, outcome.error);
  if (!outcome.error.empty()) return outcome;
  outcome.im = storedQuotient(numeratorIm, denominator, outcome.error);
  return outcome;
}

}  // namespace

ReferenceOutcome referenceDivideTexts(const std::array<std::string, 4>& texts) {
  double operands[4];
  for (int i = 0; i < 4; ++i) {
    const ReferenceOutcome read = referenceReadOperand(texts[i]);
    // The first operand that fails ends the work, so its error comes before any from the
    // arithmetic.
    if (!read.error.empty()) return read;
    operands[i] = read.re;
  }
  return complexDivide(operands[0], operands[1], operands[2], operands[3]);
}

}  // namespace quorvane::bench
