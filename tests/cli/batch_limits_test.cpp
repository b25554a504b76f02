// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines that once stalled the batch or ended it early: beyond its limits, or holding a NUL byte.
// Each is refused with a "request" error answer between two good lines, which must be answered
// as ever. The sizes are what took minutes or gigabytes before; the tests' time limit is the
// hang guard (the speed itself is measured in bench/).

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/tool_process.h"

namespace quorvane::cli_test {
namespace {

const std::string kGood = R"({"op":"add","texts":["1","2","3","4"]})";
const std::string kGoodAnswer = R"({"ok":true,"re":"4","im":"6"})";

std::string requestError(const std::string& message) {
  return R"({"ok":false,"error":"request","message":")" + message + "\"}";
}

// A request with `count` members besides "op", named m0, m1, ...
std::string manyMembers(int count) {
  std::string line = R"({"op":"add")";
  for (int i = 0; i < count; ++i) line += ",\"m" + std::to_string(i) + "\":\"\"";
  return line + "}";
}

struct LimitCase {
  const char* name;
  std::string line;
  std::string answer;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr std::size_t kLongest = std::size_t{4} << 20;

const LimitCase kLimitCases[] = {
    // Quadratic in the member count before: 100,000 members took half a minute.
    {"HundredThousandMembers", manyMembers(100000),
     requestError("an object holds at most 64 members")},
    // At the limit the line is read as a request like any other.
    {"SixtyFourMembersAreRead", manyMembers(63),
     requestError("unknown member \\\"m0\\\" for op \\\"add\\\"")},
    {"ManyMembersDeeper", R"({"op":"add","x":)" + manyMembers(100000) + "}",
     requestError("an object holds at most 64 members")},
    {"DeepLine", std::string(kLongest, '['),
     requestError("objects and arrays nest at most 32 deep")},
    {"ThirtyTwoDeep", R"({"op":"add","x":)" + std::string(31, '[') + std::string(31, ']') + "}",
     requestError("unknown member \\\"x\\\" for op \\\"add\\\"")},
    {"ThirtyThreeDeep", R"({"op":"add","x":)" + std::string(32, '[') + std::string(32, ']') + "}",
     requestError("objects and arrays nest at most 32 deep")},
    // Bytes beyond the longest line, which is dropped as it is read.
    {"OverlongLine", std::string(kLongest + 1, ' '),
     requestError("a request line holds at most 4194304 bytes")},
    {"LongestLine", std::string(kLongest - kGood.size(), ' ') + kGood, kGoodAnswer},
    // The JSON parser stops at a NUL byte, which would answer the request before it.
    {"NulAfterRequest", kGood + std::string(1, '\0') + "garbage",
     requestError("a request line must not hold a NUL byte")},
    {"NulInText", R"({"op":"eval","text":"1)" + std::string(1, '\0') + R"("})",
     requestError("a request line must not hold a NUL byte")},
};

class BatchLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BatchLimit, IsRefusedAndTheBatchGoesOn) {
  const LimitCase& c = GetParam();
  const ToolRun run = runTool({"--batch"}, kGood + "\n" + c.line + "\n" + kGood + "\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kGoodAnswer + "\n" + c.answer + "\n" + kGoodAnswer + "\n");
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchLimit, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An overlong last line without a line end, after which the input ends.
TEST(BatchLimit, OverlongLastLineIsAnsweredToo) {
  const ToolRun run = runTool({"--batch"}, kGood + "\n" + std::string(3 * kLongest, '{'));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            kGoodAnswer + "\n" + requestError("a request line holds at most 4194304 bytes") + "\n");
}

}  // namespace
}  // namespace quorvane::cli_test
