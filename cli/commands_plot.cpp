// trig RE IM: the first number in trigonometric form.
// draw RE1 IM1 RE2 IM2 [--size WxH] [--output FILE.png]: the operations of the "Draw" click, one
// per line as they are applied, and with --output the picture they leave, as a PNG file. A failed
// click prints the operations applied before the error, and its picture is still written.

#include <exception>
#include <optional>

#include "cli/area_size.h"
#include "cli/commands.h"
#include "cli/plot_listing.h"
#include "cli/png_file.h"
#include "float_model/errors.h"
#include "plot/bitmap.h"
#include "plot/canvas.h"
#include "plot/draw_click.h"
#include "trig/trig_form.h"

namespace quorvane::cli {
namespace {

constexpr std::string_view kSizeOption = "--size";
constexpr std::string_view kOutputOption = "--output";

void trig(std::span<const std::string> operands, const CommandOptions& /*options*/,
          std::ostream& out) {
  TCalcState state;
  out << TrigFormFromTexts(state, operands[0], operands[1]) << '\n';
}

// Prints each operation as it is applied, then hands it on to the canvas.
class PrintingSink : public PlotSink {
 public:
  PrintingSink(std::ostream& out, PlotSink& next) : out_(out), next_(next) {}
  void apply(const TPlotOp& op) override {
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

void draw(std::span<const std::string> operands, const CommandOptions& options, std::ostream& out) {
  const std::optional<std::string> size = optionValue(options, kSizeOption);
  const AreaSize area = size ? *parseAreaSize(*size) : kDefaultAreaSize;
  const std::optional<std::string> output = optionValue(options, kOutputOption);
  if (output) requirePngSize(area.width, area.height, *output);
  // Only a picture that is written needs its pixels.
  Bitmap bitmap(output ? area.width : 0, output ? area.height : 0);
  Canvas canvas(bitmap);
  PrintingSink printer(out, canvas);
  TCalcState state;
  // A failed click's error is held back only until its picture is written, and then goes on to
  // the one place that reports errors; should the file fail, that error is the one reported.
  std::exception_ptr failure;
  try {
    DrawClick(state, printer, area.width, area.height,
              {operands[0], operands[1], operands[2], operands[3]});
  } catch (const Exception&) {
    failure = std::current_exception();
  }
  out.flush();
  if (output) writePng(bitmap, *output);
  if (failure) std::rethrow_exception(failure);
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
        {kOutputOption, "FILE.png: also write the picture, as an 8-bit grayscale PNG"}},
       draw},
  };
}

}  // namespace quorvane::cli
