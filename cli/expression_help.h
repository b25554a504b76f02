// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of --help that describes the expression language and the calculator modes.

#include <string_view>

namespace quorvane::cli {

std::string_view expressionHelp();

}  // namespace quorvane::cli
