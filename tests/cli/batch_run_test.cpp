// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each run of the batch keeps its own expressions: "ans" and the variables carry from one eval
// request to the next within a run, and never into another run in the same process.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/batch.h"

namespace quorvane::cli {
namespace {

// The answer's real part, or its error class when it failed.
std::string evalResult(LineAnswerer& answerer, const std::string& text) {
  const nlohmann::json answer =
      nlohmann::json::parse(answerer.answer(R"({"op":"eval","text":")" + text + "\"}"));
  return answer["ok"] ? answer["re"].get<std::string>() : answer["error"].get<std::string>();
}

TEST(BatchRun, AnsAndVariablesStayWithTheirAnswerer) {
  LineAnswerer first(NumberFormat{});
  EXPECT_EQ(evalResult(first, "x = 1+2"), "3");
  EXPECT_EQ(evalResult(first, "ans*2"), "6");
  EXPECT_EQ(evalResult(first, "x+1"), "4");

  LineAnswerer second(NumberFormat{});
  EXPECT_EQ(evalResult(second, "ans"), "0");
  EXPECT_EQ(evalResult(second, "x"), "ESyntaxError");
  // The first run goes on where it was.
  EXPECT_EQ(evalResult(first, "ans"), "4");
}

TEST(BatchRun, EachRunOfTheBatchStartsAfresh) {
  const std::string input =
      "{\"op\":\"eval\",\"text\":\"ans+1\"}\n"
      "{\"op\":\"eval\",\"text\":\"ans+1\"}\n";
  std::string answers[2];
  for (std::string& answer : answers) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(in, out, err, NumberFormat{}), 0) << err.str();
    answer = out.str();
  }
  EXPECT_NE(answers[0].find(R"("re":"2")"), std::string::npos) << answers[0];
  EXPECT_EQ(answers[1], answers[0]);
}

}  // namespace
}  // namespace quorvane::cli
