// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_check.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace quorvane::cli {

// Judges by the stream's state after a flush, which also shows writes that failed earlier.
bool reportLostOutput(std::ostream& out, std::ostream& err) {
  // Cleared so that an older error is not given as the reason; if it stays 0, the message names
  // none.
  errno = 0;
  out.flush();
  if (out) return false;
  const int reason = errno;
  err << "Cannot write the output" << (reason != 0 ? ": " + std::string(std::strerror(reason)) : "")
      << ".\n";
  return true;
}

void endQuietlyOnClosedPipe() {
  std::signal(SIGPIPE, SIG_DFL);
}

}  // namespace quorvane::cli
