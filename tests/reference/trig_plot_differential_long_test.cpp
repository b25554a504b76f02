// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The long sample, run on its own (label "slow"): 2,000,000 requests of each kind (500,000 draw
// clicks), from a seed of its own so that it does not repeat the default sample.
#include "tests/reference/trig_plot_differential.h"

namespace quorvane::reference {
namespace {

constexpr std::uint64_t kSeed = 0x4C6F6E6754726967;  // "LongTrig"

INSTANTIATE_TEST_SUITE_P(Long, TrigPlotDifferentialTest,
                         ::testing::ValuesIn(trigPlotSamples(kSeed, 2'000'000)),
                         trigPlotSampleName);

}  // namespace
}  // namespace quorvane::reference
