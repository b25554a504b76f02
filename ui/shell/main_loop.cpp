// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/main_loop.h"

#include <QApplication>
#include <QEvent>

namespace quorvane::ui {
namespace {

// Shows the main window and runs the event loop, which a filter on that window asks to quit when a
// close event arrives.
class QuitOnClose : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) QCoreApplication::quit();
    // The base returns false, so the window still receives the event.
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int runMainWindow(QWidget& mainWindow, ShowRequest request) {
  QuitOnClose quitOnClose;
  mainWindow.installEventFilter(&quitOnClose);
  showMainWindow(mainWindow, request);
  const int exitCode = QApplication::exec();
  // The filter is a local, while the window outlives this call.
  mainWindow.removeEventFilter(&quitOnClose);
  return exitCode;
}

}  // namespace quorvane::ui
