// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace quorvane::ui {

namespace {

// The write end of the watcher's pipe, for the signal handler.
volatile sig_atomic_t signalPipe = -1;

extern "C" void onTerminate(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a pending end; nothing more to say.
  [[maybe_unused]] const ssize_t written = write(signalPipe, &byte, 1);
  errno = savedErrno;
}

}  // namespace

SessionEndWatcher::SessionEndWatcher() {
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then SIGTERM keeps its default
  signalPipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEndWatcher::sessionEnded);
  struct sigaction action {};
  action.sa_handler = onTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

SessionEndWatcher::~SessionEndWatcher() {
  if (notifier_ == nullptr) return;
  signal(SIGTERM, SIG_DFL);
  signalPipe = -1;
  delete notifier_;
  close(pipe_[0]);
  close(pipe_[1]);
}

void SessionEndWatcher::sessionEnded() {
  char bytes[16];
  while (read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  // Every loop ends, a modal one (the About box, an error box) as well as the main loop.
  QCoreApplication::exit(0);
}

}  // namespace quorvane::ui
