// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time per iteration of each benchmark of a report, by its registered name: with
// repetitions, their median (the aggregates come after the repetitions they sum up).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quorvane::bench {

enum class Clock { Cpu, Wall };

inline void recordTimes(const std::vector<benchmark::BenchmarkReporter::Run>& runs, Clock clock,
                        std::map<std::string, double>& times) {
  using Run = benchmark::BenchmarkReporter::Run;
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    if (run.run_type == Run::RT_Iteration ||
        (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")) {
      times[run.run_name.function_name] =
          clock == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    }
  }
}

}  // namespace quorvane::bench
