// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the desktop session. On Linux the session (the login manager, the desktop's session
// manager, a compositor shutting down) asks programs to end with SIGTERM. The program never
// refuses that end: from the watcher's creation until its destruction, SIGTERM ends the event
// loop, as closing the main window does, so the windows are destroyed in order and the program
// ends with exit code 0 instead of being killed where it stands.
//
// The signal handler only writes one byte into a pipe; the event loop reads it, on the GUI
// thread, and ends there. One watcher at a time.

#include <QObject>

class QSocketNotifier;

namespace quorvane::ui {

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

}  // namespace quorvane::ui
