// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start and end, in the order main() goes through them (main.cpp):
//
// 1. The command line is read before the application object is made, so that it needs no
//    display: --help (-h) prints the usage and --version (-v) the version on standard output,
//    and the program then ends with exit code 0 without showing a window. Every other argument,
//    Qt's own options such as -platform included, is left alone and ignored here.
// 2. Without any display to open, Qt gives up with a fatal message while the application object
//    is made; while a NoDisplayGuard lives, the program then says so on standard error and ends
//    with exit code 1 (Qt would abort).
// 3. The desktop session's end: the session (the login manager, the desktop's session manager, a
//    compositor shutting down) asks programs to end with SIGTERM. The program never refuses
//    that end: from a SessionEndWatcher's creation until its destruction, SIGTERM ends the event
//    loop, as closing the main window does, so the windows are destroyed in order and the program
//    ends with exit code 0 instead of being killed where it stands. The signal handler only
//    writes one byte into a pipe; the event loop reads it, on the GUI thread, and ends there. One
//    watcher at a time.
// 4. runStartupSequence makes the windows and runs the loop; an error escaping it before the
//    event loop runs is shown in the general "Application Error" box (error_text.h gives its
//    text), and the program ends with exit code 1.
// 5. runMainWindow shows the main window and runs Qt's event loop until the main window is
//    closed, whatever other window is still about: the application object is set not to quit
//    when its last window closes, so that the main window alone decides. The loop's exit code,
//    0, is the program's.

#include <QObject>
#include <QWidget>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace quorvane::ui {

inline constexpr int kStartupFailureExitCode = 1;

// The exit code when the command line asked for the usage or the version (already printed);
// nothing when the program is to start as usual.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

// While it lives, a fatal Qt message ends the program with kStartupFailureExitCode.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

class SessionEndWatcher : public QObject {
  Q_OBJECT

 public:
  SessionEndWatcher();
  ~SessionEndWatcher() override;
  SessionEndWatcher(const SessionEndWatcher&) = delete;
  SessionEndWatcher& operator=(const SessionEndWatcher&) = delete;

 private:
  void sessionEnded();

  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

// Runs the start-up sequence; an error escaping it is shown in the "Application Error" box and
// gives kStartupFailureExitCode, else the sequence's own exit code is returned.
int runStartupSequence(const std::function<int()>& sequence);

int runMainWindow(QWidget& mainWindow);

}  // namespace quorvane::ui
