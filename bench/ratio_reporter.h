// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console report followed by the ratios the README quotes, per input set:
//   numberToText / snprintf_15g     target at most 1.5
//   numberFromText / strtod         target at most 3
// and the time of ComplexDivideText, target under 5 microseconds. The ratios are printed, never
// judged: timing depends on the machine.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quorvane::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal: logs and pipes get plain text.
  RatioReporter();
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // CPU time per iteration in nanoseconds: the machine may be shared, and wall time would charge
  // the other processes to the benchmark.
  std::map<std::string, double> nanosecondsByName_;
  std::map<std::string, double> medianNanoseconds_;
};

}  // namespace quorvane::bench
