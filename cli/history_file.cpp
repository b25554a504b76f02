// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "cli/expression_lines.h"
#include "cli/file_descriptor.h"
#include "cli/whole_file.h"

namespace quorvane::cli {
namespace {

// What libedit's history_save writes first; its lines are encoded by strvis(3).
constexpr std::string_view kLibeditHeader = "_HiStOrY_V2_";

std::optional<std::filesystem::path> absoluteDirectory(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path directory(value);
  if (!directory.is_absolute()) return std::nullopt;
  return directory;
}

std::string reason(int error) {
  return std::generic_category().message(error);
}

HistoryError notOurs(const std::filesystem::path& path) {
  return HistoryError("The history file " + path.string() +
                      " is not a quorvane-calc history: it is left as it is, and the lines typed "
                      "now are not kept");
}

HistoryError unreadable(const std::filesystem::path& path, int error) {
  return HistoryError("The history file " + path.string() + " cannot be read (" + reason(error) +
                      "): it is left as it is, and the lines typed now are not kept");
}

HistoryError unwritable(const std::filesystem::path& path, int error) {
  return HistoryError("The history cannot be written to " + path.string() + ": " + reason(error));
}

// Opens `path` without waiting on a FIFO or a terminal, and only as a regular file. An
// unopenable path gives a closed descriptor with errno set.
FileDescriptor openRegular(const std::filesystem::path& path, int flags) {
  FileDescriptor file(
      ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, S_IRUSR | S_IWUSR));
  struct stat status {};
  if (file && (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
    throw notOurs(path);
  }
  return file;
}

// Waits for the lock; true when `file` is still the one at `path` once it holds it, false when
// a rewrite has renamed another file over it meanwhile.
bool lockCurrent(const FileDescriptor& file, const std::filesystem::path& path, int operation) {
  while (::flock(file.get(), operation) != 0) {
    if (errno != EINTR) return true;  // a file system without locks: go on unlocked
  }
  struct stat locked {};
  struct stat current {};
  if (::fstat(file.get(), &locked) != 0 || ::stat(path.c_str(), &current) != 0) return true;
  return locked.st_dev == current.st_dev && locked.st_ino == current.st_ino;
}

// Writes all of `text` at the file's end, or cuts the file back to `size` and returns the error.
int appendWhole(int fd, std::string_view text, off_t size) {
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      const int error = count < 0 ? errno : ENOSPC;
      // Under the file-size limit or on a full disk, a shorter file is always allowed.
      while (::ftruncate(fd, size) != 0 && errno == EINTR) {
      }
      return error;
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

int octalDigit(char c) {
  return c >= '0' && c <= '7' ? c - '0' : -1;
}

// A line as strvis(3) wrote it: backslash escapes for the space, the backslash, control and
// non-ASCII bytes. Escapes other than those it writes by default stay as they are.
std::string unvis(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      line += text[i];
      continue;
    }
    const char next = text[i + 1];
    if (i + 3 < text.size() && octalDigit(next) >= 0 && octalDigit(text[i + 2]) >= 0 &&
        octalDigit(text[i + 3]) >= 0) {
      line += static_cast<char>(octalDigit(next) * 64 + octalDigit(text[i + 2]) * 8 +
                                octalDigit(text[i + 3]));
      i += 3;
    } else if (next == '\\') {
      line += '\\';
      ++i;
    } else if (next == 's') {
      line += ' ';
      ++i;
    } else if (next == 't') {
      line += '\t';
      ++i;
    } else {
      line += '\\';
    }
  }
  return line;
}

enum class Format { Empty, Ours, Libedit, Foreign };

struct FileStart {
  Format format = Format::Empty;
  off_t bodyStart = 0;  // where the first line after the header begins
};

// Tells the file's format from its first line alone, so that a large file that is not ours (a
// disk image, a gigabyte of NULs) is refused without being read.
FileStart startOf(int fd, off_t size) {
  if (size == 0) return {};
  std::array<char, std::max(kHistoryHeader.size(), kLibeditHeader.size()) + 1> start{};
  const ssize_t count = ::pread(fd, start.data(), start.size(), 0);
  const std::string_view text(start.data(), count < 0 ? 0 : static_cast<std::size_t>(count));
  for (const auto& [header, format] :
       {std::pair{kHistoryHeader, Format::Ours}, std::pair{kLibeditHeader, Format::Libedit}}) {
    if (!text.starts_with(header)) continue;
    if (text.size() == header.size() && size == static_cast<off_t>(header.size())) {
      return {format, size};
    }
    if (text.size() > header.size() && text[header.size()] == '\n') {
      return {format, static_cast<off_t>(header.size() + 1)};
    }
  }
  return {Format::Foreign, 0};
}

// Reads `size` bytes at `offset`, or returns false with errno set.
bool readAt(int fd, std::string& bytes, off_t offset, std::size_t size) {
  bytes.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t count =
        ::pread(fd, bytes.data() + done, size - done, offset + static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) break;  // cut short meanwhile
    done += static_cast<std::size_t>(count);
  }
  bytes.resize(done);
  return true;
}

struct HeldLines {
  std::vector<std::string> lines;  // the newest, at most `recalled`, oldest first
  bool whole = true;               // every line of the file is among them
  bool skippedLong = false;        // a line longer than the language's limit was left out
};

