// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/dialog_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/windows/screen_fit.h"

namespace quorvane::ui {

// The frame of a window that has not been shown yet is unknown; the active window's frame,
// drawn by the same desktop, stands in for it.
void centreOnActiveScreen(QWidget& dialog) {
  const QWidget* active = QApplication::activeWindow();
  QMargins frame;
  if (dialog.windowHandle() != nullptr) frame = dialog.windowHandle()->frameMargins();
  if (frame.isNull() && active != nullptr && active->windowHandle() != nullptr) {
    frame = active->windowHandle()->frameMargins();
  }
  const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  const QSize outer = dialog.size().grownBy(frame);
  dialog.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
              area.y() + std::max(0, (area.height() - outer.height()) / 2));
  // Centred on the whole screen it may still reach under a panel, or be larger than the screen.
  const QRect fitted = fittedOuterRect(QRect(dialog.pos(), outer), screen->availableGeometry());
  if (fitted.size() != outer) dialog.resize(dialog.size() - (outer - fitted.size()));
  dialog.move(fitted.topLeft());
}

}  // namespace quorvane::ui
