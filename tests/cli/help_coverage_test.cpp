// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language is described in three places that a user reads: --help, the summary that "help"
// prints, and docs/expressions.md. Each must list every function and constant of the engine's
// table, in its list of functions or constants, so that a name added to the table and forgotten
// in one of them fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/expression/expression_names.h"
#include "engine/number_text/character_class.h"
#include "tests/cli/tool_process.h"

namespace quorvane::cli_test {
namespace {

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The part of `text` from `begin` up to the next `end` after it; empty when `begin` is missing.
std::string_view section(std::string_view text, std::string_view begin, std::string_view end) {
  const std::size_t start = text.find(begin);
  if (start == std::string_view::npos) return {};
  const std::size_t stop = text.find(end, start + begin.size());
  return text.substr(start, stop == std::string_view::npos ? stop : stop - start);
}

// `name` as a word of its own: no letter, digit or "_" right before or after it ("re" is not
// found in "results", nor "e" in "exp").
bool holdsWord(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    const bool startsWord = at == 0 || !isNameCharacter(text[at - 1]);
    const bool endsWord = after == text.size() || !isNameCharacter(text[after]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

bool isAscii(std::string_view name) {
  for (const char byte : name) {
    if ((static_cast<unsigned char>(byte) & 0x80) != 0) return false;
  }
  return true;
}

struct Description {
  const char* where;
  std::string text;
  // Where its list of functions and its list of constants begin and end.
  std::string_view functionsBegin, functionsEnd, constantsBegin, constantsEnd;
  // How a name is written in the lists: as it stands, or in backticks (Markdown).
  bool backticks;
  // --help is ASCII: there only the constants with an ASCII spelling.
  bool asciiOnly;
};

std::vector<Description> descriptions() {
  return {
      {"--help", runTool({"--help"}).out, "Functions ", ", correctly rounded", "constants ", ";",
       false, true},
      {"help", runTool({}, "help\n").out, "Functions ", "the argument in parentheses", "Constants ",
       "\n", false, false},
      {"docs/expressions.md", fileText(QUORVANE_SOURCE_DIR "/docs/expressions.md"),
       "- **Functions**", "\n- **", "- **Constants**", "\n- **", true, false},
  };
}

std::string written(std::string_view name, bool backticks) {
  return backticks ? "`" + std::string(name) + "`" : std::string(name);
}

TEST(HelpCoverage, EveryFunctionAndConstantIsListedInEachDescription) {
  for (const Description& d : descriptions()) {
    const std::string_view functions = section(d.text, d.functionsBegin, d.functionsEnd);
    const std::string_view constants = section(d.text, d.constantsBegin, d.constantsEnd);
    ASSERT_FALSE(functions.empty()) << d.where << " has no list of functions";
    ASSERT_FALSE(constants.empty()) << d.where << " has no list of constants";
    for (const FunctionName& f : functionNames()) {
      EXPECT_TRUE(holdsWord(functions, written(f.name, d.backticks)))
          << "function " << f.name << " missing from " << d.where << ":\n"
          << functions;
    }
    for (const ConstantName& c : constantNames()) {
      if (d.asciiOnly && !isAscii(c.name)) continue;
      EXPECT_TRUE(holdsWord(constants, written(c.name, d.backticks)))
          << "constant " << c.name << " missing from " << d.where << ":\n"
          << constants;
    }
  }
}

}  // namespace
}  // namespace quorvane::cli_test
