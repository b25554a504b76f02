// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sticky flags of the three conditions that are errors under the system's numeric setting.
// The quiet conditions (underflow, denormal operand, inexact result) are not tracked: nothing
// in the system observes them.

namespace quorvane {

struct FloatStatus {
  bool invalid = false;
  bool divideByZero = false;
  bool overflow = false;

  bool any() const { return invalid || divideByZero || overflow; }
};

}  // namespace quorvane
