// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/t_image.h"

#include <QPainter>

namespace quorvane::ui {

// Owns one picture and paints it, and creates a bitmap to draw on when Canvas() is called without
// one of its own. picture_ owns the object, while bitmap_ merely points to it when Canvas() made
// it.
TImage::TImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

quorvane::Canvas& TImage::Canvas() {
  if (bitmap_ == nullptr) {
    auto bitmap = std::make_unique<TBitmap>(width(), height());
    TBitmap* surface = bitmap.get();
    setPicture(std::move(bitmap));
    // Must follow setPicture, which resets bitmap_ to null.
    bitmap_ = surface;
  }
  update();
  return bitmap_->canvas();
}

void TImage::setPicture(std::unique_ptr<TGraphic> picture) {
  picture_ = std::move(picture);
  bitmap_ = nullptr;
  update();
}

void TImage::setStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  if (picture_ == nullptr) return;
  QPainter painter(this);
  picture_->draw(painter, stretch_ ? rect() : QRect(QPoint(0, 0), picture_->size()));
}

}  // namespace quorvane::ui
