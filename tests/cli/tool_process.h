// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the built quorvane-calc from a test. The child inherits the test's environment, so its
// locale is whatever CTest set for the test (LC_ALL=C); the test binary never sets one itself.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli_test {

struct ToolRun {
  int exitCode;  // the exit status, or 128 + the signal that ended the process
  std::string out;
  std::string err;
};

// Runs the tool to its end with `input` on standard input.
ToolRun runTool(const std::vector<std::string>& args, std::string_view input = {});

// The same with standard output opened on `outputPath` (such as /dev/full); `out` stays empty.
ToolRun runToolWritingTo(const std::vector<std::string>& args, const char* outputPath,
                         std::string_view input = {});

// The same with standard input opened on `inputPath` (such as a directory).
ToolRun runToolReadingFrom(const std::vector<std::string>& args, const char* inputPath);

// The same with standard output closed; `out` stays empty.
ToolRun runToolWithoutOutput(const std::vector<std::string>& args, std::string_view input = {});

// The same with standard output a pipe whose reading end is closed before the tool starts.
ToolRun runToolIntoClosedPipe(const std::vector<std::string>& args, std::string_view input = {});

// The tool running in batch mode, talked to a line at a time through pipes.
class BatchSession {
 public:
  BatchSession();
  ~BatchSession();
  BatchSession(const BatchSession&) = delete;
  BatchSession& operator=(const BatchSession&) = delete;

  void send(std::string_view line);
  // The next answer line; empty when none came within `patience` (a hang guard, not a speed
  // target) or the output ended.
  std::string receive(std::chrono::seconds patience);
  // Closes the tool's input and returns its exit status.
  int finish();

 private:
  int pid_ = -1;
  int toTool_ = -1;
  int fromTool_ = -1;
  std::string pending_;
};

}  // namespace quorvane::cli_test
