// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command and batch-operation tables: built from the groups that the topic files hand in,
// and searched by name.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace quorvane::cli {

// The entries of every group, group by group, in the order given.
template <typename Entry>
std::vector<Entry> joinGroups(std::initializer_list<std::vector<Entry> (*)()> groups) {
  std::vector<Entry> table;
  for (auto group : groups) {
    const std::vector<Entry> entries = group();
    table.insert(table.end(), entries.begin(), entries.end());
  }
  return table;
}

// The entry whose `name` member equals `name`, or nullptr.
template <typename Entry>
const Entry* findByName(const std::vector<Entry>& table, std::string_view name) {
  const auto found = std::ranges::find(table, name, &Entry::name);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace quorvane::cli
