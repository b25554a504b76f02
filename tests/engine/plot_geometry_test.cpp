// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/errors.h"
#include "engine/plot/draw_click.h"
#include "engine/plot/plot_op.h"
#include "engine/plot/plot_recorder.h"

namespace quorvane {
namespace {

using Kind = PlotOp::Kind;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

PlotOp rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return {Kind::Rectangle, x1, y1, x2, y2};
}
PlotOp moveTo(std::int32_t x, std::int32_t y) {
  return {Kind::MoveToEx, x, y};
}
PlotOp lineTo(std::int32_t x, std::int32_t y) {
  return {Kind::LineTo, x, y};
}

std::vector<PlotOp> segment(std::int32_t width, std::int32_t height, double num1Re, double num1Im,
                            double num2Re, double num2Im) {
  PlotRecorder recorder;
  plotSegment(width, height, num1Re, num1Im, num2Re, num2Im, recorder);
  return recorder.ops();
}

// The 321 x 273 area with z1 = 1 + 2i and z2 = 3 - i: MX = 160, MY = 136, S = 31.
TEST(PlotGeometry, WorkedExampleYieldsAll51Operations) {
  std::vector<PlotOp> expected = {rectangle(0, 0, 321, 273), moveTo(0, 136), lineTo(321, 136),
                                  moveTo(160, 0), lineTo(160, 273)};
  // For i = -5 .. 5: the column of the real-axis tick and the row of the imaginary-axis tick.
  const std::int32_t ticks[11][2] = {{5, 291},   {36, 260},  {67, 229},  {98, 198},
                                     {129, 167}, {160, 136}, {191, 105}, {222, 74},
                                     {253, 43},  {284, 12},  {315, -19}};
  for (const auto& [x, y] : ticks) {
    expected.insert(expected.end(),
                    {moveTo(x, 134), lineTo(x, 138), moveTo(158, y), lineTo(162, y)});
  }
  expected.insert(expected.end(), {moveTo(191, 74), lineTo(253, 167)});

  PlotRecorder recorder;
  drawClick(recorder, 321, 273, {"1", "2", "3", "-1"}, {});
  EXPECT_EQ(recorder.ops(), expected);
  EXPECT_EQ(plotAxes(321, 273), std::vector<PlotOp>(expected.begin(), expected.begin() + 49));
}

struct SegmentCase {
  const char* corner;
  std::int32_t width;
  std::int32_t height;
  double num1Re, num1Im, num2Re, num2Im;
  PlotOp start;
  PlotOp end;
};

TEST(PlotGeometry, SegmentEndpoints) {
  const std::vector<SegmentCase> cases = {
      // The segment ends at the point of z2 itself, whichever way it runs.
      {"AllZero", 321, 273, 0, 0, 0, 0, moveTo(160, 136), lineTo(160, 136)},
      {"UpwardsEndsOnThePoint", 321, 273, 0, 0, 0, 1, moveTo(160, 136), lineTo(160, 105)},
      {"DownwardsEndsOnThePoint", 321, 273, 0, 1, 0, 0, moveTo(160, 105), lineTo(160, 136)},
      {"AlongTheRealAxis", 321, 273, 1, 0, 2, 0, moveTo(191, 136), lineTo(222, 136)},
      {"TruncatesTowardZero", 321, 273, 0.99, -0.99, -0.99, 0.99, moveTo(190, 166),
       lineTo(130, 106)},
      // 31 times the double nearest to 1/31 is just below 1 in extended precision.
      {"ProductNotRoundedToDouble", 321, 273, 0.03225806451612903, 0, 0, 0, moveTo(160, 136),
       lineTo(160, 136)},
      // The last points a 32-bit surface holds: 31 * v = 2147483487.9, 2147483647.86 and
      // -2147483509.6 (the failures one step further are in FailedClickKeepsWhatWasApplied).
      {"StartAtInt32Max", 321, 273, 69273660.9, 0, 0, 0, moveTo(2147483647, 136), lineTo(160, 136)},
      {"OffsetAtInt32Max", 321, 273, 0, 0, 0, 69273666.06, moveTo(160, 136),
       lineTo(160, -2147483511)},
      {"EndNearInt32Max", 321, 273, 0, 0, 0, -69273661.6, moveTo(160, 136),
       lineTo(160, 2147483645)},
      {"NegativeScaleMirrors", 9, 9, 1, 2, -3, 1, moveTo(3, 6), lineTo(7, 5)},
      {"ZeroWidthScaleIsMinusOne", 0, 0, 2, 0, 0, 0, moveTo(-2, 0), lineTo(0, 0)},
      {"ZeroScaleIgnoresValues", 19, 40, 1e300, -1e300, -5, 7, moveTo(9, 20), lineTo(9, 20)},
      {"ZeroScaleNarrowest", 10, 3, 3, 4, 5, 6, moveTo(5, 1), lineTo(5, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(segment(c.width, c.height, c.num1Re, c.num1Im, c.num2Re, c.num2Im),
              (std::vector<PlotOp>{c.start, c.end}))
        << c.corner;
  }
}

TEST(PlotGeometry, NarrowAreasReverseOrCollapseTheTicks) {
  // W = 9: S = -1, so the tick for i = 1 stands left of the centre and below it.
  const std::vector<PlotOp> reversed = plotAxes(9, 7);
  const std::size_t iIsOne = 5 + 6 * 4;  // five leading operations, four per tick pair
  EXPECT_EQ(reversed[iIsOne], moveTo(3, 1));
  EXPECT_EQ(reversed[iIsOne + 2], moveTo(2, 4));
  // W = 10 .. 19: S = 0, every tick on the centre.
  const std::vector<PlotOp> collapsed = plotAxes(15, 7);
  for (std::size_t i = 5; i < collapsed.size(); i += 4) {
    EXPECT_EQ(collapsed[i], moveTo(7, 1));
    EXPECT_EQ(collapsed[i + 1], lineTo(7, 5));
    EXPECT_EQ(collapsed[i + 2], moveTo(5, 3));
    EXPECT_EQ(collapsed[i + 3], lineTo(9, 3));
  }
}

TEST(PlotGeometry, ExtremeAreaSizesWrapWithoutOverflow) {
  // W = -2^31: S = -214748365, and MX + 5 S = -1073741824 - 1073741825 wraps to 2^31 - 1.
  const std::vector<PlotOp> ops = plotAxes(kMin, kMin);
  ASSERT_EQ(ops.size(), 49u);
  EXPECT_EQ(ops[0], rectangle(0, 0, kMin, kMin));
  EXPECT_EQ(ops[45], moveTo(kMax, -1073741826));
  EXPECT_EQ(ops[47], moveTo(-1073741826, 1));
  const std::vector<PlotOp> wide = plotAxes(kMax, kMax);
  EXPECT_EQ(wide[45], moveTo(2147483638, 1073741821));
  EXPECT_EQ(segment(kMax, kMax, 0, 0, 0, 0).back(), lineTo(1073741823, 1073741823));
}

struct FailureCase {
  const char* corner;
  OperandTexts texts;
  const char* className;
  std::size_t opsApplied;
};

TEST(PlotGeometry, FailedClickKeepsWhatWasApplied) {
  const std::vector<FailureCase> cases = {
      {"BadText", {"0", "0", "0", "x"}, "EConvertError", 49},
      {"OverflowBeforeBadText", {"1E400", "x", "0", "0"}, "EOverflow", 49},
      {"StartPointFails", {"0", "1E18", "0", "0"}, "EInvalidOp", 49},
      // The start point is applied before the end point fails.
      {"EndPointFails", {"0", "0", "1E18", "0"}, "EInvalidOp", 50},
      // 31 * 2.976E17 = 9.2256E18 lies just past 2^63.
      {"JustPast64Bits", {"0", "0", "0", "2.976E17"}, "EInvalidOp", 50},
      // Offsets and points never wrap around 32 bits: 3.1E9 fits 64 bits but not 32.
      {"EndOffsetPast32Bits", {"0", "0", "1E8", "0"}, "EInvalidOp", 50},
      {"StartOffsetPast32Bits", {"0", "-2.9E17", "0", "0"}, "EInvalidOp", 49},
      // 31 * v = 2147483488.21 fits, but MX + T is 2^31.
      {"StartPointPastInt32Max", {"69273660.91", "0", "0", "0"}, "EInvalidOp", 49},
      {"EndOffsetPastInt32Max", {"0", "0", "0", "69273666.07"}, "EInvalidOp", 50},
      // T = -2147483512 fits, but MY - T is 2^31.
      {"EndPointPastInt32Max", {"0", "0", "0", "-69273661.7"}, "EInvalidOp", 50},
  };
  for (const auto& c : cases) {
    PlotRecorder recorder;
    try {
      drawClick(recorder, 321, 273, c.texts, {});
      ADD_FAILURE() << c.corner << ": no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.className(), c.className) << c.corner;
    }
    ASSERT_EQ(recorder.ops().size(), c.opsApplied) << c.corner;
    EXPECT_EQ(recorder.ops().front(), rectangle(0, 0, 321, 273)) << c.corner;
  }
}

TEST(PlotGeometry, ClickReadsTheFourOperandsInOrder) {
  PlotRecorder recorder;
  const Operands drawn = drawClick(recorder, 321, 273, {"1,5", "-2", "3E-310", "4"}, {','});
  EXPECT_EQ(drawn.num1.re, 1.5);
  EXPECT_EQ(drawn.num1.im, -2);
  EXPECT_EQ(drawn.num2.re, 3e-310);
  EXPECT_EQ(drawn.num2.im, 4);
  // The first field that fails is the one reported, after the axes and before the segment.
  PlotRecorder failed;
  try {
    drawClick(failed, 321, 273, {"1", "1E400", "x", "y"}, {});
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.className(), "EOverflow");
  }
  EXPECT_EQ(failed.ops().size(), 49U);
}

}  // namespace
}  // namespace quorvane
