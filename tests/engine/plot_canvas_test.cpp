// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/plot/canvas.h"

namespace quorvane {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A bitmap as rows of '#' (black) and '.' (white), top row first.
std::vector<std::string> picture(const Bitmap& bitmap) {
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < bitmap.height(); ++y) {
    std::string row;
    for (std::int32_t x = 0; x < bitmap.width(); ++x)
      row += bitmap.pixel(x, y) == kBlack ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

Bitmap filled(std::int32_t width, std::int32_t height, std::uint8_t colour) {
  Bitmap bitmap(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) bitmap.setPixel(x, y, colour);
  }
  return bitmap;
}

TEST(Bitmap, LayoutIsRowMajorWithStrideWidthAndStartsWhite) {
  Bitmap bitmap(3, 2);
  ASSERT_EQ(bitmap.sizeInBytes(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(bitmap.data()[i], kWhite);
  bitmap.setPixel(2, 1, kBlack);
  bitmap.setPixel(0, 1, kBlack);
  EXPECT_EQ(bitmap.data()[5], kBlack);
  EXPECT_EQ(bitmap.data()[3], kBlack);
  EXPECT_EQ(bitmap.data()[2], kWhite);
  const Bitmap empty(-4, 7);
  EXPECT_EQ(empty.width(), 0);
  EXPECT_EQ(empty.sizeInBytes(), 0u);
}

TEST(Canvas, RectangleOutlinesWithExclusiveBoundsAndFillsInside) {
  Bitmap onWhite(8, 6);
  Canvas(onWhite).rectangle(1, 1, 6, 4);
  EXPECT_EQ(picture(onWhite), (std::vector<std::string>{
                                  "........",
                                  ".#####..",
                                  ".#...#..",
                                  ".#####..",
                                  "........",
                                  "........",
                              }));
  // The brush whitens the inside; outside pixels keep their colour. Swapped bounds are ordered.
  Bitmap onBlack = filled(8, 6, kBlack);
  Canvas(onBlack).rectangle(6, 5, 1, 1);
  EXPECT_EQ(picture(onBlack), (std::vector<std::string>{
                                  "########",
                                  "########",
                                  "##...###",
                                  "##...###",
                                  "########",
                                  "########",
                              }));
}

TEST(Canvas, DegenerateAndClippedRectangles) {
  Bitmap bitmap(5, 5);
  Canvas canvas(bitmap);
  canvas.rectangle(2, 0, 2, 5);  // empty: no column lies in [2, 2)
  canvas.rectangle(4, 1, 5, 4);  // one column wide
  canvas.rectangle(-3, -3, 3, 3);
  EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                 "..#..",
                                 "..#.#",
                                 "###.#",
                                 "....#",
                                 ".....",
                             }));
  // An outline beyond the 32-bit extremes leaves only the white inside.
  Bitmap black = filled(4, 3, kBlack);
  Canvas(black).rectangle(kMin, kMin, kMax, kMax);
  EXPECT_EQ(picture(black), (std::vector<std::string>{"....", "....", "...."}));
}

TEST(Canvas, StraightLinesIncludeTheStartAndExcludeTheEnd) {
  Bitmap bitmap(7, 6);
  Canvas canvas(bitmap);
  canvas.apply({PlotOp::Kind::MoveToEx, 1, 0});
  canvas.apply({PlotOp::Kind::LineTo, 5, 0});  // right
  canvas.apply({PlotOp::Kind::MoveToEx, 5, 1});
  canvas.apply({PlotOp::Kind::LineTo, 1, 1});  // left
  canvas.apply({PlotOp::Kind::MoveToEx, 0, 1});
  canvas.apply({PlotOp::Kind::LineTo, 0, 5});  // down
  canvas.apply({PlotOp::Kind::LineTo, 0, 5});  // to itself: nothing
  canvas.apply({PlotOp::Kind::MoveToEx, 6, 5});
  canvas.apply({PlotOp::Kind::LineTo, 6, 2});  // up
  canvas.apply({PlotOp::Kind::LineTo, 3, 2});  // on from the current position
  EXPECT_EQ(canvas.currentPosition(), (PixelPoint{3, 2}));
  EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                 ".####..",
                                 "#.####.",
                                 "#...###",
                                 "#.....#",
                                 "#.....#",
                                 "......#",
                             }));
}

