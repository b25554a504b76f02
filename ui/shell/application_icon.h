// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application icon, 2 - 3i over 7 + 8i in red on white, 32 x 32 pixels. It is compiled in as
// pixel data, so showing it needs no image decoder at start-up; every window without an icon of
// its own, the main window among them, shows it.

#include <QIcon>

namespace quorvane::ui {

QIcon applicationIcon();

}  // namespace quorvane::ui
