// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-bench: checks the engine's answers on the bench inputs, then times them (Google
// Benchmark flags apply, e.g. --benchmark_filter=numberToText). Exits with 1 and lists the
// disagreements when a check fails, before anything is timed.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_inputs.h"
#include "bench/benchmarks.h"
#include "bench/ratio_reporter.h"
#include "bench/result_checks.h"

namespace {

constexpr std::size_t kMismatchesShown = 20;

bool engineAgreesWithReference(const quorvane::bench::InputSet& inputs) {
  const auto mismatches = quorvane::bench::checkResults(inputs);
  for (std::size_t i = 0; i < mismatches.size() && i < kMismatchesShown; ++i) {
    std::fprintf(stderr, "%s\n", mismatches[i].c_str());
  }
  if (!mismatches.empty()) {
    std::fprintf(stderr, "%zu disagreement(s) with the reference on the \"%s\" inputs\n",
                 mismatches.size(), inputs.name.c_str());
  }
  return mismatches.empty();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  static const quorvane::bench::InputSet inputSets[] = {quorvane::bench::ordinaryInputs(),
                                                        quorvane::bench::randomBitInputs()};
  char seed[32];
  std::snprintf(seed, sizeof seed, "0x%016llx",
                static_cast<unsigned long long>(quorvane::bench::kSeed));
  benchmark::AddCustomContext("seed", seed);

  bool agrees = true;
  for (const auto& inputs : inputSets) agrees = engineAgreesWithReference(inputs) && agrees;
  if (!agrees) return 1;

  for (const auto& inputs : inputSets) quorvane::bench::registerBenchmarks(inputs);
  quorvane::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
