// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MPFR keeps its exponent range and flags per thread, and each user of MPFR in the engine sets
// its own range: the extended arithmetic, the expression functions, the portrait's pixel centres.
// Each borrows the state for one computation and leaves it as it found it, so none disturbs
// another. Include only from source files: the engine's headers do not show MPFR.

#include <mpfr.h>

namespace quorvane {

class SavedMpfrState {
 public:
  SavedMpfrState() : min_(mpfr_get_emin()), max_(mpfr_get_emax()), flags_(mpfr_flags_save()) {}
  ~SavedMpfrState() {
    mpfr_set_emin(min_);
    mpfr_set_emax(max_);
    mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
  }
  SavedMpfrState(const SavedMpfrState&) = delete;
  SavedMpfrState& operator=(const SavedMpfrState&) = delete;

 private:
  mpfr_exp_t min_;
  mpfr_exp_t max_;
  mpfr_flags_t flags_;
};

}  // namespace quorvane
