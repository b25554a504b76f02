// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole "Draw" click, on a bitmap, with arbitrary operand texts and area sizes. The input is
// a 5-byte header, then lines: the header gives the width and the height (two little-endian 16-bit
// numbers, each taken modulo 4097, the height then cut down so that the area stays within 65,536
// pixels) and switches the decimal separator to "," when its fifth byte is ","; the next four
// lines are num1Re, num1Im, num2Re and num2Im (missing lines are empty).
//
// Every execution fills, copies and checks the whole picture twice: at up to a million pixels that
// was nearly all of its time (about 100 executions per CPU second; about 800 at 65,536, and 1,600
// with the picture checks out of the coverage tracing). Either side still reaches 4096, and the
// coordinates that the paths reach come from the operands, not from the area's size.
//
// The click must apply its operations and return or throw one of the system's errors, never
// anything else, and:
//   - the first 49 operations are those of plotAxes; a success applies 51, an error 49 or 50, and
//     only the end point's EInvalidOp comes after the 50th;
//   - a refusal quotes one of the four texts; the numeric errors carry their fixed messages;
//   - a successful segment never wraps around: each of its points lies on the side of the centre
//     that the signs of its value and of the scale give;
//   - every pixel is black or white, the frame's corners and both axes are black;
//   - the segment's first pixel is black whenever it lies in the area and the segment is not empty;
//   - a second click with the same input onto the picture leaves the same picture.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors.h"
#include "engine/number_text/number_format.h"
#include "engine/plot/canvas.h"
#include "engine/plot/draw_click.h"
#include "engine/plot/plot_recorder.h"
#include "fuzz/fuzz_check.h"

namespace {

using quorvane::Bitmap;
using quorvane::kBlack;
using quorvane::kWhite;
using quorvane::PlotOp;
using quorvane::fuzz::fail;
using quorvane::fuzz::printable;
using quorvane::fuzz::require;

constexpr std::size_t kHeaderSize = 5;
constexpr std::int32_t kSizeModulus = 4097;
constexpr std::int32_t kMaxPixels = 1 << 16;

struct Case {
  std::int32_t width = 0;
  std::int32_t height = 0;
  char separator = '.';
  std::array<std::string_view, 4> texts;
};

std::string_view takeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return line;
}

Case caseFromInput(std::string_view input) {
  std::array<unsigned char, kHeaderSize> header{};
  for (std::size_t i = 0; i < kHeaderSize && i < input.size(); ++i) {
    header[i] = static_cast<unsigned char>(input[i]);
  }
  input.remove_prefix(std::min(input.size(), kHeaderSize));
  Case c;
  c.width = (header[0] | header[1] << 8) % kSizeModulus;
  c.height = (header[2] | header[3] << 8) % kSizeModulus;
  if (c.width > 0) c.height %= kMaxPixels / c.width + 1;
  if (header[4] == ',') c.separator = ',';
  for (std::string_view& text : c.texts) text = takeLine(input);
  return c;
}

struct Outcome {
  quorvane::Operands drawn;  // on success
  std::vector<PlotOp> ops;
  std::string errorClass;  // empty on success
  std::string message;
};

Outcome click(const Case& c, Bitmap& bitmap) {
  quorvane::Canvas canvas(bitmap);
  quorvane::PlotRecorder recorder(canvas);
  Outcome outcome;
  try {
    outcome.drawn =
        quorvane::drawClick(recorder, c.width, c.height,
                            {c.texts[0], c.texts[1], c.texts[2], c.texts[3]}, {c.separator});
  } catch (const quorvane::Exception& error) {
    outcome.errorClass = error.className();
    outcome.message = error.message();
  } catch (const std::exception& error) {
    fail("only the system's errors are thrown", error.what());
  }
  outcome.ops = recorder.ops();
  return outcome;
}

bool isRefusalOfOneOf(const std::string& message, const std::array<std::string_view, 4>& texts) {
  for (const std::string_view text : texts) {
    if (message == "'" + std::string(text) + "' is not a valid floating point value") return true;
  }
  return false;
}

int signOf(double value) {
  return (value > 0) - (value < 0);
}

// A point's displacement from the centre, times the sign that its value and the scale give, is
// never negative; a wrapped coordinate would land on the far side.
void requireSide(std::int64_t displacement, double value, std::int32_t scale, const char* what) {
  const int expected = signOf(value) * signOf(scale);
  require(displacement * expected >= 0, "the segment never wraps around", [&] {
    return std::string(what) + " " + std::to_string(displacement) + " for " + std::to_string(value);
  });
}

