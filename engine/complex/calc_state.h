// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared scratch record of the button handlers: the two operands and the last arithmetic
// result, each a double. Every handler converts and stores afresh each operand it uses before it
// computes, so no handler ever reads a value an earlier click left here.

namespace quorvane {

struct CalcState {
  double re1 = 0.0;
  double im1 = 0.0;
  double re2 = 0.0;
  double im2 = 0.0;
  double resRe = 0.0;
  double resIm = 0.0;
};

}  // namespace quorvane
