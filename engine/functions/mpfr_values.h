// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MPFR and MPC values that the expression functions compute with, and the exponent range they
// compute in. Include only from source files: the engine's headers do not show MPFR.

#include <mpc.h>

#include <utility>

#include "engine/complex/complex_value.h"
#include "engine/errors.h"
#include "engine/float_model/saved_mpfr_state.h"

namespace quorvane {

inline constexpr mpfr_prec_t kDoublePrecision = 53;

// MPFR writes a value as 0.1xxx * 2^e: the largest double lies below 2^1024, the smallest
// subnormal is 2^-1074 = 0.1 * 2^-1073.
inline constexpr mpfr_exp_t kDoubleMinExponent = -1073;
inline constexpr mpfr_exp_t kDoubleMaxExponent = 1024;
// MPC leaves the exponent range to its caller and is made and tested for MPFR's default one, so
// it computes there, its parts correctly rounded to 53 bits but with an exponent of any size.
// Each part is then brought into the double's range by itself: mpfr_check_range and
// mpfr_subnormalize take MPC's ternary value for the part, which tells on which side of the
// 53-bit value the exact one lies, so the second rounding of a subnormal is as good as one.
inline constexpr mpfr_exp_t kWideExponent = (mpfr_exp_t{1} << 30) - 1;

// Each function borrows MPFR's range and flags (saved_mpfr_state.h).
class WideRange {
 public:
  WideRange() { setWide(); }

  // The part rounded into the double's range, or the error for a part that is not a number.
  double toDouble(mpfr_ptr part, int ternary) const {
    mpfr_set_emin(kDoubleMinExponent);
    mpfr_set_emax(kDoubleMaxExponent);
    ternary = mpfr_check_range(part, ternary, MPFR_RNDN);
    mpfr_subnormalize(part, ternary, MPFR_RNDN);
    setWide();
    if (mpfr_nan_p(part)) throw EInvalidOp();
    if (mpfr_inf_p(part)) throw EOverflow();
    const double value = mpfr_get_d(part, MPFR_RNDN);
    return value == 0.0 ? 0.0 : value;  // a zero part is +0
  }

 private:
  static void setWide() {
    mpfr_set_emin(-kWideExponent);
    mpfr_set_emax(kWideExponent);
  }

  SavedMpfrState saved_;
};

class MpfrValue {
 public:
  explicit MpfrValue(mpfr_prec_t precision = kDoublePrecision) { mpfr_init2(value_, precision); }
  ~MpfrValue() { mpfr_clear(value_); }
  MpfrValue(MpfrValue&& other) noexcept : MpfrValue(MPFR_PREC_MIN) { mpfr_swap(value_, other.value_); }
  MpfrValue& operator=(MpfrValue&& other) noexcept {
    mpfr_swap(value_, other.value_);
    return *this;
  }
  MpfrValue(const MpfrValue&) = delete;
  MpfrValue& operator=(const MpfrValue&) = delete;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

 private:
  mpfr_t value_;
};

class MpcValue {
 public:
  explicit MpcValue(mpfr_prec_t precision = kDoublePrecision) { mpc_init2(value_, precision); }
  explicit MpcValue(ComplexValue z) : MpcValue() { mpc_set_d_d(value_, z.re, z.im, MPC_RNDNN); }
  ~MpcValue() { mpc_clear(value_); }
  MpcValue(const MpcValue&) = delete;
  MpcValue& operator=(const MpcValue&) = delete;

  mpc_ptr get() { return value_; }

 private:
  mpc_t value_;
};

}  // namespace quorvane
