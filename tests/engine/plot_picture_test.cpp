// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures that whole clicks leave in the bitmap, checked pixel for pixel against the
// picture drawn from the plot's description: frame, axes, tick marks and segment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/errors.h"
#include "engine/plot/canvas.h"
#include "engine/plot/draw_click.h"

namespace quorvane {
namespace {

constexpr std::int32_t kWidth = 321;
constexpr std::int32_t kHeight = 273;

void blacken(Bitmap& bitmap, std::int32_t x, std::int32_t y) {
  if (bitmap.contains(x, y)) bitmap.setPixel(x, y, kBlack);
}

// The 321 x 273 picture before the segment: a black outline, the real axis on row 136, the
// imaginary axis on column 160, eleven four-pixel ticks across each axis every 31 pixels (rows 134
// to 137 and columns 158 to 161), of which those on the rows -19 and 291 fall outside.
Bitmap expectedAxes() {
  Bitmap bitmap(kWidth, kHeight);
  for (std::int32_t x = 0; x < kWidth; ++x) {
    blacken(bitmap, x, 0);
    blacken(bitmap, x, kHeight - 1);
    blacken(bitmap, x, 136);
  }
  for (std::int32_t y = 0; y < kHeight; ++y) {
    blacken(bitmap, 0, y);
    blacken(bitmap, kWidth - 1, y);
    blacken(bitmap, 160, y);
  }
  for (std::int32_t i = -5; i <= 5; ++i) {
    for (std::int32_t across = -2; across < 2; ++across) {
      blacken(bitmap, 160 + 31 * i, 136 + across);
      blacken(bitmap, 160 + across, 136 - 31 * i);
    }
  }
  return bitmap;
}

Bitmap click(Bitmap bitmap, const OperandTexts& texts) {
  Canvas canvas(bitmap);
  drawClick(canvas, kWidth, kHeight, texts, {});
  return bitmap;
}

TEST(PlotPicture, WorkedExamplePixelForPixel) {
  // z1 = 1 + 2i at (191, 74) to z2 = 3 - i at (253, 167): the rows 74 to 166, each with the
  // pixel nearest to the true line (no row of this line has a tie).
  Bitmap expected = expectedAxes();
  for (std::int32_t y = 74; y < 167; ++y) {
    blacken(expected, 191 + static_cast<std::int32_t>(std::lround((y - 74) * 62.0 / 93.0)), y);
  }
  const Bitmap actual = click(Bitmap(kWidth, kHeight), {"1", "2", "3", "-1"});
  for (std::int32_t y = 0; y < kHeight; ++y) {
    for (std::int32_t x = 0; x < kWidth; ++x) {
      ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << ", " << y;
    }
  }
}

TEST(PlotPicture, EachClickPaintsTheWholeAreaAfresh) {
  const Bitmap withSegment = click(Bitmap(kWidth, kHeight), {"1", "2", "3", "-1"});
  EXPECT_EQ(click(withSegment, {"1", "2", "3", "-1"}), withSegment);
  // The zero segment ends where it starts and sets no pixel beyond the axes.
  EXPECT_EQ(click(withSegment, {"0", "0", "0", "0"}), expectedAxes());
  EXPECT_EQ(click(Bitmap(kWidth, kHeight), {"-2.5", "0.7", "4", "3"}),
            click(withSegment, {"-2.5", "0.7", "4", "3"}));
}

TEST(PlotPicture, FailedClickLeavesTheFreshAxes) {
  const Bitmap withSegment = click(Bitmap(kWidth, kHeight), {"1", "2", "3", "-1"});
  for (const OperandTexts& texts :
       {OperandTexts{"1", "2", "3", "x"}, OperandTexts{"1E400", "2", "3", "1"},
        OperandTexts{"1", "2", "1E18", "1"}, OperandTexts{"1", "2", "1E8", "1"}}) {
    Bitmap bitmap = withSegment;
    Canvas canvas(bitmap);
    EXPECT_THROW(drawClick(canvas, kWidth, kHeight, texts, {}), Exception);
    EXPECT_EQ(bitmap, expectedAxes()) << texts.num1Re << " " << texts.num2Re;
  }
}

}  // namespace
}  // namespace quorvane
