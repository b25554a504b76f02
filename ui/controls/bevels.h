// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two bevelled controls, painted here pixel by pixel: QFrame leaves its rings to the widget
// style, which draws them differently on every desktop.
//
// Both are made of one-pixel three-dimensional rings along the outermost pixels of a rectangle,
// drawn as two open polylines that each leave out their last point: (left, bottom) -> (left,
// top) -> (right, top) in the top-left colour, then (right, top) -> (right, bottom) -> (left,
// bottom) in the bottom-right colour. The top-left colour thus has the whole left column and the
// top row but its rightmost pixel; the bottom-right colour the whole right column and the bottom
// row but its leftmost pixel.
//
// Bevel: a lowered box bevel, one ring with shadow on the top and left and highlight on the right
// and bottom. The inside is not painted, so whatever lies beneath shows through; it takes no
// mouse input.
//
// BevelPanel: a panel in its parent's colour with two rings, the outer one lowered, the inner one
// raised (the other way round), no gap between them. It takes no part in keyboard navigation.

#include <QWidget>

namespace quorvane::ui {

class Bevel : public QWidget {
  Q_OBJECT

 public:
  explicit Bevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class BevelPanel : public QWidget {
  Q_OBJECT

 public:
  explicit BevelPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvane::ui
