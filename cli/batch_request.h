// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One request of the batch protocol: a JSON object with a string member "op", an optional
// "separator" of one byte, and the members its op reads. The accessors check each member's type
// and shape as they read it and throw RequestError with what is wrong.
//
// Texts are byte strings: a JSON string's UTF-8 bytes, taken as they are (an escaped \u0000
// gives a NUL byte).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "float_model/errors.h"

namespace quorvane::cli {

// Keeps members in the order they are added, so that answers read {"ok":..., then the rest}.
using Json = nlohmann::ordered_json;

// A line that is not a valid request. It belongs to the system's Exception family so that the
// batch answers it at the same one place as an engine error, with "request" as its class.
class RequestError : public Exception {
 public:
  static constexpr std::string_view kClassName = "request";
  using Exception::Exception;
  std::string_view className() const noexcept override { return kClassName; }
};

class Request {
 public:
  // Throws unless `value` is an object with a string "op" and, if present, a one-byte
  // "separator".
  explicit Request(const Json& value);

  const std::string& op() const { return op_; }
  std::optional<char> separator() const { return separator_; }

  // Throws for any member other than "op", "separator" and `opMembers`.
  void checkMembers(std::span<const std::string_view> opMembers) const;

  std::string text(std::string_view member) const;
  // An array of exactly `count` strings.
  std::vector<std::string> texts(std::string_view member, std::size_t count) const;
  // A JSON integer in the signed 32-bit range.
  std::int32_t int32(std::string_view member) const;
  // A string of exactly 16 hexadecimal digits, read as 64 bits.
  std::uint64_t bits64(std::string_view member) const;

 private:
  const Json& member(std::string_view name) const;

  const Json& value_;
  std::string op_;
  std::optional<char> separator_;
};

}  // namespace quorvane::cli
