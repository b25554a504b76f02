// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// plot EXPR --output FILE [--re MIN:MAX] [--im MIN:MAX] [--size WxH]: the phase portrait of the
// expression in z (phase_portrait.h gives the pixels and colours), as an 8-bit RGB PNG or as an
// SVG document that embeds it. The file is written whole or not at all, once every pixel is
// drawn.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "cli/area_size.h"
#include "cli/commands.h"
#include "cli/png_file.h"
#include "cli/portrait_run.h"
#include "cli/portrait_svg.h"
#include "cli/whole_file.h"
#include "engine/errors.h"

namespace quorvane::cli {
namespace {

constexpr std::string_view kOutputOption = "--output";
constexpr std::string_view kReOption = "--re";
constexpr std::string_view kImOption = "--im";
constexpr std::string_view kSizeOption = "--size";
constexpr std::int32_t kMaxSide = 8192;

std::optional<double> plainNumber(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// "MIN:MAX", two decimal numbers with a point (whatever the decimal separator), MIN < MAX.
std::optional<std::pair<double, double>> parseRange(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<double> min = plainNumber(text.substr(0, colon));
  const std::optional<double> max = plainNumber(text.substr(colon + 1));
  if (!min || !max || !(*min < *max)) return std::nullopt;
  return std::pair{*min, *max};
}

std::string rangeProblem(std::string_view text) {
  return parseRange(text) ? std::string()
                          : "must be MIN:MAX, two decimal numbers with a point, MAX above MIN";
}

std::optional<AreaSize> parsePortraitSize(std::string_view text) {
  const std::optional<AreaSize> size = parseAreaSize(text);
  if (!size || size->width < 1 || size->height < 1 || size->width > kMaxSide ||
      size->height > kMaxSide) {
    return std::nullopt;
  }
  return size;
}

std::string sizeProblem(std::string_view text) {
  return parsePortraitSize(text)
             ? std::string()
             : "must be WxH, each a whole number of 1 to " + std::to_string(kMaxSide) + " pixels";
}

bool isSvg(std::string_view path) {
  return path.size() > 4 && path.ends_with(".svg");
}

std::string outputProblem(std::string_view value) {
  return isSvg(value) || (value.size() > 4 && value.ends_with(".png"))
             ? std::string()
             : "must be a file name ending in .png or .svg";
}

void plot(std::span<const std::string> operands, const CommandOptions& options, NumberFormat format,
          std::ostream& /*out*/) {
  // The checks of the options have passed: every value here parses.
  PortraitArea area;
  if (const auto re = options.find(kReOption); re != options.end()) {
    std::tie(area.reMin, area.reMax) = *parseRange(re->second);
  }
  if (const auto im = options.find(kImOption); im != options.end()) {
    std::tie(area.imMin, area.imMax) = *parseRange(im->second);
  }
  if (const auto size = options.find(kSizeOption); size != options.end()) {
    const AreaSize parsed = *parsePortraitSize(size->second);
    area.width = parsed.width;
    area.height = parsed.height;
  }
  const std::string& path = options.find(kOutputOption)->second;
  // A syntax error or an unknown name stops here, before any pixel.
  const ParsedExpression function(operands[0], {{"z", ComplexValue{}}}, format);
  const std::vector<std::uint8_t> png =
      rgbPngBytes(drawPortraitAtTerminal(function, area), area.width, area.height);
  // The PNG's bytes are written as they are: a picture of 8192 x 8192 pixels is large.
  const std::string svg = isSvg(path) ? portraitSvg(png, area, operands[0]) : std::string();
  const std::span<const char> contents =
      isSvg(path) ? std::span<const char>(svg)
                  : std::span<const char>(reinterpret_cast<const char*>(png.data()), png.size());
  writeWholeFile(path, [&](std::FILE* file) {
    if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size()) {
      throw Exception("Cannot write " + path + ": " + std::strerror(errno));
    }
  });
}

}  // namespace

std::vector<CommandSpec> portraitCommands() {
  return {
      {"plot",
       "The phase portrait of an expression in z: hue the argument, brightness the modulus",
       {"EXPR"},
       nullptr,
       {{kOutputOption, "FILE.png or FILE.svg: the picture, written whole or not at all (required)",
         outputProblem, true},
        {kReOption, "MIN:MAX: the real parts shown (default -2:2)", rangeProblem},
        {kImOption, "MIN:MAX: the imaginary parts shown (default -2:2)", rangeProblem},
        {kSizeOption, "WxH: the picture in pixels, each side 1 to 8192 (default 512x512)",
         sizeProblem}},
       plot},
  };
}

}  // namespace quorvane::cli
