// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of the drawing area as the draw command takes it: "WxH", two decimal numbers of 0 to
// 16384 pixels (a picture of at most 256 MiB).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::cli {

struct AreaSize {
  std::int32_t width;
  std::int32_t height;
};

// The main window's picture area.
inline constexpr AreaSize kDefaultAreaSize = {321, 273};
inline constexpr std::int32_t kMaxAreaSide = 16384;

std::optional<AreaSize> parseAreaSize(std::string_view text);

// What is wrong with the text, or an empty text.
std::string areaSizeProblem(std::string_view text);

}  // namespace quorvane::cli
