// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot's picture and the canvas that draws into it.
//
// Bitmap, the picture: a W x H surface of one byte per pixel, created white.
//
// Layout (what a painter may rely on): row-major, row 0 at the top, no padding, so the stride is
// exactly width() bytes and pixel (x, y) is data()[y * width() + x]; 0x00 is black, 0xFF is white,
// and no other value is ever written. This is the layout of an 8-bit grayscale image, which can be
// painted from data() without a copy. A negative width or height makes an empty surface.
//
// Canvas draws plot operations into a Bitmap the way a bitmap canvas with its default one-pixel
// solid black pen and solid white brush does:
//
//   Rectangle(x1, y1, x2, y2)  right and bottom bounds exclusive: the outline is the columns x1 and
//                              x2 - 1 over the rows y1 .. y2 - 1 and the rows y1 and y2 - 1 over
//                              the columns x1 .. x2 - 1, in black; every pixel strictly inside is
//                              white. Swapped bounds are put in order first; an empty rectangle
//                              draws nothing. The current
//                              position is neither used nor changed.
//   MoveToEx(x, y)             makes (x, y) the current position; no pixel changes.
//   LineTo(x, y)               a one-pixel line from the current position P towards (x, y), P
//                              included and (x, y) excluded; then (x, y) is the current position.
//
// The line is Bresenham's, fixed in closed form: with the major axis the one of the larger
// distance b (x on a tie) and the minor distance a, the k-th pixel (k = 0 .. b - 1) lies k steps
// along the major axis and floor((2ka + b) / 2b) steps along the minor one, i.e. k*a/b rounded to
// nearest with halves rounded away from P. Horizontal and vertical lines are therefore exact.
//
// Pixels outside the bitmap are dropped. A line is first clipped on its major axis to the bitmap,
// so any 32-bit coordinates (even 2^32 pixels apart) cost at most one step per pixel of the
// bitmap's width or height, and the pixels set inside are exactly those of the unclipped line.
// Nothing here fails. The current position starts at (0, 0).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/plot/plot_op.h"

namespace quorvane {

inline constexpr std::uint8_t kBlack = 0x00;
inline constexpr std::uint8_t kWhite = 0xFF;

class Bitmap {
 public:
  Bitmap(std::int32_t width, std::int32_t height);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  bool contains(std::int64_t x, std::int64_t y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_;
  }
  // Requires contains(x, y).
  std::uint8_t pixel(std::int32_t x, std::int32_t y) const { return pixels_[index(x, y)]; }
  void setPixel(std::int32_t x, std::int32_t y, std::uint8_t value) {
    pixels_[index(x, y)] = value;
  }
  // Sets the pixels xBegin .. xEnd - 1 of row y; requires 0 <= xBegin <= xEnd <= width().
  void fillRow(std::int32_t y, std::int32_t xBegin, std::int32_t xEnd, std::uint8_t value) {
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(index(xBegin, y)),
              pixels_.begin() + static_cast<std::ptrdiff_t>(index(xEnd, y)), value);
  }
  const std::uint8_t* data() const { return pixels_.data(); }
  std::size_t sizeInBytes() const { return pixels_.size(); }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  std::int32_t width_;
  std::int32_t height_;
  std::vector<std::uint8_t> pixels_;
};

struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

class Canvas : public PlotSink {
 public:
  explicit Canvas(Bitmap& bitmap) : bitmap_(bitmap) {}

  void apply(const PlotOp& op) override;

  void rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void moveTo(std::int32_t x, std::int32_t y) { position_ = {x, y}; }
  void lineTo(std::int32_t x, std::int32_t y);
  PixelPoint currentPosition() const { return position_; }

 private:
  Bitmap& bitmap_;
  PixelPoint position_;
};

}  // namespace quorvane
