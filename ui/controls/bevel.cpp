// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/bevel.h"

#include <QPainter>

#include "ui/controls/frame_ring.h"
#include "ui/windows/window_look.h"

namespace quorvane::ui {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
  // With this attribute Qt passes mouse events to whatever widget lies beneath, so controls the
  // bevel surrounds stay clickable even when it is stacked above them.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrameRing(painter, rect(), shadowColour(), highlightColour());
}

}  // namespace quorvane::ui
