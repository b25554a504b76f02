// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A phase portrait as an SVG document: the picture itself embedded as a PNG (base64), pixel for
// pixel, with a frame, ticks on both axes labelled at round values (1, 2 or 5 times a power of
// 10) and the expression as the title, escaped for XML.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expression/phase_portrait.h"

namespace quorvane::cli {

std::string portraitSvg(const std::vector<std::uint8_t>& png, const PortraitArea& area,
                        std::string_view title);

// The text with & < > " ' written as XML references, and the control characters XML cannot hold
// as U+FFFD.
std::string xmlEscaped(std::string_view text);

}  // namespace quorvane::cli
