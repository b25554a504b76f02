// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the expression language that a front end may change: the unit of angles, the
// form in which answers are printed and the letter of the imaginary unit in them. Each has the
// names by which the command line, a batch request and a settings line ("angle deg") give it.

#include <optional>
#include <string_view>

#include "engine/functions/angle_functions.h"

namespace quorvane {

// rect: RE+IMi. polar: R∠θ, R = |z| and θ = arg z in the angle unit, "°" after it in degrees.
// exp: Re^(θi), θ in radians whatever the unit. 0 prints "0" in every form.
enum class AnswerForm : unsigned char { Rect, Polar, Exp };

struct ExpressionOptions {
  // The unit of the angle arguments of sin, cos, tan, cis, polar and "∠", and of the results of
  // asin, acos, atan, arg and atan2.
  AngleUnit angle = AngleUnit::Radians;
  AnswerForm form = AnswerForm::Rect;
  char imaginaryUnit = 'i';  // 'i' or 'j'
};

// "rad" and "deg"; "rect", "polar" and "exp"; "i" and "j". Nothing for any other name.
std::optional<AngleUnit> angleUnitNamed(std::string_view name);
std::optional<AnswerForm> answerFormNamed(std::string_view name);
std::optional<char> imaginaryUnitNamed(std::string_view name);

// The settings and the names each takes, for help texts and error messages.
inline constexpr std::string_view kAngleNames = "deg or rad";
inline constexpr std::string_view kFormNames = "rect, polar or exp";
inline constexpr std::string_view kImaginaryNames = "i or j";

}  // namespace quorvane