void checkSegmentSides(const Case& c, const Outcome& outcome) {
  const std::int64_t mx = c.width / 2;
  const std::int64_t my = c.height / 2;
  const std::int32_t scale = c.width / 10 - 1;
  const quorvane::Operands& drawn = outcome.drawn;
  const PlotOp& start = outcome.ops[49];
  const PlotOp& end = outcome.ops[50];
  requireSide(start.x1 - mx, drawn.num1.re, scale, "start x");
  requireSide(my - start.y1, drawn.num1.im, scale, "start y");
  requireSide(end.x1 - mx, drawn.num2.re, scale, "end x");
  requireSide(my - end.y1, drawn.num2.im, scale, "end y");
}

void checkOperations(const Case& c, const Outcome& outcome) {
  const auto detail = [&outcome] {
    return outcome.errorClass + " " + printable(outcome.message) + " after " +
           std::to_string(outcome.ops.size()) + " operations";
  };
  const std::vector<PlotOp> axes = quorvane::plotAxes(c.width, c.height);
  require(outcome.ops.size() >= axes.size() &&
              std::equal(axes.begin(), axes.end(), outcome.ops.begin()),
          "the click starts with the operations of plotAxes", detail);
  const std::size_t count = outcome.ops.size();
  if (outcome.errorClass.empty()) {
    require(count == 51, "a successful click applies 51 operations", detail);
  } else if (outcome.errorClass == "EConvertError") {
    require(count == 49 && isRefusalOfOneOf(outcome.message, c.texts),
            "a refusal quotes an operand before the segment", detail);
  } else if (outcome.errorClass == "EOverflow") {
    require(count == 49 && outcome.message == "Floating point overflow",
            "an operand overflows before the segment", detail);
  } else if (outcome.errorClass == "EInvalidOp") {
    require((count == 49 || count == 50) && outcome.message == "Invalid floating point operation",
            "an offset fails within the segment", detail);
  } else {
    fail("no other error class is raised", detail());
  }
  if (count > 49) {
    require(outcome.ops[49].kind == PlotOp::Kind::MoveToEx, "the segment starts with MoveToEx",
            detail);
  }
  if (count == 51) checkSegmentSides(c, outcome);
}

// Left out of the coverage instrumentation: its loops over every pixel would otherwise trace
// each comparison, which took more than half of each execution, and its branches say nothing
// about the code under test.
__attribute__((no_sanitize("coverage"))) void checkPicture(const Outcome& outcome,
                                                           const Bitmap& bitmap) {
  const std::uint8_t* pixels = bitmap.data();
  for (std::size_t i = 0; i < bitmap.sizeInBytes(); ++i) {
    if (pixels[i] != kBlack && pixels[i] != kWhite) fail("pixels are black or white", "");
  }
  const std::int32_t w = bitmap.width();
  const std::int32_t h = bitmap.height();
  if (w == 0 || h == 0) return;
  require(bitmap.pixel(0, 0) == kBlack && bitmap.pixel(w - 1, h - 1) == kBlack,
          "the frame's corners are black",
          [&] { return std::to_string(w) + "x" + std::to_string(h); });
  for (std::int32_t x = 0; x < w; ++x) {
    if (bitmap.pixel(x, h / 2) != kBlack) fail("the real axis is black", std::to_string(x));
  }
  for (std::int32_t y = 0; y < h; ++y) {
    if (bitmap.pixel(w / 2, y) != kBlack) fail("the imaginary axis is black", std::to_string(y));
  }
  if (outcome.ops.size() == 51) {
    const PlotOp& start = outcome.ops[49];
    const PlotOp& end = outcome.ops[50];
    const bool empty = start.x1 == end.x1 && start.y1 == end.y1;
    if (!empty && bitmap.contains(start.x1, start.y1)) {
      require(bitmap.pixel(start.x1, start.y1) == kBlack, "the segment's first pixel is black",
              [&] { return std::to_string(start.x1) + ", " + std::to_string(start.y1); });
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = caseFromInput({reinterpret_cast<const char*>(data), size});
  Bitmap bitmap(c.width, c.height);
  const Outcome outcome = click(c, bitmap);
  checkOperations(c, outcome);
  checkPicture(outcome, bitmap);
  const Bitmap first = bitmap;
  click(c, bitmap);
  require(bitmap == first, "the same click paints the same picture");
  return 0;
}
