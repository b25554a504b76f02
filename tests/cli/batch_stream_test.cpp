// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the golden file cannot hold: input bytes that are not valid UTF-8, and the answering of
// each line before the next is sent.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/tool_process.h"

namespace quorvane::cli_test {
namespace {

using nlohmann::json;

TEST(BatchBytes, InvalidUtf8LineIsARequestErrorWithValidJsonAnswer) {
  // A lone 0xFF inside a text: not valid UTF-8, so not valid JSON. The parser's message quotes
  // the byte, which the answer must still carry as valid UTF-8 (U+FFFD).
  const ToolRun run = runTool({"--batch"},
                              "{\"op\":\"parse\",\"text\":\"1\xff\"}\n"
                              "{\"op\":\"parse\",\"text\":\"1\"}\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::size_t firstEnd = run.out.find('\n');
  ASSERT_NE(firstEnd, std::string::npos);
  const std::string first = run.out.substr(0, firstEnd);
  EXPECT_EQ(first.find('\xff'), std::string::npos) << "raw byte copied into the answer";
  ASSERT_TRUE(json::accept(first)) << first;
  const json answer = json::parse(first);
  EXPECT_EQ(answer["ok"], false);
  EXPECT_EQ(answer["error"], "request");
  EXPECT_NE(answer["message"].get<std::string>().find("\xef\xbf\xbd"), std::string::npos)
      << "the offending byte is shown as U+FFFD";
  EXPECT_EQ(
      run.out.substr(firstEnd + 1),
      "{\"ok\":true,\"extended\":\"3fff8000000000000000\",\"double\":\"3ff0000000000000\"}\n");
}

TEST(BatchBytes, LastLineWithoutLineEndIsAnswered) {
  const ToolRun run = runTool({"--batch"}, R"({"op":"add","texts":["1","2","3","4"]})");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "{\"ok\":true,\"re\":\"4\",\"im\":\"6\"}\n");
}

TEST(BatchBytes, EmptyInputGivesNoAnswers) {
  const ToolRun run = runTool({"--batch"}, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

TEST(BatchSessionTest, EachAnswerArrivesBeforeTheNextRequest) {
  // A driver that waits for each answer before it sends the next line would hang if answers sat
  // in a buffer; the patience only turns such a hang into a failure.
  BatchSession session;
  session.send(R"({"op":"div","texts":["1","2","3","4"]})");
  EXPECT_EQ(session.receive(std::chrono::seconds(60)), R"({"ok":true,"re":"0.44","im":"0.08"})");
  session.send("oops");
  EXPECT_TRUE(
      session.receive(std::chrono::seconds(60)).starts_with(R"({"ok":false,"error":"request")"));
  session.send(R"({"op":"format","double":"3ff8000000000000"})");
  EXPECT_EQ(session.receive(std::chrono::seconds(60)), R"({"ok":true,"text":"1.5"})");
  EXPECT_EQ(session.finish(), 0);
}

}  // namespace
}  // namespace quorvane::cli_test
