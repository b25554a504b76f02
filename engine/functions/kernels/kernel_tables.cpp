// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/kernels/kernel_tables.h"

#include <mpfr.h>

#include "engine/float_model/saved_mpfr_state.h"
#include "engine/functions/floating_point_checks.h"

namespace quorvane::kernels {
namespace {

constexpr mpfr_prec_t kTablePrecision = 200;

// Fills each entry with entryValue(value, j) at 200 bits, in MPFR's default exponent range.
template <std::size_t size, typename EntryValue>
std::array<DoubleDouble, size> computedTable(EntryValue entryValue) {
  const SavedMpfrState saved;
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  mpfr_t value;
  mpfr_init2(value, kTablePrecision);
  std::array<DoubleDouble, size> table{};
  for (std::size_t j = 0; j < size; ++j) {
    entryValue(value, static_cast<long>(j));
    const double hi = mpfr_get_d(value, MPFR_RNDN);
    mpfr_sub_d(value, value, hi, MPFR_RNDN);  // exact: hi is the value's leading bits
    table[j] = {hi, mpfr_get_d(value, MPFR_RNDN)};
  }
  mpfr_clear(value);
  return table;
}

}  // namespace

const std::array<DoubleDouble, kExpTableSize>& powersOfTwo() {
  static const auto table = computedTable<kExpTableSize>([](mpfr_ptr value, long j) {
    mpfr_set_si(value, j, MPFR_RNDN);
    mpfr_div_ui(value, value, kExpTableSize, MPFR_RNDN);  // exact: a power of 2
    mpfr_exp2(value, value, MPFR_RNDN);
  });
  return table;
}

const std::array<DoubleDouble, kSineTableSize>& sines() {
  static const auto table = computedTable<kSineTableSize>([](mpfr_ptr value, long j) {
    // sin(j pi/128) as sin(pi x) of x = j/128, exact, so that no rounded pi enters.
    mpfr_set_si(value, j, MPFR_RNDN);
    mpfr_div_ui(value, value, kSineTableSize / 2, MPFR_RNDN);
    mpfr_sinpi(value, value, MPFR_RNDN);
  });
  return table;
}

const std::array<DoubleDouble, kArcTangentTableSize>& arcTangents() {
  static const auto table = computedTable<kArcTangentTableSize>([](mpfr_ptr value, long j) {
    mpfr_set_si(value, j, MPFR_RNDN);
    mpfr_div_ui(value, value, kArcTangentTableSize - 1, MPFR_RNDN);  // exact: a power of 2
    mpfr_atan(value, value, MPFR_RNDN);
  });
  return table;
}

const std::array<LogarithmEntry, kLogarithmTableSize>& logarithms() {
  static const auto table = [] {
    std::array<LogarithmEntry, kLogarithmTableSize> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const double j = static_cast<double>(kLogarithmTableFirst) + static_cast<double>(i);
      entries[i].inverse = 128 / j;  // rounded to nearest: the kernel uses this double exactly
    }
    const auto logarithmsOfInverses =
        computedTable<kLogarithmTableSize>([&](mpfr_ptr value, long i) {
          mpfr_set_d(value, entries[static_cast<std::size_t>(i)].inverse, MPFR_RNDN);  // exact
          mpfr_log(value, value, MPFR_RNDN);
          mpfr_neg(value, value, MPFR_RNDN);
        });
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].logarithm = logarithmsOfInverses[i];
    return entries;
  }();
  return table;
}

}  // namespace quorvane::kernels
