// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MPC value that the expression functions compute with, and the exponent range they compute
// in. Include only from source files: the engine's headers do not show MPFR.

#include <mpc.h>

#include <cmath>

#include "engine/complex/complex_value.h"
#include "engine/errors.h"
#include "engine/float_model/saved_mpfr_state.h"
#include "engine/functions/mpfr_double.h"

namespace quorvane {

inline constexpr mpfr_prec_t kDoublePrecision = MpfrValue::kDoublePrecision;

// MPC leaves the exponent range to its caller and is made and tested for MPFR's default one, so
// it computes there, its parts correctly rounded to 53 bits but with an exponent of any size.
// Each part is then brought into the double's range by itself (mpfr_double.h), with MPC's
// ternary value for the part.
inline constexpr mpfr_exp_t kWideExponent = (mpfr_exp_t{1} << 30) - 1;

// Each function borrows MPFR's range and flags (saved_mpfr_state.h).
class WideRange {
 public:
  WideRange() {
    mpfr_set_emin(-kWideExponent);
    mpfr_set_emax(kWideExponent);
  }

  // The part rounded into the double's range, or the error for a part that is not a number.
  double toDouble(mpfr_ptr part, int ternary) const {
    const double value = roundedToDouble(part, ternary);
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value)) throw EOverflow();
    return value == 0.0 ? 0.0 : value;  // a zero part is +0
  }

 private:
  SavedMpfrState saved_;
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
