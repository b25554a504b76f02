// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/portrait_run.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <string>
#include <thread>

namespace quorvane::cli {
namespace {

// Draws on a second thread while the calling thread waits, shows progress and looks at the clock.
// The signal handler only sets a flag; its address goes to the drawing together with that of a row
// counter, which is read back for the bar. The flag is global because a handler gets no context of
// its own. After the drawing ends, a set flag is turned into the real signal.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onInterrupt(int /*signal*/) {
  interrupted.store(true);
}

// SIGINT sets the flag for as long as this lives.
class InterruptFlag {
 public:
  InterruptFlag() {
    // Cleared before the handler is installed: the other way round, a Ctrl+C between the two would
    // be lost.
    interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  ~InterruptFlag() { sigaction(SIGINT, &previous_, nullptr); }
  InterruptFlag(const InterruptFlag&) = delete;
  InterruptFlag& operator=(const InterruptFlag&) = delete;

 private:
  struct sigaction previous_ {};
};

constexpr int kBarWidth = 40;

// One line, redrawn in place; written straight to the descriptor, unbuffered.
void showProgress(std::int32_t done, std::int32_t total) {
  // The 64-bit product cannot overflow; `total` must not be 0. Row 1000 of 3000 gives 1000 * 40 /
  // 3000 = 13 marks and 33%.
  const int filled = static_cast<int>(static_cast<std::int64_t>(done) * kBarWidth / total);
  std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                     std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') + "] " +
                     std::to_string(static_cast<std::int64_t>(done) * 100 / total) + "%";
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
}

void clearProgress() {
  // The longest line is 1 + 40 + 2 + 4 = 47 characters, at "100%", so 48 blanks cover it.
  const std::string blank = "\r" + std::string(kBarWidth + 8, ' ') + "\r";
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, blank.data(), blank.size());
}

}  // namespace

std::vector<std::uint8_t> drawPortraitAtTerminal(const ParsedExpression& function,
                                                 const PortraitArea& area) {
  const InterruptFlag flag;
  std::atomic<std::int32_t> rowsDone{0};
  // hardware_concurrency() may give 0 when the number is unknown.
  const PortraitRun run{std::max(std::thread::hardware_concurrency(), 1u), &interrupted, &rowsDone};
  auto drawing =
      std::async(std::launch::async, [&] { return drawPhasePortrait(function, area, run); });
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  const auto start = std::chrono::steady_clock::now();
  bool shown = false;
  while (drawing.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    if (terminal && std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
      showProgress(rowsDone.load(), area.height);
      shown = true;
    }
  }
  // Before get(), which rethrows what the drawing threw, so that the bar is gone on that path too.
  if (shown) clearProgress();
  std::vector<std::uint8_t> pixels = drawing.get();
  if (interrupted.load()) {
    // Ends as Ctrl+C ends a program, with nothing written.
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
  }
  return pixels;
}

}  // namespace quorvane::cli
