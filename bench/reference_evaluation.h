// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deliberately plain second evaluation of the engine's steps, written straight from the rules
// with MPFR at the extended format's 64-bit precision: every product, quotient and sum rounded to
// nearest (ties to even) on its own, the powers of ten computed afresh rather than taken from the
// engine's tables, and the store into a double by mpfr_get_d. The benchmarks compare the engine
// with it before timing anything.
//
// Only for the bench inputs: texts of the "%.17g" form, whose values and intermediates stay far
// inside the extended exponent range, where MPFR's wider range rounds the same.

#include <array>
#include <string>
#include <string_view>

namespace quorvane::bench {

// The outcome of a read or a computation: the class name of the error it raises ("" for none)
// and the stored double results.
struct ReferenceOutcome {
  std::string error;
  double re = 0.0;
  double im = 0.0;
};

// The text converted digit by digit, scaled by its power of ten and stored into a double (re).
ReferenceOutcome referenceReadOperand(std::string_view text);

// The division button on the operand texts num1Re, num1Im, num2Re, num2Im: each read and stored in
// turn, then the quotient with the numerators and the denominator stored into doubles before
// dividing.
ReferenceOutcome referenceDivideTexts(const std::array<std::string, 4>& texts);

}  // namespace quorvane::bench
