// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: starts each program in turn on the X display, measures the time from launch to
// the moment its first top-level window is mapped (shown), reads the process's peak resident
// memory once the window is up, then closes the window as the desktop would
// (WM_DELETE_WINDOW) and checks that the program ends with exit code 0.
//
// Usage: quorvane-startup-probe <runs> <program>...
// Runs the programs alternately, <runs> times each, so that both see the same caches and load,
// and prints per program the median, lowest and highest time and the highest peak memory, then
// the ratios of the first program's median time and highest peak memory to each other's.
// Needs a display without a window manager, so that top-level windows are children of the root.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double millisecondsToWindow;
  double peakMebibytes;
  int exitCode;
};

struct Series {
  std::string program;
  std::vector<Run> runs;
};

std::optional<pid_t> windowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &remaining, &data) != Success ||
      data == nullptr) {
    return std::nullopt;
  }
  const auto pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  XFree(data);
  return count == 1 ? std::optional<pid_t>(pid) : std::nullopt;
}

double peakMebibytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return -1.0;
}

void askToClose(Display* display, Window window) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
}

std::optional<Run> measure(Display* display, const std::string& program) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);  // drop what earlier runs left in the queue
  const Clock::time_point launch = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const Clock::time_point deadline = launch + std::chrono::seconds(30);
  std::optional<Window> shown;
  Clock::time_point shownAt;
  while (!shown && Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && windowPid(display, event.xmap.window) == child) {
        shownAt = Clock::now();
        shown = event.xmap.window;
        break;
      }
    }
    if (!shown) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (!shown) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
  }
  // Let the first paint and the idle work after it settle before the peak is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double peak = peakMebibytes(child);
  askToClose(display, *shown);
  int status = 0;
  waitpid(child, &status, 0);
  return Run{std::chrono::duration<double, std::milli>(shownAt - launch).count(), peak,
             WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

double highestPeak(const Series& series) {
  double peak = 0;
  for (const Run& run : series.runs) peak = std::max(peak, run.peakMebibytes);
  return peak;
}

void report(const Series& series) {
  std::vector<double> times;
  int failures = 0;
  for (const Run& run : series.runs) {
    times.push_back(run.millisecondsToWindow);
    if (run.exitCode != 0) ++failures;
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "%-40s runs %2zu  time to window: median %7.1f ms  (%.1f .. %.1f)  peak memory %5.1f MiB"
      "  exit code not 0: %d\n",
      series.program.c_str(), times.size(), times[times.size() / 2], times.front(), times.back(),
      highestPeak(series), failures);
}

double median(const Series& series) {
  std::vector<double> times;
  for (const Run& run : series.runs) times.push_back(run.millisecondsToWindow);
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <runs> <program>...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  std::vector<Series> series;
  for (int i = 2; i < argc; ++i) series.push_back({argv[i], {}});
  for (int round = 0; round < runs; ++round) {
    for (Series& s : series) {
      const std::optional<Run> run = measure(display, s.program);
      if (!run) {
        std::fprintf(stderr, "%s showed no window within 30 s\n", s.program.c_str());
        return 1;
      }
      s.runs.push_back(*run);
    }
  }
  for (const Series& s : series) report(s);
  for (std::size_t i = 1; i < series.size(); ++i) {
    std::printf("median time to window, first against %s: %.3f\n", series[i].program.c_str(),
                median(series[0]) / median(series[i]));
    std::printf("peak memory, first against %s: %.3f\n", series[i].program.c_str(),
                highestPeak(series[0]) / highestPeak(series[i]));
  }
  XCloseDisplay(display);
  return 0;
}
