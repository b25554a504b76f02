// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/t_bevel.h"

#include <QPainter>

#include "controls/frame_ring.h"
#include "forms/form_look.h"

namespace quorvane::ui {

// Draws a ring that looks sunken, with shadow at the top left and highlight at the bottom right,
// and lets mouse events through to the widget beneath.
TBevel::TBevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrameRing(painter, rect(), SystemColour::BtnShadow(), SystemColour::BtnHighlight());
}

}  // namespace quorvane::ui
