// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/trig_plot_differential.h"

#include <cstdio>
#include <iostream>

namespace quorvane::reference {

namespace {

constexpr std::size_t kShownMismatches = 5;

std::string hexSeed(std::uint64_t seed) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(seed));
  return text;
}

std::string kindName(TrigPlotKind kind) {
  switch (kind) {
    case TrigPlotKind::trigForm:
      return "trigForm";
    case TrigPlotKind::drawClick:
      return "drawClick";
    default:
      return "ArcTangent";
  }
}

}  // namespace

std::vector<TrigPlotSample> trigPlotSamples(std::uint64_t seed, std::size_t count) {
  // A draw click writes out its 51 operations on both sides, several times the work of the other
  // kinds, and its requests vary less: a quarter of the count covers them.
  return {{TrigPlotKind::trigForm, seed, count},
          {TrigPlotKind::drawClick, seed, count / 4},
          {TrigPlotKind::ArcTangent, seed, count}};
}

std::string trigPlotSampleName(const ::testing::TestParamInfo<TrigPlotSample>& info) {
  return kindName(info.param.kind);
}

// Logs the seed and the statistics, the first few cases that MPFR settled, and fails with the
// first few mismatches.
TEST_P(TrigPlotDifferentialTest, AgreesWithX87Reference) {
  const TrigPlotSample& sample = GetParam();
  const std::string name = kindName(sample.kind);
  std::cout << "[ x87 reference ] " << name << ": seed " << hexSeed(sample.seed) << ", "
            << sample.count << " requests" << std::endl;
  RecordProperty("seed", hexSeed(sample.seed));

  const TrigPlotReport report =
      compareTrigPlotSample(sample.kind, sample.seed, sample.count, kShownMismatches);
  std::cout << "[ x87 reference ] " << name << ": " << report.compared << " compared, "
            << report.mismatched << " mismatched, " << report.settledByMpfr
            << " where FPATAN is not correctly rounded and the engine is"
            << (report.compared < sample.count ? ", stopped early" : "") << std::endl;
  for (const std::string& settled : report.shownSettled) std::cout << settled << std::endl;
  RecordProperty("settled_by_mpfr", std::to_string(report.settledByMpfr));
  for (const std::string& mismatch : report.shownMismatches) ADD_FAILURE() << mismatch;
  EXPECT_EQ(report.mismatched, 0u);
  EXPECT_EQ(report.compared, sample.count);
}

}  // namespace quorvane::reference
