// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interactive calculator on a terminal, with libedit (BSD-licensed, from Debian) for line
// editing: the prompt "> ", emacs key bindings and the user's ~/.editrc, history recalled with
// the Up and Down keys and kept between runs in the history file (history_file.h), saved after
// every line. Ctrl+D on an empty line or the line "quit" leaves; Ctrl+C abandons the line being
// typed. An answer goes to standard output; an error to standard error, a syntax error with a
// caret under its column.
//
// A history file that cannot be read is no error (the first run has none); one that cannot be
// written is reported once on standard error, and the calculator carries on.

namespace quorvane::cli {

// Returns the exit code: 0.
int runInteractivePrompt();

}  // namespace quorvane::cli
