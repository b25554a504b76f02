// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the prompt keeps its history between runs: $XDG_STATE_HOME/quorvane/history, or
// ~/.local/state/quorvane/history when XDG_STATE_HOME is unset, empty or not an absolute path
// (the XDG base directory rules). No place at all when neither gives an absolute directory.

#include <filesystem>
#include <optional>

namespace quorvane::cli {

// From the two variables' values (either may be null).
std::optional<std::filesystem::path> historyFilePath(const char* xdgStateHome, const char* home);

// From the environment of this process.
std::optional<std::filesystem::path> historyFilePath();

}  // namespace quorvane::cli
