// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/float_model/mpfr_arithmetic.h"

#include <mpfr.h>

#include "engine/float_model/saved_mpfr_state.h"

namespace quorvane::mpfr_arithmetic {
namespace {

constexpr mpfr_prec_t kPrecision = 64;
constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
// MPFR writes a value as 0.1xxx * 2^e. The largest extended value lies below 2^16384, the
// smallest subnormal is 2^-16445 = 0.1 * 2^-16444; mpfr_subnormalize then gives the values
// below 2^-16382 the reduced precision that the format leaves them.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// Each operation borrows MPFR's range and flags (saved_mpfr_state.h).
class ExtendedRange {
 public:
  ExtendedRange() {
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
    mpfr_clear_flags();
  }

  void noteConditions(FloatStatus& status) const {
    status.invalid = status.invalid || mpfr_nanflag_p();
    status.divideByZero = status.divideByZero || mpfr_divby0_p();
    status.overflow = status.overflow || mpfr_overflow_p();
  }

 private:
  SavedMpfrState saved_;
};

// An MPFR variable of 64-bit precision whose significand lives inside the object: no heap
// allocation per operation. Not copyable, since MPFR points into the object.
class MpfrExtended {
 public:
  MpfrExtended() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_); }

  explicit MpfrExtended(Extended x) {
    const int sign = x.isNegative() ? -1 : 1;
    if (x.isNaN() || x.isUnnormal()) {  // an invalid operand either way
      mpfr_custom_init_set(value_, MPFR_NAN_KIND, 0, kPrecision, limbs_);
    } else if (x.isInfinity()) {
      mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, kPrecision, limbs_);
    } else if (x.isZero()) {
      mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    } else {
      const NormalizedExtended n = normalize(x);
      for (int i = 0; i < kLimbs; ++i) {
        limbs_[i] = static_cast<mp_limb_t>(n.significand >> (i * GMP_NUMB_BITS));
      }
      mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, n.exponent + 1, kPrecision, limbs_);
    }
  }
  MpfrExtended(const MpfrExtended&) = delete;
  MpfrExtended& operator=(const MpfrExtended&) = delete;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

  Extended toExtended() const {
    const bool negative = mpfr_signbit(value_) != 0;
    if (mpfr_nan_p(value_)) return {0xFFFF, 0xC000000000000000};  // the x87's default NaN
    if (mpfr_inf_p(value_)) return extendedInfinity(negative);
    if (mpfr_zero_p(value_)) return {negative ? Extended::kSignBit : std::uint16_t{0}, 0};
    std::uint64_t significand = 0;
    for (int i = 0; i < kLimbs; ++i) {
      significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
    }
    return extendedFromParts(negative, static_cast<int>(mpfr_get_exp(value_)) - 1, significand);
  }

 private:
  mp_limb_t limbs_[kLimbs];
  mpfr_t value_;
};

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using UnaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The one place where a result is rounded into the extended format.
Extended roundResult(MpfrExtended& result, int ternary, const ExtendedRange& range,
                     FloatStatus& status) {
  mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
  range.noteConditions(status);
  return result.toExtended();
}

Extended apply(BinaryOperation operation, Extended a, Extended b, FloatStatus& status) {
  const ExtendedRange range;
  const MpfrExtended x(a);
  const MpfrExtended y(b);
  MpfrExtended result;
  const int ternary = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
  return roundResult(result, ternary, range, status);
}

Extended apply(UnaryOperation operation, Extended a, FloatStatus& status) {
  const ExtendedRange range;
  const MpfrExtended x(a);
  MpfrExtended result;
  const int ternary = operation(result.get(), x.get(), MPFR_RNDN);
  return roundResult(result, ternary, range, status);
}

}  // namespace

Extended add(Extended a, Extended b, FloatStatus& status) {
  return apply(mpfr_add, a, b, status);
}

Extended subtract(Extended a, Extended b, FloatStatus& status) {
  return apply(mpfr_sub, a, b, status);
}

Extended multiply(Extended a, Extended b, FloatStatus& status) {
  return apply(mpfr_mul, a, b, status);
}

Extended divide(Extended a, Extended b, FloatStatus& status) {
  return apply(mpfr_div, a, b, status);
}

Extended squareRoot(Extended a, FloatStatus& status) {
  return apply(mpfr_sqrt, a, status);
}

Extended arcTangent(Extended a, FloatStatus& status) {
  return apply(mpfr_atan, a, status);
}

}  // namespace quorvane::mpfr_arithmetic
