// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <new>

#include "cli/command_line.h"
#include "cli/png_file.h"
#include "cli/portrait.h"
#include "cli/streams.h"
#include "engine/complex/arithmetic_from_texts.h"
#include "engine/complex/trig_form.h"
#include "engine/errors.h"
#include "engine/expression/evaluate_expression.h"
#include "engine/plot/canvas.h"
#include "engine/plot/draw_click.h"

namespace quorvane::cli {
namespace {

constexpr std::string_view kStandardOutput = "-";
// The main window's picture area.
constexpr AreaSize kDefaultAreaSize = {321, 273};

// "Rectangle 0 0 321 273", "MoveToEx 0 136", "LineTo 321 136".
std::string plotOpLine(const PlotOp& op) {
  std::string line =
      std::string(plotOpName(op.kind)) + " " + std::to_string(op.x1) + " " + std::to_string(op.y1);
  if (op.kind == PlotOp::Kind::Rectangle) {
    line += " " + std::to_string(op.x2) + " " + std::to_string(op.y2);
  }
  return line;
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

std::optional<std::int32_t> areaSide(std::string_view digits) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars would take a leading minus; a side is digits only.
  if (digits.empty() || digits.front() == '-' || error != std::errc() ||
      end != digits.data() + digits.size() || value > kMaxAreaSide) {
    return std::nullopt;
  }
  return value;
}

// What is wrong with the value of one of eval's settings, in the words of the settings lines'
// errors.
template <typename Value>
std::string settingProblem(std::optional<Value> named, std::string_view names) {
  return named ? std::string() : "takes " + std::string(names);
}

}  // namespace

void runTrig(std::span<const std::string> operands, const CommandOptions& /*options*/,
             NumberFormat format, std::ostream& out) {
  out << trigFormFromTexts(operands[0], operands[1], format) << '\n';
}

std::string drawSizeProblem(std::string_view text) {
  return parseAreaSize(text) ? std::string()
                             : "must be WxH, each a whole number of 0 to " +
                                   std::to_string(kMaxAreaSide) + " pixels";
}

std::string drawOutputProblem(std::string_view value) {
  const bool png = value.size() > 4 && value.ends_with(".png");
  return png || value == kStandardOutput
             ? std::string()
             : "must be a file name ending in .png, or - for standard output";
}

void runDraw(std::span<const std::string> operands, const CommandOptions& options,
             NumberFormat format, std::ostream& out) {
  const std::optional<std::string> size = optionValue(options, kDrawSizeOption);
  const AreaSize area = size ? *parseAreaSize(*size) : kDefaultAreaSize;
  const std::optional<std::string> output = optionValue(options, kDrawOutputOption);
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

std::string angleProblem(std::string_view value) {
  return settingProblem(angleUnitNamed(value), kAngleNames);
}

std::string formProblem(std::string_view value) {
  return settingProblem(answerFormNamed(value), kFormNames);
}

std::string imaginaryProblem(std::string_view value) {
  return settingProblem(imaginaryUnitNamed(value), kImaginaryNames);
}

ExpressionOptions expressionOptionsOf(const CommandOptions& options) {
  ExpressionOptions settings;
  const auto given = [&](std::string_view name) {
    return optionValue(options, name).value_or(std::string());
  };
  settings.angle = angleUnitNamed(given(kAngleOption)).value_or(settings.angle);
  settings.form = answerFormNamed(given(kFormOption)).value_or(settings.form);
  settings.imaginaryUnit = imaginaryUnitNamed(given(kImaginaryOption)).value_or('i');
  return settings;
}

void runEval(std::span<const std::string> operands, const CommandOptions& options,
             NumberFormat format, std::ostream& out) {
  const ExpressionOptions settings = expressionOptionsOf(options);
  ExpressionSession session;
  for (const std::string& text : operands) {
    out << session.evaluate(text, format, settings).text << '\n';
  }
}

int runCommand(const CommandSpec& command, std::span<const std::string> operands,
               const CommandOptions& options, NumberFormat format, std::ostream& out,
               std::ostream& err) {
  int exitCode = 0;
  try {
    command.run(operands, options, format, out);
  } catch (const UsageError& error) {
    err << terminalMessage(error) << '\n';
    exitCode = kUsageErrorExitCode;
  } catch (const quorvane::Exception& error) {
    err << terminalMessage(error) << '\n';
    exitCode = 1;
  } catch (const std::bad_alloc&) {
    err << withFullStop(kOutOfMemoryMessage) << '\n';
    exitCode = 1;
  }
  // Also after an error: what was written before it must have arrived, or the user is told.
  if (reportLostOutput(out, err)) exitCode = 1;
  return exitCode;
}

std::optional<AreaSize> parseAreaSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<std::int32_t> width = areaSide(text.substr(0, cross));
  const std::optional<std::int32_t> height = areaSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return AreaSize{*width, *height};
}

std::string_view plotOpName(PlotOp::Kind kind) {
  switch (kind) {
    case PlotOp::Kind::Rectangle:
      return "Rectangle";
    case PlotOp::Kind::MoveToEx:
      return "MoveToEx";
    case PlotOp::Kind::LineTo:
      return "LineTo";
  }
  return "?";
}

}  // namespace quorvane::cli
