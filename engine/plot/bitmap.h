// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the plot: a W x H surface of one byte per pixel, created white.
//
// Layout (what a painter may rely on): row-major, row 0 at the top, no padding, so the stride is
// exactly width() bytes and pixel (x, y) is data()[y * width() + x]; 0x00 is black, 0xFF is white,
// and no other value is ever written. This is the layout of an 8-bit grayscale image, which can be
// painted from data() without a copy. A negative width or height makes an empty surface.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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

}  // namespace quorvane
