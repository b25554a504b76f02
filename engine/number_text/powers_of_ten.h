// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three constant tables of powers of ten that scaling by a power of ten multiplies or divides
// by: kSmall[i] = 10^i (i < 32), kMedium[i] = 10^(32 i) and kLarge[i] = 10^(512 i).

#include <array>

#include "engine/float_model/extended.h"

namespace quorvane::powers_of_ten {

extern const std::array<Extended, 32> kSmall;
extern const std::array<Extended, 16> kMedium;
extern const std::array<Extended, 10> kLarge;

}  // namespace quorvane::powers_of_ten
