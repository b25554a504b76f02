// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A POSIX file descriptor owned by one object and closed on every path out, for the files the
// tool opens with open(2) rather than a stream: the whole-file writer's directory and new file,
// and the history file with its lock.

#include <unistd.h>

#include <utility>

namespace quorvane::cli {

class FileDescriptor {
 public:
  // -1, or any other negative value an open(2) call returned, holds no descriptor.
  explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() { reset(); }

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

  // Closes the descriptor held, if any, and holds `descriptor` in its place.
  void reset(int descriptor = -1) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = descriptor;
  }

 private:
  int descriptor_;
};

}  // namespace quorvane::cli
