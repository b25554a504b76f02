// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_suggestion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "engine/expression/expression_names.h"

namespace quorvane::cli {
namespace {

constexpr std::size_t kMostEdits = 2;
// How close a name is: 0 for the same letters in another case, 1 for a prefix either way, then
// 1 + the number of edits.
constexpr std::size_t kSameLetters = 0;
constexpr std::size_t kPrefix = 1;

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

// The optimal string alignment distance: insertions, deletions, substitutions and swaps of two
// neighbours. Written here because the names are a few letters long and no packaged library
// would be smaller than these lines.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

std::optional<std::size_t> closeness(std::string_view word, std::string_view name) {
  if (word == name) return kSameLetters;
  if (word.starts_with(name) || name.starts_with(word)) return kPrefix;
  const std::size_t edits = editDistance(word, name);
  if (edits <= kMostEdits) return kPrefix + edits;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> commandMeant(std::string_view word) {
  const std::string lower = lowerCase(word);
  if (!isVariableName(lower)) return std::nullopt;
  std::optional<std::string_view> best;
  std::size_t bestCloseness = 0;
  for (const CommandSpec& command : commandTable()) {
    if (command.run == nullptr) continue;  // the batch's alone
    const std::optional<std::size_t> close = closeness(lower, command.name);
    if (close && (!best || *close < bestCloseness)) {
      best = command.name;
      bestCloseness = *close;
    }
  }
  return best;
}

}  // namespace quorvane::cli
