// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MPFR values on their way to a double: the one owner of an mpfr_t, and the one rounding of an
// MPFR value into the double's exponent range and onto its subnormal grid, shared by the
// functions and the portrait's pixel centres. Include only from source files: the engine's
// headers do not show MPFR.

#include <mpfr.h>

namespace quorvane {

// An MPFR variable that frees its limbs however its scope is left. Not copyable: MPFR points
// into the object; a move swaps the limbs, so that enclosures (enclosure.h) can be returned.
class MpfrValue {
 public:
  static constexpr mpfr_prec_t kDoublePrecision = 53;

  explicit MpfrValue(mpfr_prec_t precision = kDoublePrecision) { mpfr_init2(value_, precision); }
  ~MpfrValue() { mpfr_clear(value_); }
  MpfrValue(MpfrValue&& other) noexcept : MpfrValue(MPFR_PREC_MIN) {
    mpfr_swap(value_, other.value_);
  }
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

// `value`, of at most 53 bits and rounded to nearest from an exact result with the ternary
// value `ternary` (negative, zero or positive as the rounded value lies below, on or above the
// exact one), as the double nearest to that exact result, ties to even: an infinity beyond the
// largest double, a subnormal or a signed zero below the smallest normal one, NaN for NaN. The
// ternary value makes the second rounding of a subnormal as good as one, as MPFR documents for
// emulating doubles. `value` is left rounded; MPFR's exponent range is left as it was, its flags
// may change.
double roundedToDouble(mpfr_ptr value, int ternary);

}  // namespace quorvane
