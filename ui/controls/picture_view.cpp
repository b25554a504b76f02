// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/picture_view.h"

#include <QPainter>

namespace quorvane::ui {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

Canvas& PictureView::canvas() {
  if (bitmap_ == nullptr) {
    auto bitmap = std::make_unique<BitmapPicture>(width(), height());
    BitmapPicture* surface = bitmap.get();
    setPicture(std::move(bitmap));
    bitmap_ = surface;
  }
  update();
  return bitmap_->canvas();
}

void PictureView::setPicture(std::unique_ptr<Picture> picture) {
  picture_ = std::move(picture);
  bitmap_ = nullptr;
  update();
}

void PictureView::setStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  if (picture_ == nullptr) return;
  QPainter painter(this);
  picture_->draw(painter, stretch_ ? rect() : QRect(QPoint(0, 0), picture_->size()));
}

}  // namespace quorvane::ui
