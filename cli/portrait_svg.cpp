// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/portrait_svg.h"

#include <cmath>
#include <cstdio>

namespace quorvane::cli {
namespace {

// Hand-written: base64 is a few lines, and no library the tool already links offers it.
std::string base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Four characters for each group of three bytes, a started group counting as whole: 4 bytes
  // reserve (4 + 2) / 3 * 4 = 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // Three bytes make 24 bits, read from the top as four 6-bit digits. Absent bytes count as
    // zero, and a digit that would hold nothing else becomes "=". The single byte 77 gives the
    // digits 19 and 16, so "TQ==".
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

// The margins are in pixels of the picture, since the viewBox has the same size as the document.
// The labels of the imaginary axis are written in the left one.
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

// Powers of ten up to 10^22 are exact in a double, so a negative exponent costs one rounding, in
// the division. Multiplying by 0.1 again and again would round at every step.
double powerOfTen(int exponent) {
  double power = 1.0;
  for (int i = 0; i < std::abs(exponent); ++i) power *= 10.0;
  return exponent < 0 ? 1.0 / power : power;
}

// The smallest round step that gives at most about kTicksWanted ticks.
Step roundStep(double span) {
  // The span must be above 0, or the logarithm below has no finite value to start from.
  const double wanted = span / kTicksWanted;
  // The C library's log10 only tells where to start looking, one decade early, so that the step
  // found is the same wherever its last bit differs.
  int exponent = static_cast<int>(std::floor(std::log10(wanted))) - 1;
  // The candidates rise (1, 2, 5, 10, 20 ...), so the first that is large enough is the smallest.
  // A span of 4 wants 0.67: the search starts at 0.01, passes 0.5 and returns 1. With the step at
  // least a sixth of the span, there are at most 7 ticks.
  for (;; ++exponent) {
    for (const std::int64_t mantissa : {1, 2, 5}) {
      const double value = static_cast<double>(mantissa) * powerOfTen(exponent);
      if (value >= wanted) return {mantissa, exponent, value};
    }
  }
}

// The exact decimal text of count * step.
std::string label(std::int64_t count, const Step& step) {
  // Worked out in integers, so that no binary rounding such as 0.30000000000000004 shows up in a
  // label.
  const std::int64_t digits = count * step.mantissa;
  if (digits == 0) return "0";
  if (step.exponent > 6 || step.exponent < -6) {
    return std::to_string(digits) + "E" + std::to_string(step.exponent);
  }
  // The sign is set aside until the end, so that the padding below counts digits only.
  std::string text = std::to_string(digits < 0 ? -digits : digits);
  if (step.exponent >= 0) {
    text += std::string(static_cast<std::size_t>(step.exponent), '0');
  } else {
    const auto places = static_cast<std::size_t>(-step.exponent);
    // Pads until one digit stands before the point: 5 with 2 places becomes "005", then "0.05".
    if (text.size() <= places) text.insert(0, places - text.size() + 1, '0');
    text.insert(text.size() - places, ".");
    while (text.back() == '0') text.pop_back();
    // The zeros are dropped only as far as the point, so 100 with 1 place goes from "10.0" to
    // "10." to "10".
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
  const Step step = roundStep(max - min);
  // Ticks are counted in whole steps from 0, so each position comes from one multiplication and no
  // error adds up along the axis. From -2.5 to 2.5 the step is 1 and the counts run from -2 to 2.
  const double first = std::ceil(min / step.value);
  const double last = std::floor(max / step.value);
  // Written as a negation so that NaN, which fails every comparison, also leads to no ticks. The
  // check must come before the casts to 64 bits.
  if (!(std::fabs(first) < kMaxSteps && std::fabs(last) < kMaxSteps)) return;
  for (auto count = static_cast<std::int64_t>(first); count <= static_cast<std::int64_t>(last);
       ++count) {
    mark(place(static_cast<double>(count) * step.value), label(count, step));
  }
}

}  // namespace

// One pass over the bytes, so the "&" of a reference just written is not escaped again. The bytes
// of a longer UTF-8 character are all 0x80 or above and are copied as they are.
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
        // Without the cast, those bytes would be negative where char is signed, and would be taken
        // for control characters.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

// SVG paints in document order, so the white background comes first, then the picture, and the
// frame and ticks on top. An area 800 pixels wide gives a document 800 + 70 + 30 = 900 wide.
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
  // "pixelated" asks the viewer not to blur the pixels when the document is enlarged.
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
        // reMin falls on the left edge of the picture, x = 70, and reMax on its right edge.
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
        // y grows downwards in SVG, so the height is taken off the bottom edge: imMin is at the
        // bottom and imMax at the top.
        return bottom - (im - area.imMin) / (area.imMax - area.imMin) * area.height;
      },
      [&](double y, const std::string& text) {
        // The y of a text is its baseline; the 4 added to it brings the middle of the label about
        // level with the tick.
        svg += "<line x1=\"" + number(kMarginLeft - 5) + "\" y1=\"" + number(y) + "\" x2=\"" +
               number(kMarginLeft) + "\" y2=\"" + number(y) + "\" stroke=\"black\"/>\n<text x=\"" +
               number(kMarginLeft - 8) + "\" y=\"" + number(y + 4) + "\" text-anchor=\"end\">" +
               text + "i</text>\n";
      });
  svg += "</svg>\n";
  return svg;
}

}  // namespace quorvane::cli
