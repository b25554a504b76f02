// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default sample: 100,000 requests of each kind (25,000 draw clicks), and the angles that the
// unit's FPATAN is known to misprint.
#include "tests/reference/trig_plot_differential.h"

#include <iostream>

namespace quorvane::reference {
namespace {

constexpr std::uint64_t kSeed = 0x54726967506C6F74;  // "TrigPlot"

INSTANTIATE_TEST_SUITE_P(Default, TrigPlotDifferentialTest,
                         ::testing::ValuesIn(trigPlotSamples(kSeed, 100'000)), trigPlotSampleName);

using TrigPlotKnownAngles = X87Fixture;

// A printed angle changes only about once in a few million random requests, too rarely for the
// sample to meet one. On these first numbers FPATAN (as measured on an x86-64 host) is one unit
// off in the 64th bit and the store turns that into a different double and text; the engine must
// agree with the reference once MPFR has put the angle right.
TEST_F(TrigPlotKnownAngles, AgreeOnceMpfrSettlesTheAngle) {
  const std::vector<TrigRequest> requests = {
      {{"6.9705421999138951E-6", "6.4252208107346637E-6"}, '.'},
      {{"0.018508381908048873", "0.049930352738396161"}, '.'},
      {{"0,0019558276977932648", "0,0031234487011461555"}, ','},
  };
  const TrigPlotReport report = compareTrigRequests(requests);
  std::cout << "[ x87 reference ] " << report.settledByMpfr << " of " << report.compared
            << " angles settled by MPFR on this host" << std::endl;
  for (const std::string& settled : report.shownSettled) std::cout << settled << std::endl;
  for (const std::string& mismatch : report.shownMismatches) ADD_FAILURE() << mismatch;
  EXPECT_EQ(report.compared, requests.size());
}

}  // namespace
}  // namespace quorvane::reference
