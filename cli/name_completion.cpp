// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/name_completion.h"

#include <algorithm>

#include "engine/expression/expression_names.h"

namespace quorvane::cli {
namespace {

// Works out which name is being typed at the cursor, then what can be typed to finish it. The text
// completeName inserts is only the part missing after the prefix, and with several matches it may
// be empty while the choices are still listed.
bool isNamePart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string_view nameBeforeCursor(std::string_view line, std::size_t cursor) {
  std::size_t start = std::min(cursor, line.size());
  while (start > 0 && isNamePart(line[start - 1])) --start;
  while (start < cursor && isDigit(line[start])) ++start;  // a number's digits before the name
  // In "3+12ab" with the cursor at 6, the scan back stops at 2, the digits move the start to 4,
  // and "ab" is returned. The result is a view into the caller's line.
  return line.substr(start, cursor - start);
}

NameCompletion completeName(std::string_view prefix, const ExpressionVariables& variables) {
  std::vector<std::string> matches;
  const auto add = [&](std::string_view name) {
    if (name.starts_with(prefix)) matches.emplace_back(name);
  };
  for (const FunctionName& f : functionNames()) add(f.name);
  for (const ConstantName& c : constantNames()) add(c.name);
  for (const std::string_view name : reservedNames()) {
    if (name != "i") add(name);  // "i" is complete as it stands
  }
  for (const auto& [name, value] : variables) add(name);
  std::sort(matches.begin(), matches.end());
  // A name found in two sources must count once, or a lone match would miss the branch for a
  // single name. The sort puts equal names side by side, as std::unique needs.
  matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
  if (matches.empty()) return {};
  if (matches.size() == 1) {
    const std::string& name = matches.front();
    const bool takesArgument = findFunction(name) || name == "trig";
    return {name.substr(prefix.size()) + (takesArgument ? "(" : ""), {}};
  }
  // The longest prefix shared by all: the sorted list's first and last bound it.
  const std::string& first = matches.front();
  const std::string& last = matches.back();
  // For the prefix "a" and the matches "abcd" and "abef", this runs from 1 to 2 and "b" is
  // inserted.
  std::size_t shared = prefix.size();
  while (shared < first.size() && shared < last.size() && first[shared] == last[shared]) ++shared;
  // Braces initialize left to right, so the text is copied out of first before matches, which
  // holds it, is moved.
  return {first.substr(prefix.size(), shared - prefix.size()), std::move(matches)};
}

}  // namespace quorvane::cli
