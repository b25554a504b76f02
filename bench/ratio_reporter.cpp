#include "ratio_reporter.h"

#include <cstdio>

namespace quorvane::bench {
namespace {

constexpr const char* kInputSetNames[] = {"ordinary", "bits"};

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    // With repetitions the median stands for the benchmark; its name carries a suffix.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      medianNanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
    } else if (run.run_type == Run::RT_Iteration) {
      nanosecondsByName_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  const auto time = [this](const std::string& name) {
    if (const auto median = medianNanoseconds_.find(name); median != medianNanoseconds_.end()) {
      return median->second;
    }
    const auto found = nanosecondsByName_.find(name);
    return found == nanosecondsByName_.end() ? 0.0 : found->second;
  };
  const auto printRatio = [&time](const std::string& numerator, const std::string& denominator,
                                  const char* target) {
    if (time(numerator) == 0 || time(denominator) == 0) return;
    std::printf("%-34s %6.2fx %s  (target %s)\n", (numerator + " / ").c_str(),
                time(numerator) / time(denominator), denominator.c_str(), target);
  };
  for (const std::string set : kInputSetNames) {
    printRatio("NumberToText/" + set, "snprintf_15g/" + set, "1.5x");
    printRatio("NumberFromText/" + set, "strtod/" + set, "3x");
    if (time("ComplexDivideText/" + set) != 0) {
      std::printf("%-34s %8.0f ns  (target 5000 ns)\n", ("ComplexDivideText/" + set).c_str(),
                  time("ComplexDivideText/" + set));
    }
  }
}

}  // namespace quorvane::bench
