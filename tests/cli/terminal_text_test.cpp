// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Messages that quote an operand, as the plain commands write them to a terminal and as the batch
// answers carry them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cli/streams.h"
#include "engine/number_text/number_from_text.h"
#include "tests/cli/tool_process.h"

namespace quorvane::cli {
namespace {

using cli_test::runTool;
using cli_test::ToolRun;

// The message of the conversion error for `text`.
std::string refusal(const std::string& text) {
  try {
    numberFromText(text, {'.'});
  } catch (const Exception& error) {
    return terminalMessage(error);
  }
  return "accepted";
}

TEST(TerminalMessage, EscapesControlBytes) {
  EXPECT_EQ(refusal("\x1b[2J1"), "'\\x1b[2J1' is not a valid floating point value.");
  EXPECT_EQ(refusal(std::string("1\0\t\n\x7f", 5)),
            "'1\\x00\\x09\\x0a\\x7f' is not a valid floating point value.");
  // Characters that a terminal shows as themselves stay.
  EXPECT_EQ(refusal("\xc3\xa9"), "'\xc3\xa9' is not a valid floating point value.");
}

TEST(TerminalText, EscapesC1ControlsStrayBytesAndBlankLookAlikes) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      // CSI, which a terminal acts on; the ends of the C1 range; a no-break space.
      {"\xc2\x9b[2J", "\\u009b[2J"},
      {"\xc2\x80\xc2\x9f\xc2\xa0", "\\u0080\\u009f\\u00a0"},
      // Not UTF-8: a stray byte, a sequence cut short.
      {"1\xff", "1\\xff"},
      {"\xc3", "\\xc3"},
      // A zero width space, a right-to-left override.
      {"\xe2\x80\x8b\xe2\x80\xae", "\\u200b\\u202e"},
      // A dash and the euro sign are seen as what they are.
      {"\xe2\x80\x93\xe2\x82\xac", "\xe2\x80\x93\xe2\x82\xac"},
  };
  for (const Case& c : cases) EXPECT_EQ(terminalText(c.text), c.shown) << c.shown;
}

TEST(TerminalMessage, QuotesTheFirstThousandBytesAndTheLength) {
  const std::string digits(100'000, '7');
  EXPECT_EQ(refusal(digits + "x"), "'" + std::string(1000, '7') +
                                       "...' (100001 bytes) is not a valid floating point value.");
  // Exactly 1,000 bytes stay whole.
  const std::string thousand = std::string(999, '7') + "x";
  EXPECT_EQ(refusal(thousand), "'" + thousand + "' is not a valid floating point value.");
  // The cut never splits a UTF-8 character: "a" then 600 two-byte characters keeps 499 of them.
  std::string accented = "a";
  for (int i = 0; i < 600; ++i) accented += "\xc3\xa9";
  EXPECT_EQ(refusal(accented), "'" + accented.substr(0, 999) +
                                   "...' (1201 bytes) is not a valid floating point value.");
}

TEST(TerminalMessage, MessagesWithoutAQuoteStayWhole) {
  EXPECT_EQ(terminalMessage(EOverflow()), "Floating point overflow.");
}

TEST(PlainCommandMessage, IsEscapedAndShortOnStandardError) {
  const ToolRun escape = runTool({"add", "\x1b]0;owned\x07", "0", "0", "0"});
  EXPECT_EQ(escape.exitCode, 1);
  EXPECT_EQ(escape.err, "'\\x1b]0;owned\\x07' is not a valid floating point value.\n");
  const ToolRun huge = runTool({"trig", std::string(100'000, '1') + "x", "0"});
  EXPECT_EQ(huge.exitCode, 1);
  EXPECT_EQ(huge.err, "'" + std::string(1000, '1') +
                          "...' (100001 bytes) is not a valid floating point value.\n");
}

TEST(PipeMessage, IsShortAndEscapedAsTheCommandsWriteIt) {
  const std::string operand = std::string(100'000, '1') + ".5.5";
  const ToolRun run = runTool({}, operand + "\n1\xc2\x9b" + "2\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "line 1: '" + std::string(1000, '1') +
                         "...' (100004 bytes) is not a valid floating point value.\n"
                         "line 2: Syntax error at column 2: found \"\\u009b\" where an operator "
                         "was expected.\n");
}

TEST(UsageMessage, IsEscaped) {
  const ToolRun run = runTool({"--\x1b[2J"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err,
              ::testing::StartsWith("The following argument was not expected: --\\x1b[2J\n"));
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

TEST(BatchMessage, KeepsTheWholeTextJsonEscaped) {
  const std::string text = "\x1b" + std::string(5000, '1') + "x";
  const nlohmann::json request = {{"op", "parse"}, {"text", text}};
  const ToolRun run = runTool({"--batch"}, request.dump() + "\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "the raw byte stays out of the answer";
  const nlohmann::json answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["message"], "'" + text + "' is not a valid floating point value");
}

}  // namespace
}  // namespace quorvane::cli
