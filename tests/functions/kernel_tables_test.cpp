// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kernels' tables against MPFR at 1000 bits: every entry hi + lo within 2^-105 of the exact
// value, lo at most 2^-53, and entry and value within the ranges the proofs (the .g scripts in
// engine/functions/kernels/) take for them. These are the proofs' hypotheses on a table entry;
// here they are checked for every entry the kernels can use.

#include "engine/functions/kernels/kernel_tables.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>

#include "engine/functions/mpfr_double.h"

namespace quorvane::kernels {
namespace {

constexpr mpfr_prec_t kPrecision = 1000;

struct Range {
  double min;
  double max;
};

// |hi + lo - exact| in units of 2^-105, rounded upwards.
double errorIn2ToMinus105(DoubleDouble entry, mpfr_ptr exact) {
  MpfrValue difference(kPrecision);
  mpfr_sub_d(difference.get(), exact, entry.hi, MPFR_RNDN);  // exact at 1000 bits
  mpfr_sub_d(difference.get(), difference.get(), entry.lo, MPFR_RNDN);
  mpfr_mul_2si(difference.get(), difference.get(), 105, MPFR_RNDN);
  return std::fabs(mpfr_get_d(difference.get(), MPFR_RNDU));
}

void expectEntryHolds(const char* table, long j, DoubleDouble entry, mpfr_ptr exact, Range range) {
  const double value = mpfr_get_d(exact, MPFR_RNDN);
  EXPECT_LE(errorIn2ToMinus105(entry, exact), 1.0) << table << " " << j;
  EXPECT_LE(std::fabs(entry.lo), 0x1p-53) << table << " " << j;
  EXPECT_TRUE(entry.hi >= range.min && entry.hi <= range.max) << table << " " << j;
  EXPECT_TRUE(value >= range.min && value <= range.max) << table << " " << j;
}

TEST(KernelTables, EveryEntryHoldsTheProofsHypotheses) {
  MpfrValue exact(kPrecision);
  for (long j = 0; j < kExpTableSize; ++j) {
    mpfr_set_si(exact.get(), j, MPFR_RNDN);
    mpfr_div_ui(exact.get(), exact.get(), kExpTableSize, MPFR_RNDN);
    mpfr_exp2(exact.get(), exact.get(), MPFR_RNDN);
    expectEntryHolds("2^(j/64)", j, powersOfTwo()[static_cast<std::size_t>(j)], exact.get(),
                     {1, 2});
  }
  for (long j = 0; j < kSineTableSize; ++j) {
    // From pi itself this time: another formulation than the table's sinpi.
    mpfr_const_pi(exact.get(), MPFR_RNDN);
    mpfr_mul_si(exact.get(), exact.get(), j, MPFR_RNDN);
    mpfr_div_ui(exact.get(), exact.get(), kSineTableSize / 2, MPFR_RNDN);
    mpfr_sin(exact.get(), exact.get(), MPFR_RNDN);
    expectEntryHolds("sin(j pi/128)", j, sines()[static_cast<std::size_t>(j)], exact.get(),
                     {-1, 1});
  }
  for (long j = 0; j < kArcTangentTableSize; ++j) {
    mpfr_set_si(exact.get(), j, MPFR_RNDN);
    mpfr_div_ui(exact.get(), exact.get(), kArcTangentTableSize - 1, MPFR_RNDN);
    mpfr_atan(exact.get(), exact.get(), MPFR_RNDN);
    expectEntryHolds("atan(j/64)", j, arcTangents()[static_cast<std::size_t>(j)], exact.get(),
                     {0, 0.8});
  }
  for (long i = 0; i < kLogarithmTableSize; ++i) {
    const LogarithmEntry& entry = logarithms()[static_cast<std::size_t>(i)];
    // The stored inverse is 128/j rounded to nearest, as kernel_tables.h says.
    mpfr_set_si(exact.get(), 128, MPFR_RNDN);
    mpfr_div_si(exact.get(), exact.get(), kLogarithmTableFirst + i, MPFR_RNDN);
    EXPECT_EQ(entry.inverse, mpfr_get_d(exact.get(), MPFR_RNDN)) << "128/j " << i;
    mpfr_set_d(exact.get(), entry.inverse, MPFR_RNDN);
    mpfr_log(exact.get(), exact.get(), MPFR_RNDN);
    mpfr_neg(exact.get(), exact.get(), MPFR_RNDN);
    expectEntryHolds("-log(inverse)", i, entry.logarithm, exact.get(), {-0.36, 0.36});
  }
}

}  // namespace
}  // namespace quorvane::kernels
