// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures a PictureView can hold.
//
// BitmapPicture is the drawing surface of the plot: the engine's one-byte-per-pixel Bitmap with a
// Canvas that applies drawing operations to it, made white at a fixed size. It is painted pixel
// for pixel as an 8-bit grayscale image straight from the bitmap's bytes.
//
// JpegPicture holds the bytes of a JPEG picture (not copied: they must outlive it). Its size comes
// from the picture's header, read when it is made; the picture itself is decoded on its first
// paint, and later paints reuse the decoded pixels. A picture that cannot be decoded paints
// nothing.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <cstdint>
#include <span>

#include "engine/plot/canvas.h"

namespace quorvane::ui {

class Picture {
 public:
  virtual ~Picture() = default;
  virtual QSize size() const = 0;
  virtual void draw(QPainter& painter, const QRect& target) = 0;

 protected:
  Picture() = default;
  Picture(const Picture&) = default;
  Picture& operator=(const Picture&) = default;
};

class BitmapPicture : public Picture {
 public:
  BitmapPicture(std::int32_t width, std::int32_t height)
      : bitmap_(width, height), canvas_(bitmap_) {}
  BitmapPicture(const BitmapPicture&) = delete;
  BitmapPicture& operator=(const BitmapPicture&) = delete;

  QSize size() const override { return {bitmap_.width(), bitmap_.height()}; }
  void draw(QPainter& painter, const QRect& target) override;

  const Bitmap& bitmap() const { return bitmap_; }
  Canvas& canvas() { return canvas_; }

 private:
  Bitmap bitmap_;
  Canvas canvas_;
};

class JpegPicture : public Picture {
 public:
  explicit JpegPicture(std::span<const unsigned char> data);

  QSize size() const override { return size_; }
  void draw(QPainter& painter, const QRect& target) override;

  bool decoded() const { return !image_.isNull(); }

 private:
  std::span<const unsigned char> data_;
  QSize size_;
  QImage image_;
  bool decodeTried_ = false;
};

}  // namespace quorvane::ui
