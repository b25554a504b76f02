// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a dialog first appears: centred on the screen of the window that is active (on the
// primary screen when none is), frame included, then moved and if need be shrunk to fit the
// screen's available area as screen_fit.h says. QDialog centres on its parent instead, and the
// About box has none.

#include <QWidget>

namespace quorvane::ui {

void centreOnActiveScreen(QWidget& dialog);

}  // namespace quorvane::ui
