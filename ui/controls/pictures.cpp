// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/pictures.h"

#include "ui/jpeg/jpeg_decoder.h"

namespace quorvane::ui {

// Paints either kind of picture scaled to the target rectangle. The bitmap is wrapped in a
// temporary image at each paint, whereas the JPEG's pixels are decoded once and kept.
void BitmapPicture::draw(QPainter& painter, const QRect& target) {
  const QImage pixels(bitmap_.data(), bitmap_.width(), bitmap_.height(), bitmap_.width(),
                      QImage::Format_Grayscale8);
  painter.drawImage(target, pixels);
}

JpegPicture::JpegPicture(std::span<const unsigned char> data) : data_(data) {
  // Without a readable header size_ stays a default QSize, which is invalid.
  if (const auto header = readJpegHeader(data_)) size_ = QSize(header->width, header->height);
}

void JpegPicture::draw(QPainter& painter, const QRect& target) {
  if (!decodeTried_) {
    // Set first, so a failed decode is not repeated.
    decodeTried_ = true;
    image_ = decodeJpeg(data_);
  }
  if (image_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image_);
}

}  // namespace quorvane::ui
