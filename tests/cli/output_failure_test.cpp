// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written: a full device or a closed standard output is a reported failure,
// a reader that has gone away ends the tool quietly. Input that cannot be read is reported too.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/cli/tool_process.h"

namespace quorvane::cli_test {
namespace {

struct OutputCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kBatchLines = R"({"op":"add","texts":["1","2","3","4"]})"
                                "\n"
                                R"({"op":"trig","texts":["3","4"]})"
                                "\n";

// Enough requests that the answers fill the stream's buffer before the input is used up.
std::string manyBatchLinesFor(const std::string& lines) {
  std::string many;
  for (int i = 0; i < 20000; ++i) many += lines;
  return many;
}

// Each succeeds when its output can be written.
const OutputCase kOutputCases[] = {
    {"Add", {"add", "1", "2", "3", "4"}, ""},
    {"Trig", {"trig", "3", "4"}, ""},
    {"Draw", {"draw", "1", "2", "3", "4"}, ""},
    {"Batch", {"--batch"}, kBatchLines},
    {"Version", {"--version"}, ""},
    {"Help", {"--help"}, ""},
    {"Pipe", {}, "1+1\n2*3\n"},
    {"LongBatch", {"--batch"}, manyBatchLinesFor(kBatchLines)},
};

class FullDevice : public ::testing::TestWithParam<OutputCase> {};

TEST_P(FullDevice, IsAReportedFailure) {
  const OutputCase& c = GetParam();
  struct stat device {};
  if (stat("/dev/full", &device) != 0 || !S_ISCHR(device.st_mode)) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(runTool(c.args, c.input).exitCode, 0);
  const ToolRun run = runToolWritingTo(c.args, "/dev/full", c.input);
  EXPECT_EQ(run.exitCode, 1);
  // The reason is named whenever the write failed, at the last flush or long before it.
  EXPECT_EQ(run.err, "Cannot write the output: No space left on device.\n");
}

// Many answers, so that the batch meets the closed pipe with input still waiting.
std::string manyBatchLines() {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += kBatchLines;
  return lines;
}

class ClosedPipe : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ClosedPipe, EndsTheToolQuietly) {
  const OutputCase& c = GetParam();
  const ToolRun run =
      runToolIntoClosedPipe(c.args, c.name == std::string("Batch") ? manyBatchLines() : c.input);
  EXPECT_EQ(run.exitCode, 128 + SIGPIPE);
  EXPECT_EQ(run.err, "");
}

class ClosedOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ClosedOutput, IsAReportedFailure) {
  const OutputCase& c = GetParam();
  const ToolRun run = runToolWithoutOutput(c.args, c.input);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, ::testing::StartsWith("Cannot write the output"));
}

// Standard input that cannot be read (a directory: EISDIR) is not the end of the input.
TEST(UnreadableInput, IsAReportedFailure) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--batch"}, std::vector<std::string>{}}) {
    const ToolRun run = runToolReadingFrom(args, "/");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Cannot read the input: Is a directory.\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDevice, ::testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Cases, ClosedPipe, ::testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Cases, ClosedOutput, ::testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane::cli_test
