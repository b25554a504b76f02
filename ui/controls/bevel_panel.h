// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel in its parent's colour with two one-pixel rings: the outer one lowered (shadow on the
// top and left, highlight on the right and bottom), the inner one raised (the other way round),
// no gap between them. It takes no part in keyboard navigation. Painted here rather than by a
// QFrame, whose rings the widget style draws in its own way.

#include <QWidget>

namespace quorvane::ui {

class BevelPanel : public QWidget {
  Q_OBJECT

 public:
  explicit BevelPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvane::ui
