#pragma once
// The texts of the two error boxes.
//
// The box of an error that escapes a button handler shows the error's message with a full stop
// by withFullStop (float_model/errors.h).
//
// An error during start-up shows the general box, captioned "Application Error":
//   Exception <class> in module <file> at <address>.
//   <message>.
// where the message gets a "." unless it is empty or already ends in one.

#include <QString>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace quorvane::ui {

// The class name and message by which an error is shown: the system's own classes name
// themselves, running out of memory is EOutOfMemory, anything else a plain Exception.
struct ErrorIdentity {
  std::string className;
  std::string message;
};
ErrorIdentity identifyError(const std::exception& error);

QString startupErrorText(const ErrorIdentity& error, const QString& moduleName,
                         std::uintptr_t address);

}  // namespace quorvane::ui
