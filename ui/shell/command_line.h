// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before the application object is made so that it needs no
// display: --help (-h) prints the usage and --version (-v) the version on standard output, and
// the program then ends with exit code 0 without showing a window. Every other argument,
// including Qt's own options such as -platform, is left alone and ignored here.

#include <optional>

namespace quorvane::ui {

// The exit code when the command line asked for the usage or the version (already printed);
// nothing when the program is to start as usual.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

}  // namespace quorvane::ui
