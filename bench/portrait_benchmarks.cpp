// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-portrait-bench: whole phase portraits as the plot command draws them, 512x512 over
// -2..2 by -2..2i, on every core and on one: sin(z), (z^2-1)/(z^2+1), and z, whose time is the
// colouring alone (abs and arg of every pixel through GNU MPC). Wall-clock times.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/expression/parsed_expression.h"
#include "engine/plot/phase_portrait.h"

namespace {

void portrait(benchmark::State& state, const char* text, bool allCores) {
  const quorvane::ParsedExpression function(text, {{"z", {}}}, {});
  const quorvane::PortraitRun run{allCores ? std::max(std::thread::hardware_concurrency(), 1u)
                                           : 1u};
  for (auto _ : state) {
    const std::vector<std::uint8_t> pixels = quorvane::drawPhasePortrait(function, {}, run);
    // Every byte is read, so that no pixel can be left uncomputed unnoticed.
    benchmark::DoNotOptimize(std::accumulate(pixels.begin(), pixels.end(), std::uint64_t{0}));
  }
  state.counters["pixels/s"] =
      benchmark::Counter(512.0 * 512.0, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(portrait, sin_all_cores, "sin(z)", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(portrait, rational_all_cores, "(z^2-1)/(z^2+1)", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(portrait, colouring_all_cores, "z", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(portrait, sin_one_core, "sin(z)", false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(portrait, colouring_one_core, "z", false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(portrait, rational_one_core, "(z^2-1)/(z^2+1)", false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
