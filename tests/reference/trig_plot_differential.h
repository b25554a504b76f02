// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The differential test of the trigonometric form and the draw click against the x87 reference;
// each test program instantiates it with its seed and sample size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/reference/trig_plot_comparison.h"
#include "tests/reference/x87_fixture.h"

namespace quorvane::reference {

struct TrigPlotSample {
  TrigPlotKind kind;
  std::uint64_t seed;
  std::size_t count;
};

class TrigPlotDifferentialTest : public X87Fixture,
                                 public ::testing::WithParamInterface<TrigPlotSample> {};

// `count` requests of each kind from `seed`, a quarter of that for the draw click.
std::vector<TrigPlotSample> trigPlotSamples(std::uint64_t seed, std::size_t count);
std::string trigPlotSampleName(const ::testing::TestParamInfo<TrigPlotSample>& info);

}  // namespace quorvane::reference
