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

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string_view message() const noexcept { return what(); }
  virtual std::string_view className() const noexcept { return "Exception"; }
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

}  // namespace quorvane
