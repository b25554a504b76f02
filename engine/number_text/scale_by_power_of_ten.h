// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// x * 10^k in the extended format, by the fixed sequence of table factors that both number
// conversions share: the factor 10^(k mod 32) first, then 10^(32 ((k div 32) mod 16)), then
// 10^(512 (k div 512)), each product (or quotient, for k < 0) rounded to extended on its own.
// k <= -5120 gives +0 whatever x is. For k >= 5120, beyond the tables, x is first multiplied by
// 10^4608 until the rest of k is below 5120 (no conversion asks for that).
//
// Raises nothing: an overflow yields an infinity and is noted in `status` for the caller to judge.

#include "engine/float_model/extended.h"
#include "engine/float_model/float_status.h"

namespace quorvane {

Extended scaleByPowerOfTen(Extended x, int k, FloatStatus& status);

}  // namespace quorvane
