// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <random>

#include "cli/file_descriptor.h"
#include "engine/errors.h"

namespace quorvane::cli {
namespace {

// The one way a failure leaves the writer: the caller's exception for its reason, or else
// "Cannot write PATH: REASON".
class Failure {
 public:
  Failure(const std::string& path, const WriteFailure* report) : path_(path), report_(report) {}

  [[noreturn]] void operator()(int reason) const {
    if (report_ != nullptr) (*report_)(reason);
    throw Exception("Cannot write " + path_ + ": " + std::strerror(reason));
  }

  // A failure to make or name the new file in `directory` ("" for the current one): a writable
  // file in a directory that is not is refused for the directory, which is then named.
  [[noreturn]] void inDirectory(int reason, const std::string& directory) const {
    if (report_ != nullptr || (reason != EACCES && reason != EPERM)) (*this)(reason);
    throw Exception("Cannot write " + path_ + ": " + std::strerror(reason) + " in its directory " +
                    (directory.empty() ? std::string(".") : directory));
  }

 private:
  const std::string& path_;
  const WriteFailure* report_;
};

// Linux's own limit on the links one path may pass through.
constexpr int kMostLinks = 40;

// `path` up to and including its last "/", or "" for a name in the current directory.
std::string directoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that `path` names once its symbolic links are followed; it need not exist, as a link
// may point to a file still to be made.
std::string followLinks(const std::string& path, const Failure& fail) {
  std::string current = path;
  for (int links = 0; links < kMostLinks; ++links) {
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length < 0) {
      // Not a link, or nothing there yet: making the file reports any other trouble.
      if (errno == EINVAL || errno == ENOENT) return current;
      fail(errno);
    }
    if (static_cast<std::size_t>(length) == target.size()) fail(ENAMETOOLONG);
    const std::string link(target.data(), static_cast<std::size_t>(length));
    current = link.starts_with('/') ? link : directoryPart(current) + link;
  }
  fail(ELOOP);
}

// A stream that is closed on every path; close() reports whether everything reached the file.
class OpenFile {
 public:
  OpenFile(std::FILE* file, const Failure& fail) : file_(file), fail_(fail) {
    if (file_ == nullptr) fail_(errno);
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
    if (!flushed) fail_(flushError != 0 ? flushError : EIO);
    if (!closed) fail_(errno);
  }

 private:
  std::FILE* file_;
  const Failure& fail_;
};

// The signals whose default action ends the process and that a handler can catch. SIGXFSZ comes
// from writing past the file size limit, SIGPIPE from the listing written at the same time.
constexpr std::array kEndingSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,
                                       SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};

// The hidden names: a prefix and random letters, short enough for any file system (NAME_MAX is
// at least 14 everywhere, and 255 on Linux's own file systems).
constexpr std::string_view kHiddenPrefix = ".quorvane-";
constexpr std::size_t kRandomLetters = 6;
using HiddenName = std::array<char, kHiddenPrefix.size() + kRandomLetters + 1>;

// The named new file that the handler removes; set and cleared only with the signals blocked. A
// signal handler can reach nothing but static storage, so this one file's name is kept there.
volatile std::sig_atomic_t gNamedFileSet = 0;
int gNamedFileDirectory = -1;
HiddenName gNamedFile{};

extern "C" void removeNamedFileAndEnd(int signal) {
  if (gNamedFileSet != 0) unlinkat(gNamedFileDirectory, gNamedFile.data(), 0);
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigaction(signal, &defaultAction, nullptr);
  // Delivered, with the default action, once the handler returns and unblocks it.
  raise(signal);
}

// The ending signals held back while a named file appears or takes the target's place, so that
// the handler never sees half of it.
class BlockedSignals {
 public:
  BlockedSignals() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal : kEndingSignals) sigaddset(&blocked, signal);
    sigprocmask(SIG_BLOCK, &blocked, &previous_);
  }
  ~BlockedSignals() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  BlockedSignals(const BlockedSignals&) = delete;
  BlockedSignals& operator=(const BlockedSignals&) = delete;

 private:
  sigset_t previous_{};
};

// The handler for the ending signals while a named file exists; a signal the parent process
// ignores stays ignored.
class RemovalHandler {
 public:
  RemovalHandler() {
    struct sigaction action {};
    action.sa_handler = removeNamedFileAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      sigaction(kEndingSignals[i], nullptr, &previous_[i]);
      if (previous_[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
    }
  }
  ~RemovalHandler() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
  }
  RemovalHandler(const RemovalHandler&) = delete;
  RemovalHandler& operator=(const RemovalHandler&) = delete;

 private:
  std::array<struct sigaction, kEndingSignals.size()> previous_{};
};

HiddenName randomHiddenName(std::mt19937& generator) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  HiddenName name{};
  std::ranges::copy(kHiddenPrefix, name.begin());
  for (std::size_t i = 0; i < kRandomLetters; ++i) {
    name[kHiddenPrefix.size() + i] = kLetters[pick(generator)];
  }
  return name;
}

