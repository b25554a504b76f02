// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// x * 10^k on the x87 unit, by the fixed sequence of table factors: 10^(k mod 32), then
// 10^(32 ((k div 32) mod 16)), then 10^(512 (k div 512)), each product or quotient rounded to
// extended on its own; k <= -5120 gives +0. The tables are built here from scratch, not taken
// from the engine: 10^0..10^27 by exact repeated multiplication, the others by glibc's strtold,
// which rounds correctly to nearest.

namespace quorvane::reference {

long double scaleByPowerOfTen(long double x, int k);

}  // namespace quorvane::reference
