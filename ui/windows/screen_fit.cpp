// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/screen_fit.h"

#include <QScreen>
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

}  // namespace quorvane::ui
