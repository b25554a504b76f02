// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The long sample, run on its own (label "slow"): 5,000,000 requests of each kind, from a seed of
// its own so that it does not repeat the default sample.
#include "tests/reference/differential_check.h"

namespace quorvane::reference {
namespace {

constexpr std::uint64_t kSeed = 0x4C6F6E6753616D70;  // "LongSamp"

INSTANTIATE_TEST_SUITE_P(Long, DifferentialTest,
                         ::testing::ValuesIn(samplesOfEveryKind(kSeed, 5'000'000)), sampleName);

}  // namespace
}  // namespace quorvane::reference
