// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/bevels.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include "ui/windows/window_look.h"

namespace quorvane::ui {

namespace {

void drawFrameRing(QPainter& painter, const QRect& r, const QColor& topLeft,
                   const QColor& bottomRight) {
  // BevelPanel's inset takes two pixels off each dimension, so a panel at most two pixels wide or
  // high has no room for its inner ring and gets none.
  if (r.width() <= 0 || r.height() <= 0) return;
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  // QRect's right() is left() + width() - 1, the last column inside r: 4 for a width of 5 from 0,
  // where the top row stopped at 3. From 2 by 2 pixels up the four fills never overlap; in a
  // one-pixel-wide r this one covers the left column.
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), bottomRight);
}

}  // namespace

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrameRing(painter, rect(), shadowColour(), highlightColour());
}

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor shadow = shadowColour();
  const QColor highlight = highlightColour();
  drawFrameRing(painter, rect(), shadow, highlight);
  drawFrameRing(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);
}

}  // namespace quorvane::ui
