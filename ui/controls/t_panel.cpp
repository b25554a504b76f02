// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/t_panel.h"

#include <QPainter>

#include "controls/frame_ring.h"
#include "forms/form_look.h"

namespace quorvane::ui {

// Draws two nested rings with their colours swapped, so the edge looks like a groove outside and a
// ridge inside.
TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor shadow = SystemColour::BtnShadow();
  const QColor highlight = SystemColour::BtnHighlight();
  drawFrameRing(painter, rect(), shadow, highlight);
  // One pixel further in: a 100 by 40 panel gets its inner ring at (1, 1), 98 by 38.
  drawFrameRing(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);
}

}  // namespace quorvane::ui
