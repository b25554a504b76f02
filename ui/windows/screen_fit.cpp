// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace quorvane::ui {

namespace {

// One axis: the start that brings the far edge inside, then the near edge, which wins.
int fittedStart(int start, int length, int areaStart, int areaLength) {
  return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

}  // namespace

QRect fittedOuterRect(const QRect& outer, const QRect& available) {
  const QSize size = outer.size().boundedTo(available.size());
  return {fittedStart(outer.x(), size.width(), available.x(), available.width()),
          fittedStart(outer.y(), size.height(), available.y(), available.height()), size.width(),
          size.height()};
}

void keepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect outer = window.frameGeometry();
  const QRect fitted = fittedOuterRect(outer, screen->availableGeometry());
  if (fitted == outer) return;
  if (fitted.size() != outer.size()) window.resize(window.size() - (outer.size() - fitted.size()));
  window.move(fitted.topLeft());
}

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
