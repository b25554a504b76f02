// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/show_request.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorvane::ui {

// Reads the show state given at process start and applies it to the main window.
ShowRequest startupShowRequest() {
#ifdef _WIN32
  STARTUPINFOW info{};
  info.cb = sizeof(info);
  GetStartupInfoW(&info);
  // wShowWindow counts only with this flag set. A value without an enumerator, such as 5, takes
  // the default branch of showMainWindow.
  if ((info.dwFlags & STARTF_USESHOWWINDOW) != 0) return static_cast<ShowRequest>(info.wShowWindow);
#endif
  return ShowRequest::Default;
}

void showMainWindow(QWidget& mainWindow, ShowRequest request) {
  switch (request) {
    case ShowRequest::Maximize:
      mainWindow.showMaximized();
      break;
    case ShowRequest::MinimizeNoActivate:
      // Set first, because it is consulted during showing.
      mainWindow.setAttribute(Qt::WA_ShowWithoutActivating);
      mainWindow.showMinimized();
      break;
    default:
      mainWindow.show();
      break;
  }
}

}  // namespace quorvane::ui
