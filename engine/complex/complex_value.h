// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A complex number as the engine computes with it: its real and imaginary part, each a stored
// double, as an operand field holds it and as every operation stores its result.

namespace quorvane {

struct ComplexValue {
  double re = 0.0;
  double im = 0.0;
};

}  // namespace quorvane
