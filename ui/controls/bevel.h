// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lowered box bevel: a one-pixel frame along the control's outermost pixels, shadow on the
// top and left, highlight on the right and bottom (frame_ring.h has the exact pixels). The inside
// is not painted, so whatever lies beneath shows through; it takes no mouse input. QFrame's
// sunken box leaves its pixels to the widget style, which differs between desktops.

#include <QWidget>

namespace quorvane::ui {

class Bevel : public QWidget {
  Q_OBJECT

 public:
  explicit Bevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvane::ui
