// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/history_file.h"

#include <cstdlib>

namespace quorvane::cli {
namespace {

std::optional<std::filesystem::path> absoluteDirectory(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path directory(value);
  if (!directory.is_absolute()) return std::nullopt;
  return directory;
}

}  // namespace

std::optional<std::filesystem::path> historyFilePath(const char* xdgStateHome, const char* home) {
  std::optional<std::filesystem::path> state = absoluteDirectory(xdgStateHome);
  if (!state) {
    const std::optional<std::filesystem::path> homeDirectory = absoluteDirectory(home);
    if (!homeDirectory) return std::nullopt;
    state = *homeDirectory / ".local" / "state";
  }
  return *state / "quorvane" / "history";
}

std::optional<std::filesystem::path> historyFilePath() {
  return historyFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

}  // namespace quorvane::cli
