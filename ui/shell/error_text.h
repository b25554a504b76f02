// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the two error boxes.
//
// The box of an error that escapes a button handler shows the error's message with a full stop
// by withFullStop (engine/errors.h).
//
// An error during start-up shows the general box, captioned "Application Error":
//   Exception <class> in module <file> at <address>.
//   <message>.
// where the message gets a "." unless it is empty or already ends in one.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace quorvane::ui {

// The class name and message by which an error is shown: the system's own classes name
// themselves, running out of memory is EOutOfMemory, anything else a plain Exception. A text
// quoted in the message shows its first kLongestShownQuote bytes, then "..." and its length, so
// that the box of a text of a million characters opens at once and fits the screen.
inline constexpr std::size_t kLongestShownQuote = 1000;
struct ErrorIdentity {
  std::string className;
  std::string message;
};
ErrorIdentity identifyError(const std::exception& error);

// The text with a zero-width space after every 40th character of a run of more than 80 without a
// space, so that a message box can wrap a long quoted text to its width instead of growing wider
// than the screen. What is copied from the box is the text without them.
QString wrappableText(const QString& text);

QString startupErrorText(const ErrorIdentity& error, const QString& moduleName,
                         std::uintptr_t address);

}  // namespace quorvane::ui
