// The default sample: 100,000 requests of each kind (25,000 draw clicks).
#include "trig_plot_differential.h"

namespace quorvane::reference {
namespace {

constexpr std::uint64_t kSeed = 0x54726967506C6F74;  // "TrigPlot"

INSTANTIATE_TEST_SUITE_P(Default, TrigPlotDifferentialTest,
                         ::testing::ValuesIn(trigPlotSamples(kSeed, 100'000)), trigPlotSampleName);

}  // namespace
}  // namespace quorvane::reference
