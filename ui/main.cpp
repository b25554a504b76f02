// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up sequence: --help and --version are answered without a window, the
// locale's number format is read, the application object made, then the main window (with its About
// box) is made and the event loop runs until the main window is closed.

#include <optional>

#include "ui/main_window.h"
#include "ui/shell/application.h"
#include "ui/shell/startup.h"

using namespace quorvane::ui;

int main(int argc, char** argv) {
  if (const std::optional<int> exitCode = answerCommandLine(argc, argv)) return *exitCode;
  // Wayland compositors and docks match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("invalid.quorvane.Quorvane"));
  const quorvane::NumberFormat localeFormat = localeNumberFormat();
  std::optional<NoDisplayGuard> noDisplay(std::in_place);
  Application application(argc, argv);
  application.setNumberFormat(localeFormat);
  noDisplay.reset();
  const SessionEndWatcher sessionEnd;
  return runStartupSequence([] {
    MainWindow mainWindow;
    return runMainWindow(mainWindow);
  });
}
