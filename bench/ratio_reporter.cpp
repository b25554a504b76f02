// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <utility>

namespace quorvane::bench {
namespace {

// Finalize rebuilds the benchmark names from these, so each must equal the name of an InputSet; a
// set that is not listed gets no ratio lines.
constexpr const char* kInputSetNames[] = {"ordinary", "bits"};

}  // namespace

RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

// The library calls this repeatedly during the run, so the times gather in the two maps until
// Finalize reads them.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    // With repetitions the median stands for the benchmark; its name carries a suffix.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      // run_name leaves out the aggregate's suffix, so Finalize can search both maps with the same
      // name.
      medianNanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
    } else if (run.run_type == Run::RT_Iteration) {
      // Each repetition overwrites the one before; the value left counts only if no median
      // arrives.
      nanosecondsByName_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  // Prefers the median, then the plain run. A benchmark that was filtered out or failed gives 0,
  // which the callers below take as "print no line".
  const auto time = [this](const std::string& name) {
    if (const auto median = medianNanoseconds_.find(name); median != medianNanoseconds_.end()) {
      return median->second;
    }
    const auto found = nanosecondsByName_.find(name);
    return found == nanosecondsByName_.end() ? 0.0 : found->second;
  };
  // The same stream as the table above, so that the lines stay in order.
  const auto printLine = [this](const char* format, const std::string& name, double figure,
                                const std::string& suffix) {
    char line[160];
    std::snprintf(line, sizeof line, format, name.c_str(), figure, suffix.c_str());
    GetOutputStream() << line;
  };
  for (const std::string set : kInputSetNames) {
    const std::pair<std::string, std::string> ratios[] = {
        {"numberToText/" + set, "snprintf_15g/" + set}, {"numberFromText/" + set, "strtod/" + set}};
    // Matched to the ratios by index, so both arrays must keep the same order.
    const char* targets[] = {"1.5x", "3x"};
    for (int i = 0; i < 2; ++i) {
      const auto& [numerator, denominator] = ratios[i];
      // A filter may have run only one of the two; skipping the pair also avoids dividing by zero.
      if (time(numerator) == 0 || time(denominator) == 0) continue;
      // For example, 300 ns over 200 ns prints as 1.50x.
      printLine("%-34s %6.2fx %s", numerator + " /", time(numerator) / time(denominator),
                denominator + "  (target " + targets[i] + ")\n");
    }
    const std::string division = "ComplexDivideText/" + set;
    if (time(division) != 0)
      printLine("%-34s %8.0f ns%s", division, time(division), "  (target 5000 ns)\n");
  }
}

}  // namespace quorvane::bench
