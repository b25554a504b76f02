// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complex/complex_text.h"

#include "engine/number_text/number_to_text.h"

namespace quorvane {

// Prints a complex value as a sum, returning early when either part is zero.
std::string complexToText(ComplexValue value, NumberFormat format, char unit) {
  if (value.im == 0.0) return numberToText(value.re, format);
  std::string imaginary = numberToText(value.im, format) + unit;
  if (value.re == 0.0) return imaginary;
  std::string text = numberToText(value.re, format);
  // A negative imaginary text already carries its minus sign, so only the others need a joining
  // plus.
  if (imaginary.front() != '-') text += '+';
  return text + imaginary;
}

}  // namespace quorvane