// Calls `make` with fresh hidden names until one is not taken; the result of the call that
// succeeded, or -1 with errno set.
template <typename Make>
int withFreshHiddenName(HiddenName& name, Make make) {
  constexpr int kAttempts = 100;
  std::mt19937 generator{std::random_device{}()};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = randomHiddenName(generator);
    const int result = make(name.data());
    if (result != -1 || errno != EEXIST) return result;
  }
  return -1;
}

// The new file in the target's directory, which takes the target's name at the end; until then
// nothing of it stays behind, on any path out.
class NewFile {
 public:
  NewFile(int directory, const std::string& directoryName, const Failure& fail, NewFileWay way)
      : directory_(directory), directoryName_(directoryName), fail_(fail) {
    // An unnamed file is given its name through /proc, without which it could not be kept.
    if (way == NewFileWay::Unnamed && access("/proc/self/fd", X_OK) == 0) {
      descriptor_.reset(openat(directory_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
      if (descriptor_.get() != -1) return;
      // The file system, or an older kernel, makes no unnamed files.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        fail_.inDirectory(errno, directoryName_);
    }
    handler_.emplace();
    const BlockedSignals blocked;
    descriptor_.reset(withFreshHiddenName(gNamedFile, [&](const char* name) {
      return openat(directory_, name, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    }));
    if (descriptor_.get() == -1) fail_.inDirectory(errno, directoryName_);
    gNamedFileDirectory = directory_;
    gNamedFileSet = 1;
  }
  ~NewFile() {
    if (gNamedFileSet == 0 || !handler_) return;
    const BlockedSignals blocked;
    unlinkat(directory_, gNamedFile.data(), 0);
    gNamedFileSet = 0;
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  int descriptor() const { return descriptor_.get(); }
  // A stream on a copy of the descriptor, which the stream closes: an unnamed file is linked
  // through its own descriptor after the stream is closed. nullptr on failure.
  std::FILE* stream() const {
    const int copy = fcntl(descriptor_.get(), F_DUPFD_CLOEXEC, 0);
    std::FILE* file = copy == -1 ? nullptr : fdopen(copy, "wb");
    if (file == nullptr && copy != -1) ::close(copy);
    return file;
  }

  // Puts the new file in the place of `name` in its directory, once its stream is closed. The
  // bytes reach the disk first: a crash after the rename then finds the new contents, never an
  // empty file in the old one's place.
  void replace(const std::string& name) {
    if (fsync(descriptor_.get()) != 0) fail_(errno);
    const BlockedSignals blocked;
    if (handler_) {
      if (renameat(directory_, gNamedFile.data(), directory_, name.c_str()) != 0) {
        fail_.inDirectory(errno, directoryName_);
      }
      gNamedFileSet = 0;
      return;
    }
    // linkat cannot replace a file, so the unnamed file gets a hidden name first, for the
    // moment until the rename, with the ending signals held back.
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_.get());
    HiddenName hidden{};
    const int linked = withFreshHiddenName(hidden, [&](const char* hiddenName) {
      return linkat(AT_FDCWD, self.c_str(), directory_, hiddenName, AT_SYMLINK_FOLLOW);
    });
    if (linked != 0) fail_.inDirectory(errno, directoryName_);
    if (renameat(directory_, hidden.data(), directory_, name.c_str()) != 0) {
      const int reason = errno;
      unlinkat(directory_, hidden.data(), 0);
      fail_.inDirectory(reason, directoryName_);
    }
  }

 private:
  int directory_;
  const std::string& directoryName_;
  const Failure& fail_;
  FileDescriptor descriptor_;
  std::optional<RemovalHandler> handler_;
};

// The permissions a file made by fopen would get, or those of the file it replaces.
mode_t modeFor(const std::optional<struct stat>& existing) {
  if (existing) return existing->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void writeWhole(const std::string& path, const std::function<void(std::FILE*)>& write,
                const Failure& fail, NewFileWay way) {
  const std::string target = followLinks(path, fail);
  struct stat status {};
  std::optional<struct stat> existing;
  if (stat(target.c_str(), &status) == 0) existing = status;
  if (existing && !S_ISREG(existing->st_mode)) {
    OpenFile file(std::fopen(target.c_str(), "wb"), fail);
    write(file.get());
    file.close();
    return;
  }
  if (existing && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) fail(errno);
  const std::string directoryPath = directoryPart(target);
  const std::string name = target.substr(directoryPath.size());
  if (name.empty()) fail(EISDIR);
  const FileDescriptor directory(
      open(directoryPath.empty() ? "." : directoryPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!directory) fail(errno);
  NewFile newFile(directory.get(), directoryPath, fail, way);
  if (fchmod(newFile.descriptor(), modeFor(existing)) != 0) fail(errno);
  OpenFile file(newFile.stream(), fail);
  write(file.get());
  file.close();
  newFile.replace(name);
}

}  // namespace

void writeWholeFile(const std::string& path, const std::function<void(std::FILE*)>& write,
                    NewFileWay way) {
  writeWhole(path, write, Failure(path, nullptr), way);
}

void writeWholeFile(const std::string& path, const std::function<void(std::FILE*)>& write,
                    const WriteFailure& fail, NewFileWay way) {
  writeWhole(path, write, Failure(path, &fail), way);
}

}  // namespace quorvane::cli
