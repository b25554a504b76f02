// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/differential_check.h"

#include <cstdio>
#include <iostream>

namespace quorvane::reference {

namespace {

// Passed to compareSample as its stopping point, so it limits the length of a failing run as well
// as the number of messages.
constexpr std::size_t kShownMismatches = 5;

std::string kindName(RequestKind kind) {
  switch (kind) {
    case RequestKind::Reading:
      return "Reading";
    case RequestKind::Printing:
      return "Printing";
    default:
      return "Arithmetic";
  }
}

std::string hexSeed(std::uint64_t seed) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(seed));
  return text;
}

}  // namespace

// The three samples can share a seed because compareSample builds a new RandomSource for each: the
// draws of one kind never shift those of another.
std::vector<DifferentialSample> samplesOfEveryKind(std::uint64_t seed, std::size_t count) {
  return {{RequestKind::Reading, seed, count},
          {RequestKind::Printing, seed, count},
          {RequestKind::Arithmetic, seed, count}};
}

void PrintTo(const DifferentialSample& sample, std::ostream* out) {
  *out << kindName(sample.kind) << " sample, seed " << hexSeed(sample.seed) << ", " << sample.count
       << " requests";
}

// gtest needs these suffixes to be unique within an instantiation and made of letters, digits or
// underscores. The kind alone is enough only while a list holds one sample per kind.
std::string sampleName(const ::testing::TestParamInfo<DifferentialSample>& info) {
  return kindName(info.param.kind);
}

// Logs the seed and the statistics, and fails with the first few mismatches.
TEST_P(DifferentialTest, AgreesWithX87Reference) {
  const DifferentialSample& sample = GetParam();
  const std::string name = kindName(sample.kind);
  // Flushed before the run starts, so the seed is already in the log if the comparison crashes or
  // hangs.
  std::cout << "[ x87 reference ] " << name << ": seed " << hexSeed(sample.seed) << ", "
            << sample.count << " requests" << std::endl;
  RecordProperty("seed", hexSeed(sample.seed));

  const SampleReport report =
      compareSample(sample.kind, sample.seed, sample.count, kShownMismatches);
  std::cout << "[ x87 reference ] " << name << ": " << report.compared << " compared, "
            << report.mismatched << " mismatched"
            << (report.compared < sample.count ? ", stopped early" : "") << std::endl;
  // ADD_FAILURE doesn't end the test, so each kept mismatch is reported and the two totals below
  // are still checked.
  for (const std::string& mismatch : report.shownMismatches) ADD_FAILURE() << mismatch;
  EXPECT_EQ(report.mismatched, 0u);
  // Fails when the run stopped early. If the fifth mismatch falls on the very last request, this
  // check passes and only the one above fails.
  EXPECT_EQ(report.compared, sample.count);
}

}  // namespace quorvane::reference