// The newest lines of a history file, read from its last kHeldHistoryBytes only: what the
// prompt keeps, whatever the size of the file. Throws HistoryError when it cannot be read.
HeldLines newestLines(int fd, const std::filesystem::path& path, off_t size, FileStart start,
                      std::size_t recalled) {
  HeldLines held;
  const off_t windowStart = std::max(start.bodyStart, size - static_cast<off_t>(kHeldHistoryBytes));
  std::string window;
  if (!readAt(fd, window, windowStart, static_cast<std::size_t>(size - windowStart))) {
    throw unreadable(path, errno);
  }
  std::string_view rest = window;
  // A window that begins inside the file may begin inside a line: that first piece is no line.
  std::string_view cut;
  if (windowStart > start.bodyStart) {
    held.whole = false;
    cut = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), cut.size() + 1));
    held.skippedLong = cut.size() > kLongestExpressionLine;
  }
  while (!rest.empty()) {
    if (rest.back() == '\n') rest.remove_suffix(1);
    const std::size_t lineStart = rest.rfind('\n') + 1;  // 0 when there is none
    const std::string_view line = rest.substr(lineStart);
    rest.remove_suffix(line.size());
    if (line.empty()) continue;
    if (line.size() > kLongestExpressionLine) {
      held.skippedLong = true;
      continue;
    }
    if (held.lines.size() == recalled) {
      held.whole = false;
      break;
    }
    std::string kept = start.format == Format::Libedit ? unvis(line) : std::string(line);
    if (kept.find('\n') == std::string::npos) held.lines.push_back(std::move(kept));
  }
  std::reverse(held.lines.begin(), held.lines.end());
  return held;
}

// Makes the missing directories of `directory` for the user alone. A failure shows when the
// file is opened.
void makeDirectories(const std::filesystem::path& directory) {
  std::error_code error;
  if (directory.empty() || std::filesystem::exists(directory, error)) return;
  makeDirectories(directory.parent_path());
  ::mkdir(directory.c_str(), S_IRWXU);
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

HistoryFile::HistoryFile(std::filesystem::path path, std::size_t recalled)
    : path_(std::move(path)), recalled_(recalled) {
  const FileDescriptor file = openRegular(path_, O_RDONLY);
  if (!file) {
    // The first run, or a state directory yet to be made.
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw unreadable(path_, errno);
  }
  // Shared: a line being appended is read whole or not at all.
  lockCurrent(file, path_, LOCK_SH);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw unreadable(path_, errno);
  const FileStart start = startOf(file.get(), status.st_size);
  if (start.format == Format::Foreign) throw notOurs(path_);
  oldFormat_ = start.format == Format::Libedit;
  HeldLines held = newestLines(file.get(), path_, status.st_size, start, recalled_);
  lines_ = std::move(held.lines);
  skippedLongLine_ = held.skippedLong;
  // Lines left unread, or one too long to keep, are dropped by a rewrite at the next line.
  linesInFile_ = held.whole && !held.skippedLong ? lines_.size() : 2 * recalled_;
}

void HistoryFile::append(std::string_view line) {
  makeDirectories(path_.parent_path());
  for (;;) {
    if (oldFormat_) rewrite();
    const FileDescriptor file = openRegular(path_, O_RDWR | O_APPEND | O_CREAT);
    if (!file) throw unwritable(path_, errno);
    if (!lockCurrent(file, path_, LOCK_EX)) continue;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw unwritable(path_, errno);
    std::string text;
    if (status.st_size == 0) {
      text.append(kHistoryHeader).append(1, '\n');
    } else if (const Format format = startOf(file.get(), status.st_size).format;
               format != Format::Ours) {
      // Written meanwhile by someone else: by an earlier version in libedit's format, or not a
      // history at all.
      if (format == Format::Foreign) throw notOurs(path_);
      // Rewritten once this descriptor, and with it the lock, is let go.
      oldFormat_ = true;
      continue;
    } else {
      // A file whose last line has lost its line break (an editor, a crash) keeps that line.
      char last = '\n';
      if (::pread(file.get(), &last, 1, status.st_size - 1) == 1 && last != '\n') text += '\n';
    }
    text.append(line).append(1, '\n');
    if (const int error = appendWhole(file.get(), text, status.st_size); error != 0) {
      throw unwritable(path_, error);
    }
    break;
  }
  ++linesInFile_;
  if (linesInFile_ >= 2 * recalled_) rewrite();
}

// Keeps the newest lines, in this format; the lock keeps out the lines that other prompts would
// append to the file being replaced.
void HistoryFile::rewrite() {
  for (;;) {
    const FileDescriptor file = openRegular(path_, O_RDONLY);
    if (!file) {
      if (errno != ENOENT) throw unwritable(path_, errno);
      oldFormat_ = false;
      linesInFile_ = 0;
      return;
    }
    if (!lockCurrent(file, path_, LOCK_EX)) continue;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw unwritable(path_, errno);
    const FileStart start = startOf(file.get(), status.st_size);
    if (start.format == Format::Foreign) throw notOurs(path_);
    const HeldLines held = newestLines(file.get(), path_, status.st_size, start, recalled_);
    std::string text(kHistoryHeader);
    text += '\n';
    for (const std::string& line : held.lines) text.append(line).append(1, '\n');
    // The new file takes the place of a symbolic link's target, with that file's mode, while the
    // old one is still locked.
    writeWholeFile(
        path_.string(),
        [&](std::FILE* stream) { std::fwrite(text.data(), 1, text.size(), stream); },
        [this](int error) { throw unwritable(path_, error); });
    oldFormat_ = false;
    linesInFile_ = held.lines.size();
    return;
  }
}

}  // namespace quorvane::cli
