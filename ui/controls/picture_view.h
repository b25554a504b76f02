// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control without a window of its own. It paints its picture, if it has one, at its
// top-left corner at the picture's own size, or stretched over the whole control when stretch is
// on; without a picture it paints nothing and its parent's background shows through. Unlike a
// QLabel with a pixmap, it gives the engine a canvas to draw on in its own pixel rules.
//
// canvas() is the drawing surface: its first use gives the control a white BitmapPicture of the
// control's current size, which it keeps from then on; every use marks the control for
// repainting, so what is drawn shows when the window next paints (after the current handler, or
// while an error box is open).

#include <QWidget>
#include <memory>

#include "ui/controls/pictures.h"

namespace quorvane::ui {

class PictureView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

 public:
  explicit PictureView(QWidget* parent = nullptr);

  Canvas& canvas();

  Picture* picture() const { return picture_.get(); }
  void setPicture(std::unique_ptr<Picture> picture);

  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<Picture> picture_;
  BitmapPicture* bitmap_ = nullptr;
  bool stretch_ = false;
};

}  // namespace quorvane::ui
