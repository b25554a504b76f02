// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/bevel_panel.h"

#include <QPainter>

#include "ui/controls/frame_ring.h"
#include "ui/windows/window_look.h"

namespace quorvane::ui {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor shadow = shadowColour();
  const QColor highlight = highlightColour();
  drawFrameRing(painter, rect(), shadow, highlight);
  // Each edge moves in by one pixel, which puts this ring directly against the outer one: in a 10
  // by 6 panel it runs from (1, 1) to (8, 4).
  drawFrameRing(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);
}

}  // namespace quorvane::ui
