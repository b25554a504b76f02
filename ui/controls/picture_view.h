// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control without a window of its own, and the pictures it can hold.
//
// PictureView paints its picture, if it has one, at its top-left corner at the picture's own
// size, or stretched over the whole control when stretch is on; without a picture it paints
// nothing and its parent's background shows through. Unlike a QLabel with a pixmap, it gives the
// engine a canvas to draw on in its own pixel rules. canvas() is the drawing surface: its first
// use gives the control a white BitmapPicture of the control's current size, which it keeps from
// then on; every use marks the control for repainting, so what is drawn shows when the window
// next paints (after the current handler, or while an error box is open).
//
// BitmapPicture is the drawing surface of the plot: the engine's one-byte-per-pixel Bitmap with a
// Canvas that applies drawing operations to it, made white at a fixed size. It is painted pixel
// for pixel as an 8-bit grayscale image straight from the bitmap's bytes.
//
// JpegPicture holds the bytes of a JPEG picture (not copied: they must outlive it), read by Qt's
// image reader and its JPEG plugin. Nothing is read when it is made, so that no image plugin is
// loaded while the program starts: its size is read from the picture's header when first asked
// for, the picture itself is decoded on its first paint, and later paints reuse the decoded
// pixels. A picture that cannot be read has no size and paints nothing.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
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
  explicit JpegPicture(std::span<const unsigned char> data) : data_(data) {}

  QSize size() const override;
  void draw(QPainter& painter, const QRect& target) override;
  bool decoded() const { return !image_.isNull(); }

 private:
  std::span<const unsigned char> data_;
  mutable std::optional<QSize> size_;
  QImage image_;
  bool decodeTried_ = false;
};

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
