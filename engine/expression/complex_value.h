// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of an expression: a pair of stored doubles, as the calculator's record holds numbers.

namespace quorvane {

struct ComplexValue {
  double re = 0.0;
  double im = 0.0;
};

}  // namespace quorvane
