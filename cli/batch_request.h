// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One request of the batch protocol: a JSON object with a string member "op", an optional
// "separator" of one byte, and the members its op reads. A line reaches the same RequestFields
// through either of its readers (the hand-written one of batch_line_reader.h, or the JSON
// parser for whatever that one declines), and every check of a member's type and shape happens
// afterwards, in the accessors, which throw RequestError with what is wrong. That is what keeps
// the answers of the two readers the same, error messages included.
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

#include "engine/errors.h"

namespace quorvane::cli {

// Keeps members in the order of the line, so that the first unknown member is the one reported.
using Json = nlohmann::ordered_json;

// A line that is not a valid request. It belongs to the system's Exception family so that the
// batch answers it at the same one place as an engine error, with "request" as its class.
class RequestError : public Exception {
 public:
  static constexpr std::string_view kClassName = "request";
  using Exception::Exception;
  std::string_view className() const noexcept override { return kClassName; }
};

// One member of a request, told apart only as far as the accessors need.
struct RequestMember {
  enum class Kind : std::uint8_t {
    Text,   // a string
    Texts,  // an array whose elements are all strings (also an empty array)
    Int32,  // a JSON integer in the signed 32-bit range
    Other,  // any other JSON value
  };
  std::string_view name;
  Kind kind = Kind::Other;
  std::string_view text;
  // The strings of a Kind::Texts member, in RequestFields::texts.
  std::size_t firstText = 0;
  std::size_t textCount = 0;
  std::int32_t number = 0;
};

// The members of one request object in the order of the line, each name once. The views point
// into the line or into its parsed JSON value, which must outlive them. One RequestFields serves
// line after line, so that its storage is allocated once.
struct RequestFields {
  std::vector<RequestMember> members;
  std::vector<std::string_view> texts;

  void clear() {
    members.clear();
    texts.clear();
  }
};

// The limits of a request line, which keep every line's time and memory in proportion to its
// length: the bytes of a line without its line end, the members of any one object in it, and
// how deeply its objects and arrays nest (the request object itself is depth 1). A line beyond
// them gets a "request" error answer.
inline constexpr std::size_t kLongestRequestLine = std::size_t{4} << 20;
inline constexpr int kMostMembers = 64;
inline constexpr int kDeepestNesting = 32;

// Reads the members of `line` into `fields` with the JSON library's parser, the strings kept in
// `storage`, which must outlive the fields' views. Throws the library's errors for a line that
// is not JSON, and RequestError for one beyond the limits above or not a JSON object.
void readJsonRequestLine(std::string_view line, std::string& storage, RequestFields& fields);

class Request {
 public:
  // Throws unless the members hold a string "op" and, if present, a one-byte "separator". The
  // request reads `fields`, which must outlive it.
  explicit Request(const RequestFields& fields);

  std::string_view op() const { return op_; }
  std::optional<char> separator() const { return separator_; }

  // Throws for any member other than "op", "separator" and `opMembers`.
  void checkMembers(std::span<const std::string_view> opMembers) const;

  std::string_view text(std::string_view member) const;
  // An array of exactly `count` strings; the views last as long as the request's fields.
  std::span<const std::string_view> texts(std::string_view member, std::size_t count) const;
  // A JSON integer in the signed 32-bit range.
  std::int32_t int32(std::string_view member) const;
  // A string of exactly 16 hexadecimal digits, read as 64 bits.
  std::uint64_t bits64(std::string_view member) const;

 private:
  const RequestMember& member(std::string_view name) const;
  const RequestMember* find(std::string_view name) const;

  const RequestFields& fields_;
  std::string_view op_;
  std::optional<char> separator_;
};

}  // namespace quorvane::cli
