// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/picture_view.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace quorvane::ui {

namespace {

// A reader of the bytes in place. Naming the format spares loading every image plugin to guess
// it.
struct JpegReader {
  explicit JpegReader(std::span<const unsigned char> data)
      : bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                      static_cast<qsizetype>(data.size()))),
        buffer(&bytes),
        reader(&buffer, "jpeg") {}

  // The order of these members matters: the buffer points at the bytes and the reader at the
  // buffer, so each must be built after, and destroyed before, what it points to.
  QByteArray bytes;
  QBuffer buffer;
  QImageReader reader;
};

}  // namespace

void BitmapPicture::draw(QPainter& painter, const QRect& target) {
  // The image borrows the bitmap's memory. The row length is passed because QImage otherwise
  // expects rows padded to four bytes: at width 101 it would step 104 bytes and skew the picture.
  const QImage pixels(bitmap_.data(), bitmap_.width(), bitmap_.height(), bitmap_.width(),
                      QImage::Format_Grayscale8);
  painter.drawImage(target, pixels);
}

QSize JpegPicture::size() const {
  if (!size_) {
    JpegReader jpeg(data_);
    const QSize read = jpeg.reader.size();
    // A failed read is stored too, as an invalid size, so the header is not read again on the next
    // call.
    size_ = read.isValid() ? read : QSize();
  }
  return *size_;
}

void JpegPicture::draw(QPainter& painter, const QRect& target) {
  if (!decodeTried_) {
    // Set before decoding, so a picture that fails is not tried again at each paint.
    decodeTried_ = true;
    JpegReader jpeg(data_);
    image_ = jpeg.reader.read();
  }
  if (image_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image_);
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

Canvas& PictureView::canvas() {
  if (bitmap_ == nullptr) {
    auto bitmap = std::make_unique<BitmapPicture>(width(), height());
    BitmapPicture* surface = bitmap.get();
    // setPicture clears bitmap_, so the pointer is taken before the move and stored only after
    // this call.
    setPicture(std::move(bitmap));
    bitmap_ = surface;
  }
  update();
  return bitmap_->canvas();
}

void PictureView::setPicture(std::unique_ptr<Picture> picture) {
  // This destroys the old picture, and a canvas reference obtained earlier dies with it. Even a
  // BitmapPicture passed in here is not recorded in bitmap_, so the next canvas() call replaces it
  // with a new one.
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
