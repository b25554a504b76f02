// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// trig RE IM: the first number in trigonometric form.
// draw RE1 IM1 RE2 IM2 [--size WxH] [--output FILE.png|-]: the operations of the "Draw" click, one
// per line as they are applied, and with --output the picture they leave, as a PNG file, or with
// "--output -" as PNG data on standard output in place of the listing. A failed click prints the
// operations applied before the error and writes no picture: no new file, an existing one as it
// was.

#include <cstdio>
#include <optional>

#include "cli/area_size.h"
#include "cli/commands.h"
#include "cli/plot_listing.h"
#include "cli/png_file.h"
#include "engine/plot/canvas.h"
#include "engine/plot/draw_click.h"
#include "engine/trig/trig_form.h"

namespace quorvane::cli {
namespace {

constexpr std::string_view kSizeOption = "--size";
constexpr std::string_view kOutputOption = "--output";

void trig(std::span<const std::string> operands, const CommandOptions& /*options*/,
          NumberFormat format, std::ostream& out) {
  out << trigFormFromTexts(operands[0], operands[1], format) << '\n';
}

// Prints each operation as it is applied, then hands it on to the canvas.
class PrintingSink : public PlotSink {
 public:
  PrintingSink(std::ostream& out, PlotSink& next) : out_(out), next_(next) {}
  void apply(const PlotOp& op) override {
    out_ << plotOpLine(op) << '\n';
    next_.apply(op);
  }

 private:
  std::ostream& out_;
  PlotSink& next_;
};

std::optional<std::string> optionValue(const CommandOptions& options, std::string_view name) {
  const auto found = options.find(name);
  return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
}

constexpr std::string_view kStandardOutput = "-";

std::string outputProblem(std::string_view value) {
  const bool png = value.size() > 4 && value.ends_with(".png");
  return png || value == kStandardOutput
             ? std::string()
             : "must be a file name ending in .png, or - for standard output";
}

void draw(std::span<const std::string> operands, const CommandOptions& options, NumberFormat format,
          std::ostream& out) {
  const std::optional<std::string> size = optionValue(options, kSizeOption);
  const AreaSize area = size ? *parseAreaSize(*size) : kDefaultAreaSize;
  const std::optional<std::string> output = optionValue(options, kOutputOption);
  if (output) requirePngSize(area.width, area.height, *output);
  const bool pictureOnStandardOutput = output == kStandardOutput;
  // Only a picture that is written needs its pixels.
  Bitmap bitmap(output ? area.width : 0, output ? area.height : 0);
  Canvas canvas(bitmap);
  PrintingSink printer(out, canvas);
  PlotSink& sink = pictureOnStandardOutput ? static_cast<PlotSink&>(canvas) : printer;
  // A failed click throws from here, before any picture is written.
  drawClick(sink, area.width, area.height, {operands[0], operands[1], operands[2], operands[3]},
            format);
  if (!output) return;
  if (pictureOnStandardOutput) {
    // `out` is the tool's standard output, which shares the C stream's buffer: what it holds goes
    // first. Whether the bytes arrived is checked with the rest of the output at the end.
    out.flush();
    writePng(bitmap, stdout, "standard output");
  } else {
    writePngFile(bitmap, *output);
  }
}

}  // namespace

std::vector<CommandSpec> plotCommands() {
  return {
      {"trig", "The first number in trigonometric form", {"RE", "IM"}, nullptr, {}, trig},
      {"draw",
       "The drawing operations of the \"Draw\" click, one per line, and its picture",
       {"RE1", "IM1", "RE2", "IM2"},
       nullptr,
       {{kSizeOption, "WxH: the area in pixels, each side 0 to 16384 (default 321x273)",
         areaSizeProblem},
        {kOutputOption,
         "FILE.png: also write the picture, as an 8-bit grayscale PNG; \"-\" writes it to "
         "standard output in place of the listing. A failed click writes no picture",
         outputProblem}},
       draw},
  };
}

}  // namespace quorvane::cli
