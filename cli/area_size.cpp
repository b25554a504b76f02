// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/area_size.h"

#include <charconv>

namespace quorvane::cli {

namespace {

// Splits a size text at its first 'x' and accepts it only if both halves are whole numbers within
// the limit. Requiring the conversion to end at the last character refuses trailing text: "3x4x5"
// leaves "4x5" as the height, which stops at its 'x'.
std::optional<std::int32_t> side(std::string_view digits) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars would take a leading minus; a side is digits only.
  if (digits.empty() || digits.front() == '-' || error != std::errc() ||
      end != digits.data() + digits.size() || value > kMaxAreaSide) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<AreaSize> parseAreaSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<std::int32_t> width = side(text.substr(0, cross));
  const std::optional<std::int32_t> height = side(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return AreaSize{*width, *height};
}

// Asks parseAreaSize itself, so a text gets an empty answer here exactly when it parses.
std::string areaSizeProblem(std::string_view text) {
  return parseAreaSize(text) ? std::string()
                             : "must be WxH, each a whole number of 0 to " +
                                   std::to_string(kMaxAreaSide) + " pixels";
}

}  // namespace quorvane::cli
