// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/portrait.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

#include "cli/commands.h"
#include "cli/expression_lines.h"
#include "cli/png_file.h"
#include "cli/whole_file.h"
#include "engine/errors.h"
#include "engine/expression/parsed_expression.h"

namespace quorvane::cli {
namespace {

// Hand-written: base64 is a few lines, and no library the tool already links offers it.
std::string base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) |
                                (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (left > 2 ? std::uint32_t{bytes[i + 2]} : 0);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    text += left > 2 ? kDigits[group & 63] : '=';
  }
  return text;
}

constexpr int kMarginLeft = 70;
constexpr int kMarginTop = 40;
constexpr int kMarginRight = 30;
constexpr int kMarginBottom = 40;
constexpr double kTicksWanted = 6.0;
// Beyond this many steps from 0 a label would not fit a 64-bit count: no ticks then.
constexpr double kMaxSteps = 1e15;

// A round step: mantissa * 10^exponent, mantissa 1, 2 or 5.
struct Step {
  std::int64_t mantissa;
  int exponent;
  double value;
};

double powerOfTen(int exponent) {
  double power = 1.0;
  for (int i = 0; i < std::abs(exponent); ++i) power *= 10.0;
  return exponent < 0 ? 1.0 / power : power;
}

// The smallest round step that gives at most about kTicksWanted ticks; none for a span so small
// that its step is no normal double (a range of subnormal width), which gets no ticks.
std::optional<Step> roundStep(double span) {
  const double wanted = span / kTicksWanted;
  if (!std::isnormal(wanted)) return std::nullopt;
  // The C library's log10 only tells where to start looking, one decade early, so that the step
  // found is the same wherever its last bit differs.
  int exponent = static_cast<int>(std::floor(std::log10(wanted))) - 1;
  for (;; ++exponent) {
    for (const std::int64_t mantissa : {1, 2, 5}) {
      const double value = static_cast<double>(mantissa) * powerOfTen(exponent);
      if (value >= wanted) return Step{mantissa, exponent, value};
    }
  }
}

