// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens when the program cannot start.
//
// Without any display to open, Qt gives up with a fatal message while the application object is
// made; the program then says so on standard error and ends with exit code 1 (Qt would abort).
//
// An error that escapes the start-up sequence itself, before the event loop runs, is shown in
// the general "Application Error" box (error_text.h gives its text), and the program ends with
// exit code 1.

#include <exception>
#include <functional>

namespace quorvane::ui {

inline constexpr int kStartupFailureExitCode = 1;

// Until the returned guard is dropped, a fatal Qt message ends the program with exit code 1.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

// Runs the start-up sequence; an error escaping it is shown in the "Application Error" box and
// gives kStartupFailureExitCode, else the sequence's own exit code is returned.
int runStartupSequence(const std::function<int()>& sequence);

}  // namespace quorvane::ui
