// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the golden request/answer lines of batch_cases.txt through the built tool.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/tool_process.h"

namespace quorvane::cli_test {
namespace {

// Golden cases come from a text file in which "!" opens a section with the tool's arguments, ">"
// gives a request and "<" or "<~" its expected answer, whole or just the start. readGoldenFile
// turns these lines into sections; checkSection feeds one section's requests to a single run of
// the tool and compares its output lines with the answers by position. Line numbers travel with
// the cases so that a mismatch can name its place in the file.
struct GoldenCase {
  int lineNumber;  // of the request in the file
  std::string request;
  std::string answer;
  bool answerIsPrefix;
};

struct GoldenSection {
  std::vector<std::string> args;
  std::vector<GoldenCase> cases;
};

// Splits at white space without any quoting, so an argument on a "!" line cannot itself hold a
// space.
std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> result;
  for (std::string word; stream >> word;) result.push_back(word);
  return result;
}

// The text after a marker such as ">", with the one space that follows it.
std::string afterMarker(const std::string& line, std::size_t markerLength) {
  // The size test keeps the start of substr within the line: "<~ ab" with length 2 gives "ab", and
  // a bare ">" gives an empty request instead of an exception.
  return line.size() > markerLength ? line.substr(markerLength + 1) : std::string();
}

std::vector<GoldenSection> readGoldenFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  std::vector<GoldenSection> sections;
  bool awaitingAnswer = false;
  int lineNumber = 0;
  for (std::string line; std::getline(file, line);) {
    ++lineNumber;
    if (line.starts_with("!")) {
      sections.push_back({words(line.substr(1)), {}});
    } else if (line.starts_with(">")) {
      EXPECT_FALSE(awaitingAnswer) << "line " << lineNumber << ": request without answer above";
      EXPECT_FALSE(sections.empty()) << "line " << lineNumber << ": request before any section";
      // EXPECT_ only records a failure and goes on, so without this return back() would be called
      // on an empty vector.
      if (sections.empty()) return {};
      sections.back().cases.push_back({lineNumber, afterMarker(line, 1), "", false});
      awaitingAnswer = true;
    } else if (line.starts_with("<")) {
      EXPECT_TRUE(awaitingAnswer) << "line " << lineNumber << ": answer without request";
      // Skipping a second answer keeps it from overwriting the one already stored for the request
      // above.
      if (!awaitingAnswer) continue;
      const bool isPrefix = line.starts_with("<~");
      sections.back().cases.back().answer = afterMarker(line, isPrefix ? 2 : 1);
      sections.back().cases.back().answerIsPrefix = isPrefix;
      awaitingAnswer = false;
    }
  }
  EXPECT_FALSE(awaitingAnswer) << "the last request has no answer";
  return sections;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

void checkSection(const GoldenSection& section) {
  std::string input;
  // One run takes all requests of the section, so what an eval leaves in "ans" is there for the
  // later ones.
  for (const GoldenCase& c : section.cases) input += c.request + "\n";
  const ToolRun run = runTool(section.args, input);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> answers = lines(run.out);
  // ASSERT_ is needed because the loop indexes section.cases by the number of answers; it leaves
  // only this function, so later sections still run.
  ASSERT_EQ(answers.size(), section.cases.size()) << "one answer line per request";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const GoldenCase& c = section.cases[i];
    SCOPED_TRACE("batch_cases.txt:" + std::to_string(c.lineNumber) + ": " + c.request);
    if (c.answerIsPrefix) {
      EXPECT_TRUE(answers[i].starts_with(c.answer)) << answers[i];
    } else {
      EXPECT_EQ(answers[i], c.answer);
    }
  }
}

TEST(BatchGolden, EveryRequestGetsItsAnswer) {
  const std::vector<GoldenSection> sections = readGoldenFile(QUORVANE_BATCH_CASES);
  std::size_t casesRun = 0;
  for (const GoldenSection& section : sections) {
    std::string args;
    for (const std::string& arg : section.args) args += " " + arg;
    SCOPED_TRACE("section:" + args);
    checkSection(section);
    casesRun += section.cases.size();
  }
  // A file that fails to load or parse must not pass as "nothing wrong".
  EXPECT_GT(casesRun, 0U) << "no golden case ran";
}

}  // namespace
}  // namespace quorvane::cli_test