// The exact decimal text of count * step.
std::string label(std::int64_t count, const Step& step) {
  const std::int64_t digits = count * step.mantissa;
  if (digits == 0) return "0";
  if (step.exponent > 6 || step.exponent < -6) {
    return std::to_string(digits) + "E" + std::to_string(step.exponent);
  }
  std::string text = std::to_string(digits < 0 ? -digits : digits);
  if (step.exponent >= 0) {
    text += std::string(static_cast<std::size_t>(step.exponent), '0');
  } else {
    const auto places = static_cast<std::size_t>(-step.exponent);
    if (text.size() <= places) text.insert(0, places - text.size() + 1, '0');
    text.insert(text.size() - places, ".");
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return (digits < 0 ? "-" : "") + text;
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Ticks along one side: `place` gives the position in the document of a value in [min, max].
template <class Place, class Mark>
void ticks(double min, double max, Place place, Mark mark) {
  const std::optional<Step> found = roundStep(max - min);
  if (!found) return;
  const Step& step = *found;
  const double first = std::ceil(min / step.value);
  const double last = std::floor(max / step.value);
  if (!(std::fabs(first) < kMaxSteps && std::fabs(last) < kMaxSteps)) return;
  for (auto count = static_cast<std::int64_t>(first); count <= static_cast<std::int64_t>(last);
       ++count) {
    mark(place(static_cast<double>(count) * step.value), label(count, step));
  }
}

// A signal handler can reach nothing but static storage: the one flag it sets, which the drawing
// threads poll.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onInterrupt(int /*signal*/) {
  interrupted.store(true);
}

// SIGINT sets the flag for as long as this lives.
class InterruptFlag {
 public:
  InterruptFlag() {
    interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  ~InterruptFlag() { sigaction(SIGINT, &previous_, nullptr); }
  InterruptFlag(const InterruptFlag&) = delete;
  InterruptFlag& operator=(const InterruptFlag&) = delete;

 private:
  struct sigaction previous_ {};
};

constexpr int kBarWidth = 40;

// One line, redrawn in place; written straight to the descriptor, unbuffered.
void showProgress(std::int32_t done, std::int32_t total) {
  const int filled = static_cast<int>(static_cast<std::int64_t>(done) * kBarWidth / total);
  std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                     std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') + "] " +
                     std::to_string(static_cast<std::int64_t>(done) * 100 / total) + "%";
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
}

void clearProgress() {
  const std::string blank = "\r" + std::string(kBarWidth + 8, ' ') + "\r";
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, blank.data(), blank.size());
}

// The picture as drawPhasePortrait gives it, drawn on every core, with a progress bar on standard
// error when that is a terminal and the drawing has taken longer than a second. When Ctrl+C
// (SIGINT) comes during the drawing, the process ends by that signal once the threads have
// stopped, before anything is written.
std::vector<std::uint8_t> drawPortraitAtTerminal(const ParsedExpression& function,
                                                 const PortraitArea& area) {
  const InterruptFlag flag;
  std::atomic<std::int32_t> rowsDone{0};
  const PortraitRun run{std::max(std::thread::hardware_concurrency(), 1u), &interrupted, &rowsDone};
  auto drawing =
      std::async(std::launch::async, [&] { return drawPhasePortrait(function, area, run); });
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  const auto start = std::chrono::steady_clock::now();
  bool shown = false;
  while (drawing.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    if (terminal && std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
      showProgress(rowsDone.load(), area.height);
      shown = true;
    }
  }
  if (shown) clearProgress();
  std::vector<std::uint8_t> pixels = drawing.get();
  if (interrupted.load()) {
    // Ends as Ctrl+C ends a program, with nothing written.
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
  }
  return pixels;
}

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

// "MIN:MAX", two decimal numbers with a point (whatever the decimal separator), MIN < MAX, and
// MAX - MIN a finite double: the axes' places and labels are computed from it.
std::optional<std::pair<double, double>> parseRange(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<double> min = plainNumber(text.substr(0, colon));
  const std::optional<double> max = plainNumber(text.substr(colon + 1));
  if (!min || !max || !(*min < *max) || !std::isfinite(*max - *min)) return std::nullopt;
  return std::pair{*min, *max};
}

std::optional<AreaSize> parsePortraitSize(std::string_view text) {
  const std::optional<AreaSize> size = parseAreaSize(text);
  if (!size || size->width < 1 || size->height < 1 || size->width > kMaxSide ||
      size->height > kMaxSide) {
    return std::nullopt;
  }
  return size;
}

// A line that means more than a value (an assignment, a trigonometric form) draws no function:
// its picture would show the assigned value, or the argument of trig.
void refuseNonFunction(const ParsedExpression& function) {
  if (!function.assignedTo().empty()) {
    throw UsageError("plot: EXPR must be a function of z, not an assignment to " +
                     std::string(function.assignedTo()));
  }
  if (function.isTrig()) {
    throw UsageError("plot: EXPR must be a function of z, not a trigonometric form trig(...)");
  }
}

bool isSvg(std::string_view path) {
  return path.size() > 4 && path.ends_with(".svg");
}

}  // namespace

std::string portraitRangeProblem(std::string_view text) {
  return parseRange(text) ? std::string()
                          : "must be MIN:MAX, two decimal numbers with a point, MAX above MIN "
                            "by less than the largest double";
}

std::string portraitSizeProblem(std::string_view text) {
  return parsePortraitSize(text)
             ? std::string()
             : "must be WxH, each a whole number of 1 to " + std::to_string(kMaxSide) + " pixels";
}

std::string portraitOutputProblem(std::string_view value) {
  return isSvg(value) || (value.size() > 4 && value.ends_with(".png"))
             ? std::string()
             : "must be a file name ending in .png or .svg";
}

