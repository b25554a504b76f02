// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/startup_failure.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "ui/shell/error_text.h"

namespace quorvane::ui {

namespace {

// Turns a failed start into a message and an exit code. While a guard lives, a fatal Qt message
// goes to standard error and ends the process at once; an exception from the start-up sequence
// goes to a modal box instead, and its exit code is returned normally. Guards share this one saved
// handler, so only one may live at a time.
QtMessageHandler previousHandler = nullptr;

void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (previousHandler != nullptr) previousHandler(type, context, text);
    return;
  }
  std::fprintf(stderr, "quorvane: cannot open a display, so the program cannot start: %s\n",
               qPrintable(text));
  std::fflush(stderr);
  // Ends the process without running static destructors or exit handlers; returning from here
  // would let Qt abort.
  std::_Exit(kStartupFailureExitCode);
}

struct FaultLocation {
  QString moduleName;
  std::uintptr_t offset;
};

// Where the error was met: the module holding this code and the code's offset in it. A C++
// exception carries no fault address, so the place that reports it stands in.
[[gnu::noinline]] FaultLocation faultLocation() {
  // This address lies in the calling function, which holds only while this one is not inlined.
  const void* here = __builtin_return_address(0);
  Dl_info info{};
  if (dladdr(here, &info) == 0 || info.dli_fname == nullptr) {
    return {QCoreApplication::applicationName(), reinterpret_cast<std::uintptr_t>(here)};
  }
  // Subtracting the load base makes the offset independent of where the module was loaded:
  // 0x7f0000012345 with base 0x7f0000000000 gives 0x12345.
  return {
      QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName(),
      reinterpret_cast<std::uintptr_t>(here) - reinterpret_cast<std::uintptr_t>(info.dli_fbase)};
}

void showApplicationError(const std::exception& error) {
  const FaultLocation location = faultLocation();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                  startupErrorText(identifyError(error), location.moduleName, location.offset),
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() {
  previousHandler = qInstallMessageHandler(endWithoutDisplay);
}

NoDisplayGuard::~NoDisplayGuard() {
  qInstallMessageHandler(previousHandler);
}

int runStartupSequence(const std::function<int()>& sequence) {
  try {
    return sequence();
  } catch (const std::exception& error) {
    // Blocks until the box is closed; exceptions not derived from std::exception pass through to
    // the caller.
    showApplicationError(error);
    return kStartupFailureExitCode;
  }
}

}  // namespace quorvane::ui
