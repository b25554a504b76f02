// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/correctly_rounded_arc_tangent.h"

#include <mpfr.h>

namespace quorvane::reference {

namespace {

constexpr mpfr_prec_t kWorkingBits = 256;
constexpr mpfr_prec_t kExtendedBits = 64;

// Independent of the engine's MpfrValue (engine/functions/mpfr_double.h) on purpose: the reference
// shares no code with what it checks.
class MpfrValue {
 public:
  explicit MpfrValue(mpfr_prec_t bits) { mpfr_init2(value_, bits); }
  ~MpfrValue() { mpfr_clear(value_); }
  MpfrValue(const MpfrValue&) = delete;
  MpfrValue& operator=(const MpfrValue&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

}  // namespace

long double correctlyRoundedArcTangent(long double q) {
  // A quotient of two doubles lies far inside the normal extended range, and so does its angle.
  MpfrValue quotient(kExtendedBits);
  MpfrValue exact(kWorkingBits);
  MpfrValue rounded(kExtendedBits);
  mpfr_set_ld(quotient.get(), q, MPFR_RNDN);
  mpfr_atan(exact.get(), quotient.get(), MPFR_RNDN);
  mpfr_set(rounded.get(), exact.get(), MPFR_RNDN);
  return mpfr_get_ld(rounded.get(), MPFR_RNDN);
}

}  // namespace quorvane::reference