PortraitArea portraitArea(const CommandOptions& options) {
  // The checks of the options have passed: every value here parses.
  PortraitArea area;
  if (const auto re = options.find(kPortraitReOption); re != options.end()) {
    std::tie(area.reMin, area.reMax) = *parseRange(re->second);
  }
  if (const auto im = options.find(kPortraitImOption); im != options.end()) {
    std::tie(area.imMin, area.imMax) = *parseRange(im->second);
  }
  if (const auto size = options.find(kPortraitSizeOption); size != options.end()) {
    const AreaSize parsed = *parsePortraitSize(size->second);
    area.width = parsed.width;
    area.height = parsed.height;
  }
  return area;
}

ParsedExpression portraitFunction(const std::string& text, NumberFormat format) {
  // A settings line changes the lines after it, and a picture has none.
  ExpressionOptions ignored;
  if (std::string problem; takeSettingLine(text, ignored, problem)) {
    throw UsageError("plot: EXPR must be a function of z, not a settings line");
  }
  ParsedExpression function(text, {{"z", ComplexValue{}}}, format);
  refuseNonFunction(function);
  return function;
}

void plotPortrait(std::span<const std::string> operands, const CommandOptions& options,
                  NumberFormat format, std::ostream& /*out*/) {
  const PortraitArea area = portraitArea(options);
  const std::string& path = options.find(kPortraitOutputOption)->second;
  // A syntax error, an unknown name or a line that is no function stops here, before any pixel.
  const ParsedExpression function = portraitFunction(operands[0], format);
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

std::string xmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

std::string portraitSvg(const std::vector<std::uint8_t>& png, const PortraitArea& area,
                        std::string_view title) {
  const int width = area.width + kMarginLeft + kMarginRight;
  const int height = area.height + kMarginTop + kMarginBottom;
  const double bottom = kMarginTop + area.height;
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
      std::to_string(width) + " " + std::to_string(height) +
      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  const std::string escapedTitle = xmlEscaped(title);
  svg += "<title>" + escapedTitle + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text x=\"" + std::to_string(kMarginLeft + area.width / 2) +
         "\" y=\"24\" text-anchor=\"middle\" font-size=\"14\">" + escapedTitle + "</text>\n";
  svg += "<image x=\"" + std::to_string(kMarginLeft) + "\" y=\"" + std::to_string(kMarginTop) +
         "\" width=\"" + std::to_string(area.width) + "\" height=\"" + std::to_string(area.height) +
         "\" style=\"image-rendering:pixelated\" href=\"data:image/png;base64," + base64(png) +
         "\"/>\n";
  svg += "<rect x=\"" + std::to_string(kMarginLeft) + "\" y=\"" + std::to_string(kMarginTop) +
         "\" width=\"" + std::to_string(area.width) + "\" height=\"" + std::to_string(area.height) +
         "\" fill=\"none\" stroke=\"black\"/>\n";
  ticks(
      area.reMin, area.reMax,
      [&](double re) {
        return kMarginLeft + (re - area.reMin) / (area.reMax - area.reMin) * area.width;
      },
      [&](double x, const std::string& text) {
        svg += "<line x1=\"" + number(x) + "\" y1=\"" + number(bottom) + "\" x2=\"" + number(x) +
               "\" y2=\"" + number(bottom + 5) + "\" stroke=\"black\"/>\n<text x=\"" + number(x) +
               "\" y=\"" + number(bottom + 18) + "\" text-anchor=\"middle\">" + text + "</text>\n";
      });
  ticks(
      area.imMin, area.imMax,
      [&](double im) {
        return bottom - (im - area.imMin) / (area.imMax - area.imMin) * area.height;
      },
      [&](double y, const std::string& text) {
        svg += "<line x1=\"" + number(kMarginLeft - 5) + "\" y1=\"" + number(y) + "\" x2=\"" +
               number(kMarginLeft) + "\" y2=\"" + number(y) + "\" stroke=\"black\"/>\n<text x=\"" +
               number(kMarginLeft - 8) + "\" y=\"" + number(y + 4) + "\" text-anchor=\"end\">" +
               text + "i</text>\n";
      });
  svg += "</svg>\n";
  return svg;
}

}  // namespace quorvane::cli
