// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures a TImage can hold.
//
// TBitmap is the drawing surface of the plot: the engine's one-byte-per-pixel Bitmap with a Canvas
// that applies drawing operations to it, made white at a fixed size. It is painted pixel for pixel
// as an 8-bit grayscale image straight from the bitmap's bytes.
//
// TJPEGImage holds the bytes of a JPEG picture (not copied: they must outlive it). Its size comes
// from the picture's header, read when it is made; the picture itself is decoded on its first
// paint, and later paints reuse the decoded pixels. A picture that cannot be decoded paints
// nothing.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <cstdint>
#include <span>

#include "plot/bitmap.h"
#include "plot/canvas.h"

namespace quorvane::ui {

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual QSize size() const = 0;
  virtual void draw(QPainter& painter, const QRect& target) = 0;

 protected:
  TGraphic() = default;
  TGraphic(const TGraphic&) = default;
  TGraphic& operator=(const TGraphic&) = default;
};

class TBitmap : public TGraphic {
 public:
  TBitmap(std::int32_t width, std::int32_t height) : bitmap_(width, height), canvas_(bitmap_) {}
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  QSize size() const override { return {bitmap_.width(), bitmap_.height()}; }
  void draw(QPainter& painter, const QRect& target) override;

  const quorvane::Bitmap& bitmap() const { return bitmap_; }
  quorvane::Canvas& canvas() { return canvas_; }

 private:
  quorvane::Bitmap bitmap_;
  quorvane::Canvas canvas_;
};

class TJPEGImage : public TGraphic {
 public:
  explicit TJPEGImage(std::span<const unsigned char> data);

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
