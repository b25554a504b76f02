// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show request with which the desktop started the program. Windows passes one (the show
// command of the start-up information); other desktops pass none, which is the default request.
// Only two requests change the main window's first state: maximized (3) and minimized without
// activating (7); every other one leaves the state stored in the window, which is normal.

#include <QWidget>

namespace quorvane::ui {

enum class ShowRequest : int { Default = 10, Maximize = 3, MinimizeNoActivate = 7 };

ShowRequest startupShowRequest();

// Makes the main window visible in the state the request asks for.
void showMainWindow(QWidget& mainWindow, ShowRequest request);

}  // namespace quorvane::ui
