// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's error classes. Every failure that reaches the user is an Exception, carrying its
// class name and its message text; the window shows the message, the command-line tool also the
// class name. The engine raises these, all declared here:
//
//   Exception
//   ├── EExternal                (never raised itself)
//   │   └── EMathError           (never raised itself)
//   │       ├── EInvalidOp    "Invalid floating point operation"
//   │       ├── EZeroDivide   "Floating point division by zero"
//   │       ├── EOverflow     "Floating point overflow"
//   │       └── EUnderflow    "Floating point underflow" (never raised under our numeric setting)
//   └── EConvertError         "'<text>' is not a valid floating point value"
//
// and ESyntaxError, for an expression that does not parse (engine/expression/syntax_error.h).
// The front ends derive their own from Exception: the window EInvalidOperation, for the About box
// shown while it is visible (ui/about_box.h); the command-line tool RequestError, for a malformed
// batch request, HistoryError, for a history file it cannot keep, and UsageError, for a
// command's operand it refuses. The tool's batch also
// answers a line that runs out of memory with the class name EOutOfMemory, which names no class.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane {

class Exception : public std::exception {
 public:
  // Where a message quotes a text as the user gave it: its first byte and its length in bytes.
  struct Quote {
    std::size_t offset;
    std::size_t size;
  };

  explicit Exception(std::string message) : message_(std::move(message)) {}
  Exception(std::string message, Quote quote) : message_(std::move(message)), quote_(quote) {}
  // The whole message, embedded NUL bytes of a quoted text included.
  std::string_view message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::string_view className() const noexcept { return "Exception"; }
  // The quoted text's place in the message, when the message quotes one.
  std::optional<Quote> quote() const noexcept { return quote_; }

 private:
  std::string message_;
  std::optional<Quote> quote_;
};

class EExternal : public Exception {
 public:
  using Exception::Exception;
  std::string_view className() const noexcept override { return "EExternal"; }
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
  std::string_view className() const noexcept override { return "EMathError"; }
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
  std::string_view className() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide();
  std::string_view className() const noexcept override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
 public:
  EOverflow();
  std::string_view className() const noexcept override { return "EOverflow"; }
};

class EUnderflow : public EMathError {
 public:
  EUnderflow();
  std::string_view className() const noexcept override { return "EUnderflow"; }
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
  std::string_view className() const noexcept override { return "EConvertError"; }
};

// How a front end names running out of memory (std::bad_alloc), which is no class of its own.
inline constexpr std::string_view kOutOfMemoryClassName = "EOutOfMemory";
inline constexpr std::string_view kOutOfMemoryMessage = "Out of memory";

// The message as an error box shows it: with a full stop appended when its last byte, taken
// unsigned, sorts after "." (46). A message ending in ".", ")", "'", "!" or a space keeps its end;
// an empty one stays empty. Each of the system's own messages ends in a letter.
std::string withFullStop(std::string_view message);

// The message for a place that has room for a line or a few, such as a terminal or a message box:
// a quoted text longer than `maxQuotedBytes` keeps its first bytes (whole UTF-8 characters only),
// followed by "..." and its length, as in '1234...' (100000 bytes). Any other message is whole.
std::string messageWithShortQuote(const Exception& error, std::size_t maxQuotedBytes);

}  // namespace quorvane
