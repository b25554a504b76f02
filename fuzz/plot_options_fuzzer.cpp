// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plot command's option values and expression, as quorvane-calc takes them before it draws.
// The input is four lines: the values of --size, --re and --im, and the expression (missing lines
// are empty; an empty value is the option left out). Each value goes through the command's own
// check, as the command line does; when all pass, the area is read from them, the expression is
// parsed as the command parses it, and a small picture of it over that area (at most 8 x 8 pixels,
// for speed; the ranges as given) is drawn and put in the SVG document with its axis labels.
//
// Properties:
//   - a value that passes its check gives an area with MIN < MAX, a finite span and a size
//     within the command's limits;
//   - the expression is refused only with one of the system's errors (UsageError for a line that
//     is no function of z);
//   - the SVG document's frame, ticks and labels (the picture and the title left out, whose bytes
//     are not numbers) hold no "nan" or "inf", and the document ends as a document ends.
// Undefined behaviour (the overflowing conversion of log10 of an infinite span, once) is caught by
// the sanitizers the fuzz build always has.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/png_file.h"
#include "cli/portrait.h"
#include "engine/errors.h"
#include "engine/plot/phase_portrait.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/input_lines.h"

namespace {

using quorvane::fuzz::printable;
using quorvane::fuzz::require;

constexpr std::int32_t kLargestDrawnSide = 8;

// The options whose values pass their checks, or false when one is refused (a usage error).
bool takeOption(quorvane::cli::CommandOptions& options, std::string_view name,
                std::string_view value, std::string (*check)(std::string_view)) {
  if (value.empty()) return true;
  if (!check(value).empty()) return false;
  options.emplace(std::string(name), std::string(value));
  return true;
}

void checkArea(const quorvane::PortraitArea& area, std::string_view input) {
  for (const auto& [min, max] : {std::pair{area.reMin, area.reMax}, {area.imMin, area.imMax}}) {
    require(min < max && std::isfinite(max - min), "a range that passed has a finite span",
            printable(input));
  }
  require(area.width >= 1 && area.width <= 8192 && area.height >= 1 && area.height <= 8192,
          "a size that passed is within the limits", printable(input));
}

void checkSvg(const std::string& svg, std::string_view input) {
  require(svg.find("nan") == std::string::npos && svg.find("inf") == std::string::npos,
          "the document holds numbers only", printable(input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view rest = input;
  const std::string_view sizeValue = quorvane::fuzz::takeLine(rest);
  const std::string_view reValue = quorvane::fuzz::takeLine(rest);
  const std::string_view imValue = quorvane::fuzz::takeLine(rest);
  const std::string expression(quorvane::fuzz::takeLine(rest));

  quorvane::cli::CommandOptions options;
  using quorvane::cli::portraitRangeProblem;
  using quorvane::cli::portraitSizeProblem;
  if (!takeOption(options, quorvane::cli::kPortraitSizeOption, sizeValue, portraitSizeProblem) ||
      !takeOption(options, quorvane::cli::kPortraitReOption, reValue, portraitRangeProblem) ||
      !takeOption(options, quorvane::cli::kPortraitImOption, imValue, portraitRangeProblem)) {
    return 0;
  }
  const quorvane::PortraitArea area = quorvane::cli::portraitArea(options);
  checkArea(area, input);

  quorvane::PortraitArea drawn = area;
  drawn.width = std::min(area.width, kLargestDrawnSide);
  drawn.height = std::min(area.height, kLargestDrawnSide);
  std::vector<std::uint8_t> pixels;
  try {
    const quorvane::ParsedExpression function =
        quorvane::cli::portraitFunction(expression, quorvane::NumberFormat{});
    pixels = quorvane::drawPhasePortrait(function, drawn);
  } catch (const quorvane::Exception&) {
    // Refused as the command refuses it; the picture is then of nothing, the labels still drawn.
    pixels.assign(static_cast<std::size_t>(drawn.width) * drawn.height * 3, 0);
  }
  require(pixels.size() == static_cast<std::size_t>(drawn.width) * drawn.height * 3,
          "three bytes a pixel", printable(input));
  const std::vector<std::uint8_t> png =
      quorvane::cli::rgbPngBytes(pixels, drawn.width, drawn.height);
  require(quorvane::cli::portraitSvg(png, area, expression).ends_with("</svg>\n"),
          "the document ends", printable(input));
  checkSvg(quorvane::cli::portraitSvg({}, area, "f"), input);
  return 0;
}
