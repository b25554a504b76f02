// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two parts of sqrt(x + iy) as double-doubles with a short chain of dependent operations:
// w = sqrt((|z| + |x|)/2) and v = |y|/(2w), with |z| from the modulus's residual
// (modulus_residual.h), whose division runs beside w's square root, and one reciprocal
// 1/(2w) shared by w's correction and v's quotient and remainder. The relative errors are
// proven by complex_square_root_kernel.g, shared_reciprocal_root.g and reciprocal_quotient.g.

#include <optional>

#include "engine/functions/kernels/double_double.h"

namespace quorvane::kernels {

// The proven bounds on the parts' relative errors (complex_square_root_kernel.g).
constexpr double kSquareRootPartError = 0x1p-98;
constexpr double kSquareRootQuotientPartError = 0x1p-97;
// The domain: the larger part between 2^-900 and 2^900, |y| 0 or at least 2^-800 (so that the
// quotient's terms stay normal; the caller declines a quotient part below 2^-900).
constexpr double kSquareRootMinPart = 0x1p-900;
constexpr double kSquareRootMaxPart = 0x1p900;
constexpr double kSquareRootMinImaginary = 0x1p-800;

struct SquareRootParts {
  DoubleDouble root;      // w, above 2^-451
  DoubleDouble quotient;  // v, exactly 0 for y = 0
};

// w and v for finite x + iy in the domain, or nothing.
std::optional<SquareRootParts> squareRootParts(double x, double y);

}  // namespace quorvane::kernels
