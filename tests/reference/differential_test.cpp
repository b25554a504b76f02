// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default sample: 100,000 requests of each kind.
#include "tests/reference/differential_check.h"

namespace quorvane::reference {
namespace {

constexpr std::uint64_t kSeed = 0x51756F7276616E65;  // "Quorvane"

INSTANTIATE_TEST_SUITE_P(Default, DifferentialTest,
                         ::testing::ValuesIn(samplesOfEveryKind(kSeed, 100'000)), sampleName);

}  // namespace
}  // namespace quorvane::reference
