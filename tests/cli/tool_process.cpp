// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>

// Runs the command line tool as a child process and collects its exit status and what it wrote.
// The one-shot runners share a path: they put the input in a temporary file, pass descriptors to
// runToolOn, wait for the tool to end, and only then read the output files back. BatchSession
// instead keeps one child alive behind two pipes, so a test can alternate send and receive until
// finish closes the input and collects the status.
extern char** environ;

namespace quorvane::cli_test {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file goes away when it is closed, which the File handle does on every path, exceptions
// included. A null handle never reaches fclose, so throwing after a failed tmpfile is fine.
File temporaryFile() {
  File file(std::tmpfile(), &std::fclose);
  if (!file) throw std::runtime_error("cannot make a temporary file");
  return file;
}

// The child's copy of the descriptor shares its file offset with this one, so after a run the
// offset stands at the end of the output; without the rewind nothing would be read. Appending by
// count keeps zero bytes: 5000 bytes arrive as 4096, then 904, then 0 ends the loop.
std::string contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

int spawnTool(const std::vector<std::string>& args, const posix_spawn_file_actions_t& actions) {
  std::vector<std::string> words{QUORVANE_CALC};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, so they are taken only once that vector is
  // complete; a later insertion could move the strings.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, QUORVANE_CALC, &actions, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " QUORVANE_CALC);
  }
  return pid;
}

int waitForExit(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // A tool ended by SIGKILL (9) gives 137, as a shell reports it.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Standard input holding `input`, from a file rather than a pipe, so that nothing can block
// however much either side writes.
File inputFile(std::string_view input) {
  File in = temporaryFile();
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
  // The child sees only what has reached the descriptor, not this process's stdio buffer, so the
  // flush must come before the spawn. The rewind then lets the child read from the first byte.
  std::fflush(in.get());
  std::rewind(in.get());
  return in;
}

// Runs the tool to its end with the three descriptors given as its standard streams; an `out` of
// -1 leaves standard output closed.
int runToolOn(const std::vector<std::string>& args, int in, int out, int err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 stay open across the exec even where the original descriptor is
  // close-on-exec.
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  if (out == -1) {
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  const int pid = spawnTool(args, actions);
  posix_spawn_file_actions_destroy(&actions);
  return waitForExit(pid);
}

}  // namespace

ToolRun runTool(const std::vector<std::string>& args, std::string_view input) {
  const File in = inputFile(input);
  const File out = temporaryFile();
  const File err = temporaryFile();
  const int exitCode = runToolOn(args, fileno(in.get()), fileno(out.get()), fileno(err.get()));
  return {exitCode, contents(out.get()), contents(err.get())};
}

ToolRun runToolWritingTo(const std::vector<std::string>& args, const char* outputPath,
                         std::string_view input) {
  const File in = inputFile(input);
  // Never created: a device that is missing must not turn into a regular file.
  const int out = open(outputPath, O_WRONLY | O_CLOEXEC);
  if (out == -1) throw std::runtime_error(std::string("cannot open ") + outputPath);
  const File err = temporaryFile();
  const int exitCode = runToolOn(args, fileno(in.get()), out, fileno(err.get()));
  close(out);
  return {exitCode, "", contents(err.get())};
}

ToolRun runToolReadingFrom(const std::vector<std::string>& args, const char* inputPath) {
  const int in = open(inputPath, O_RDONLY | O_CLOEXEC);
  if (in == -1) throw std::runtime_error(std::string("cannot open ") + inputPath);
  const File out = temporaryFile();
  const File err = temporaryFile();
  const int exitCode = runToolOn(args, in, fileno(out.get()), fileno(err.get()));
  close(in);
  return {exitCode, contents(out.get()), contents(err.get())};
}

ToolRun runToolWithoutOutput(const std::vector<std::string>& args, std::string_view input) {
  const File in = inputFile(input);
  const File err = temporaryFile();
  const int exitCode = runToolOn(args, fileno(in.get()), -1, fileno(err.get()));
  return {exitCode, "", contents(err.get())};
}

ToolRun runToolIntoClosedPipe(const std::vector<std::string>& args, std::string_view input) {
  // The child inherits an ignored SIGPIPE, as from a parent that ignores it; the tool must
  // still end quietly. (This process then sees EPIPE rather than the signal, which it ignores.)
  std::signal(SIGPIPE, SIG_IGN);
  const File in = inputFile(input);
  const File err = temporaryFile();
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  // Closed before the spawn, so no reader exists at any time and even the tool's first write
  // fails.
  close(output[0]);
  const int exitCode = runToolOn(args, fileno(in.get()), output[1], fileno(err.get()));
  close(output[1]);
  return {exitCode, "", contents(err.get())};
}

BatchSession::BatchSession() {
  int input[2];
  int output[2];
  // Close-on-exec keeps the parent's ends out of the child. If the tool inherited the writing end
  // of its own input, closing toTool_ would never show it an end of file.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make pipes");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  pid_ = spawnTool({"--batch"}, actions);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // While this process held a writing end of the output, the draining loop in finish would never
  // see the end.
  close(output[1]);
  toTool_ = input[1];
  fromTool_ = output[0];
}

BatchSession::~BatchSession() {
  if (pid_ != -1) finish();
}

void BatchSession::send(std::string_view line) {
  const std::string text = std::string(line) + "\n";
  if (write(toTool_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("cannot write to the tool");
  }
}

std::string BatchSession::receive(std::chrono::seconds patience) {
  std::size_t end;
  // One read may bring several lines or part of one. After "a\nb\nc" this call returns "a", the
  // next returns "b" without reading, and "c" waits in pending_ for its newline, even across a
  // call that times out.
  while ((end = pending_.find('\n')) == std::string::npos) {
    pollfd ready{fromTool_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(patience.count() * 1000)) != 1) return {};
    char buffer[4096];
    const ssize_t n = read(fromTool_, buffer, sizeof buffer);
    if (n <= 0) return {};
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
  std::string line = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  return line;
}

int BatchSession::finish() {
  close(toTool_);
  // Drained to its end, so that the tool never blocks on a full pipe while we wait for it.
  char buffer[4096];
  while (read(fromTool_, buffer, sizeof buffer) > 0) {
  }
  close(fromTool_);
  const int exitCode = waitForExit(pid_);
  // Tells the destructor that the child is already collected and the pipes are closed.
  pid_ = -1;
  return exitCode;
}

}  // namespace quorvane::cli_test