TEST(Canvas, SlantedLineTakesTheNearestPixelOfEachColumn) {
  Bitmap bitmap(6, 3);
  Canvas canvas(bitmap);
  canvas.moveTo(0, 0);
  canvas.lineTo(5, 2);
  EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                 "##....",
                                 "..##..",
                                 "....#.",
                             }));
}

// A deliberately plain second rasterizer for the line of canvas.h: it visits every position of the
// bitmap along the major axis and works out the line's pixel there from scratch, with no clipping
// and no incremental step. It holds to 64-bit integers, as 32-bit targets have no wider ones.

Bitmap referenceLine(std::int32_t width, std::int32_t height, std::int64_t x0, std::int64_t y0,
                     std::int64_t x1, std::int64_t y1) {
  Bitmap bitmap(width, height);
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t b = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t a = xMajor ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t majorSize = xMajor ? width : height;
  for (std::int64_t position = 0; position < majorSize && b > 0; ++position) {
    const std::int64_t majorDelta = position - (xMajor ? x0 : y0);
    const std::int64_t k = (xMajor ? dx : dy) > 0 ? majorDelta : -majorDelta;
    if (k < 0 || k >= b) continue;
    // k a / b, halves away from P; k a < 2^64 as k and a are below 2^32.
    const std::uint64_t product = static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(a);
    const auto remainder = static_cast<std::int64_t>(product % static_cast<std::uint64_t>(b));
    const auto offset = static_cast<std::int64_t>(product / static_cast<std::uint64_t>(b)) +
                        (2 * remainder >= b ? 1 : 0);
    const std::int64_t minor = (xMajor ? y0 : x0) + ((xMajor ? dy : dx) < 0 ? -offset : offset);
    const std::int64_t x = xMajor ? position : minor;
    const std::int64_t y = xMajor ? minor : position;
    if (x >= 0 && x < width && y >= 0 && y < height) {
      bitmap.setPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), kBlack);
    }
  }
  return bitmap;
}

TEST(Canvas, ClippedLinesMatchTheUnclippedLine) {
  const std::uint32_t seed = 20240611;
  std::mt19937 random(seed);
  // Near the area, then anywhere in the 32-bit range (lines up to 2^32 pixels long).
  std::uniform_int_distribution<std::int32_t> near(-40, 60);
  std::uniform_int_distribution<std::int32_t> anywhere(kMin, kMax);
  const std::int32_t extremes[] = {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax};
  for (int i = 0; i < 6000; ++i) {
    std::int32_t p[4];
    for (auto& v : p) {
      v = i < 2000 ? near(random) : i < 4000 ? anywhere(random) : extremes[random() % 7];
    }
    if (i % 3 == 0) p[i % 4] = near(random);  // one end near the area, so the line often crosses it
    Bitmap bitmap(20, 16);
    Canvas canvas(bitmap);
    canvas.moveTo(p[0], p[1]);
    canvas.lineTo(p[2], p[3]);
    ASSERT_EQ(bitmap, referenceLine(20, 16, p[0], p[1], p[2], p[3]))
        << "seed " << seed << ": (" << p[0] << ", " << p[1] << ") to (" << p[2] << ", " << p[3]
        << ")";
  }
}

TEST(Canvas, LinesBetweenTheExtremesOfThe32BitRange) {
  Bitmap bitmap(6, 6);
  Canvas canvas(bitmap);
  canvas.moveTo(kMin, kMin);
  canvas.lineTo(kMax, kMax);
  EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                 "#.....",
                                 ".#....",
                                 "..#...",
                                 "...#..",
                                 "....#.",
                                 ".....#",
                             }));
  // From the centre to x = -1194967136 one row down: so shallow a line stays on the centre row.
  Bitmap plot(321, 273);
  Canvas plotCanvas(plot);
  plotCanvas.moveTo(160, 136);
  plotCanvas.lineTo(-1194967136, 137);
  for (std::int32_t y = 0; y < 273; ++y) {
    for (std::int32_t x = 0; x < 321; ++x) {
      ASSERT_EQ(plot.pixel(x, y), y == 136 && x <= 160 ? kBlack : kWhite) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace quorvane
