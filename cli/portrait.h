// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// plot EXPR --output FILE [--re MIN:MAX] [--im MIN:MAX] [--size WxH]: the phase portrait of the
// expression in z (phase_portrait.h gives the pixels and colours), drawn on every core, as an
// 8-bit RGB PNG or as an SVG document that embeds it. The file is written whole or not at all,
// once every pixel is drawn; Ctrl+C during the drawing ends the tool with nothing written. Its
// row of the command table is in command_table.cpp.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "engine/plot/phase_portrait.h"

namespace quorvane::cli {

inline constexpr std::string_view kPortraitOutputOption = "--output";
inline constexpr std::string_view kPortraitReOption = "--re";
inline constexpr std::string_view kPortraitImOption = "--im";
inline constexpr std::string_view kPortraitSizeOption = "--size";

// What is wrong with an option's value, or an empty text.
std::string portraitRangeProblem(std::string_view text);
std::string portraitSizeProblem(std::string_view text);
std::string portraitOutputProblem(std::string_view value);

// The area that the options give, once they have passed their checks; the defaults for those
// not given.
PortraitArea portraitArea(const CommandOptions& options);

// The expression in z that the command draws. Throws what parsing throws, and UsageError for a
// line that is no function of z: an assignment, or trig(...).
ParsedExpression portraitFunction(const std::string& text, NumberFormat format);

// The command itself, once its options have passed their checks.
void plotPortrait(std::span<const std::string> operands, const CommandOptions& options,
                  NumberFormat format, std::ostream& out);

// The SVG document: the picture embedded as a PNG (base64), pixel for pixel, with a frame, ticks
// on both axes labelled at round values (1, 2 or 5 times a power of 10) and the expression as the
// title, escaped for XML.
std::string portraitSvg(const std::vector<std::uint8_t>& png, const PortraitArea& area,
                        std::string_view title);

// The text with & < > " ' written as XML references, and the control characters XML cannot hold
// as U+FFFD.
std::string xmlEscaped(std::string_view text);

}  // namespace quorvane::cli
