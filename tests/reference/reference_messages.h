// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the calculator's errors, as the reference answers with them.

#include <string>
#include <string_view>

namespace quorvane::reference {

inline constexpr std::string_view kOverflowMessage = "Floating point overflow";
inline constexpr std::string_view kInvalidOpMessage = "Invalid floating point operation";
inline constexpr std::string_view kZeroDivideMessage = "Floating point division by zero";

inline std::string refusalMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace quorvane::reference
