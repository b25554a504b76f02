// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared scratch record of the button handlers: the two operands and the last arithmetic
// result, each a double. Every handler converts and stores afresh each operand it uses before it
// computes, so no handler ever reads a value an earlier click left here.

namespace quorvane {

struct TCalcState {
  double Re1 = 0.0;
  double Im1 = 0.0;
  double Re2 = 0.0;
  double Im2 = 0.0;
  double ResRe = 0.0;
  double ResIm = 0.0;
};

}  // namespace quorvane
