// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "float_model/errors.h"

namespace quorvane::cli {
namespace {

[[noreturn]] void cannotWrite(const std::string& path, int reason) {
  throw Exception("Cannot write " + path + ": " + std::strerror(reason));
}

// A stream that is closed on every path; close() reports whether everything reached the file.
class OpenFile {
 public:
  OpenFile(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {
    if (file_ == nullptr) cannotWrite(path_, errno);
  }
  ~OpenFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::FILE* get() const { return file_; }
  void close() {
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed) cannotWrite(path_, flushError != 0 ? flushError : EIO);
    if (!closed) cannotWrite(path_, errno);
  }

 private:
  std::FILE* file_;
  std::string path_;
};

// The new file beside the target; removed unless it has been renamed over the target.
class NewFileBeside {
 public:
  explicit NewFileBeside(const std::string& target) : path_(target + ".XXXXXX") {
    const int descriptor = mkstemp(path_.data());
    if (descriptor == -1) cannotWrite(target, errno);
    made_ = true;
    descriptor_ = descriptor;
  }
  ~NewFileBeside() {
    if (descriptor_ != -1) ::close(descriptor_);
    if (made_) unlink(path_.c_str());
  }
  NewFileBeside(const NewFileBeside&) = delete;
  NewFileBeside& operator=(const NewFileBeside&) = delete;

  int descriptor() const { return descriptor_; }
  // A stream on the new file, which from then on closes its descriptor; nullptr on failure.
  std::FILE* stream() {
    std::FILE* file = fdopen(descriptor_, "wb");
    if (file != nullptr) descriptor_ = -1;
    return file;
  }
  void renameTo(const std::string& target) {
    if (std::rename(path_.c_str(), target.c_str()) != 0) cannotWrite(target, errno);
    made_ = false;
  }

 private:
  std::string path_;
  bool made_ = false;
  int descriptor_ = -1;
};

// The permissions a file made by fopen would get, or those of the file it replaces.
mode_t modeFor(const std::optional<struct stat>& existing) {
  if (existing) return existing->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void writeWholeFile(const std::string& path, const std::function<void(std::FILE*)>& write) {
  struct stat status {};
  std::optional<struct stat> existing;
  if (stat(path.c_str(), &status) == 0) existing = status;
  if (existing && !S_ISREG(existing->st_mode)) {
    OpenFile file(std::fopen(path.c_str(), "wb"), path);
    write(file.get());
    file.close();
    return;
  }
  NewFileBeside newFile(path);
  fchmod(newFile.descriptor(), modeFor(existing));
  OpenFile file(newFile.stream(), path);
  write(file.get());
  file.close();
  newFile.renameTo(path);
}

}  // namespace quorvane::cli
