// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modulus |x + iy| in plain doubles, for a phase portrait's colour, which needs only to know
// on which side of a step of its brightness the correctly rounded modulus lies: the parts scaled
// by a power of 2 so that the larger lies in [1, 2), then sqrt(a^2 + b^2) in three rounded
// operations and a correctly rounded square root. Its absolute error in that scale is at most
// kColourModulusError, proven by colour_modulus_kernel.g.

#include <cstdint>

namespace quorvane::kernels {

// The proven bound on |scaled - |x + iy| 2^-exponent| (colour_modulus_kernel.g).
constexpr double kColourModulusError = 0x1p-50;
// The domain: the larger part's magnitude in [2^-900, 2^900].
constexpr double kColourModulusMinPart = 0x1p-900;
constexpr double kColourModulusMaxPart = 0x1p900;

struct ScaledModulus {
  double scaled;  // in [1, 2^1.5] but for the error
  std::int64_t exponent;
};

// |x + iy| = scaled 2^exponent within the bound, for finite parts within the domain (the caller
// checks it).
ScaledModulus colourModulus(double x, double y);

}  // namespace quorvane::kernels
