// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs Qt's event loop for the program's main window: shows the window as the show request asks
// (show_request.h) and returns the loop's exit code, 0, once the main window is closed, whatever
// other window is still about: the application object is set not to quit when its last window
// closes, so that the main window alone decides.

#include <QWidget>

#include "ui/shell/show_request.h"

namespace quorvane::ui {

int runMainWindow(QWidget& mainWindow, ShowRequest request = startupShowRequest());

}  // namespace quorvane::ui
