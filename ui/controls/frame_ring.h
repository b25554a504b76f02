// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-pixel three-dimensional ring along the outermost pixels of a rectangle, drawn as two open
// polylines that each leave out their last point: (left, bottom) -> (left, top) -> (right, top) in
// the top-left colour, then (right, top) -> (right, bottom) -> (left, bottom) in the
// bottom-right colour. The top-left colour thus has the whole left column and the top row but
// its rightmost pixel; the bottom-right colour the whole right column and the bottom row but its
// leftmost pixel.

#include <QColor>
#include <QPainter>
#include <QRect>

namespace quorvane::ui {

inline void drawFrameRing(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight) {
  if (r.width() <= 0 || r.height() <= 0) return;
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), bottomRight);
}

}  // namespace quorvane::ui
