#pragma once
// The system's error classes. Every failure that reaches the user is one of these, carrying its
// class name and its message text; the shell shows the message, the command-line tool also the
// class name.
//
//   Exception
//   ├── EExternal
//   │   └── EMathError
//   │       ├── EInvalidOp    "Invalid floating point operation"
//   │       ├── EZeroDivide   "Floating point division by zero"
//   │       ├── EOverflow     "Floating point overflow"
//   │       └── EUnderflow    "Floating point underflow" (never raised under our numeric setting)
//   └── EConvertError         "'<text>' is not a valid floating point value"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  // The whole message, embedded NUL bytes of a quoted text included.
  std::string_view message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::string_view className() const noexcept { return "Exception"; }

 private:
  std::string message_;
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

// The message as an error box shows it: with a full stop appended when its last byte, taken
// unsigned, sorts after "." (46). A message ending in ".", ")", "'", "!" or a space keeps its end;
// an empty one stays empty. Each of the system's own messages ends in a letter.
std::string withFullStop(std::string_view message);

}  // namespace quorvane
