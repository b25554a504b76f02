// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the prompt keeps its history between runs: $XDG_STATE_HOME/quorvane/history, or
// ~/.local/state/quorvane/history when XDG_STATE_HOME is unset, empty or not an absolute path
// (the XDG base directory rules). No place at all when neither gives an absolute directory.
//
// The file is UTF-8 text: the header line kHistoryHeader, then one typed line per line, oldest
// first. Each new line is appended with one write, so that prompts running at the same time all
// keep theirs and a failure (a full disk) never leaves half a line: a short write is cut back.
// Only when the file holds twice the lines the prompt recalls is it rewritten with the newest
// ones, into a new file renamed over the old. Appending and rewriting hold an flock on the file,
// so that neither loses the other's line. libedit's own format, which earlier versions wrote, is
// read and rewritten in this one on the first new line. Any other file at that place (a text of
// the user's, a FIFO, a device, a directory) is not ours: it is left as it is, never opened for
// a read that could wait, and the prompt keeps no history for that run. Which file is ours is
// told from its first line alone, and only the end of it is read (kHeldHistoryBytes), so that a
// file of any size costs the prompt's start no more than a short one.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors.h"

namespace quorvane::cli {

inline constexpr std::string_view kHistoryHeader = "# quorvane-calc history 1";

// The most of a history file that is read: its end, which holds the newest lines. A file of any
// size is so read in bounded time and memory; what lies before is dropped by the next rewrite.
inline constexpr std::size_t kHeldHistoryBytes = std::size_t{16} << 20;

// The history file cannot be used: not ours, unreadable or unwritable.
class HistoryError : public Exception {
 public:
  using Exception::Exception;
  std::string_view className() const noexcept override { return "HistoryError"; }
};

// From the two variables' values (either may be null).
std::optional<std::filesystem::path> historyFilePath(const char* xdgStateHome, const char* home);

// From the environment of this process.
std::optional<std::filesystem::path> historyFilePath();

class HistoryFile {
 public:
  // Reads the file; a missing one (or a missing directory on the way) is an empty history, made
  // when the first line is appended. Throws HistoryError when the file is not ours or cannot be
  // read, leaving it untouched. `recalled` is how many of the newest lines the prompt keeps.
  HistoryFile(std::filesystem::path path, std::size_t recalled);

  // The newest lines of the file, at most `recalled`, oldest first; a line longer than the
  // language's limit (kLongestExpressionLine) is left out.
  const std::vector<std::string>& lines() const { return lines_; }
  // Whether such a line was left out; it goes at the next rewrite.
  bool skippedLongLine() const { return skippedLongLine_; }

  // Appends `line` (which holds no line break), making the missing directories (readable by the
  // user alone, as the XDG rules ask) and the file. Throws HistoryError when it cannot, the lines
  // in the file kept whole.
  void append(std::string_view line);

 private:
  void rewrite();

  std::filesystem::path path_;
  std::size_t recalled_;
  std::vector<std::string> lines_;
  // The lines the file holds as far as this process knows (other prompts may add theirs).
  std::size_t linesInFile_ = 0;
  bool oldFormat_ = false;
  bool skippedLongLine_ = false;
};

}  // namespace quorvane::cli
