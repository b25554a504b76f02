// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One request of the batch protocol: a JSON object with a string member "op", an optional
// "separator" of one byte, and the members its op reads. A line reaches the same RequestFields
// through either of the readers of batch_line_reader.h (the hand-written one, or the JSON
// parser for whatever that one declines), and every check of a member's type and shape happens
// afterwards, in the accessors, which throw RequestError with what is wrong. That is what keeps
// the answers of the two readers the same, error messages included.
//
// Texts are byte strings: a JSON string's UTF-8 bytes, taken as they are (an escaped \u0000
// gives a NUL byte).
//
// An answer is built from the members its op adds (AnswerMembers) and written as one line. Almost
// every member is a text of plain ASCII, which is written here directly; other values and texts
// with other bytes are written by nlohmann::json, so every answer reads exactly as its serializer
// writes it (with U+FFFD for bytes that are not valid UTF-8).

#include <bit>
#include <cstdint>
#include <cstring>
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
// into the line or into the storage where the JSON reader keeps the strings it unescaped, which
// must outlive them. One RequestFields serves line after line, so that its storage is allocated
// once.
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
  // A string member that may be left out.
  std::optional<std::string_view> optionalText(std::string_view member) const;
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

class AnswerMembers {
 public:
  // Names are the operations' own literals and are kept as views.
  void addText(std::string_view name, std::string text);
  // The member `name`, added as null if it is not there yet. The reference is good until the
  // next member is added.
  Json& json(std::string_view name);
  // Keeps the storage for the next answer.
  void clear() { members_.clear(); }

  // {"ok":true,MEMBERS...}
  void writeSuccess(std::string& out) const;
  // {"ok":false,"error":CLASS,"message":MESSAGE,MEMBERS...}
  void writeError(std::string& out, std::string_view className, std::string_view message) const;

 private:
  struct Member {
    std::string_view name;
    bool isText;
    std::string text;
    Json value;
  };
  void writeMembers(std::string& out) const;

  std::vector<Member> members_;
};

// The bytes that a JSON string holds as they stand and that the batch's hand-written reader and
// writer deal with themselves: printable ASCII but the quote and the backslash. Every other byte
// (an escape, a control byte, anything beyond ASCII, which must be checked as UTF-8) is left to
// nlohmann::json.
constexpr bool isPlainStringByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte <= 0x7E && c != '"' && c != '\\';
}

// How many bytes at the start of `text` are plain. Request and answer texts are mostly runs of
// plain bytes, which are tested eight at a time. Each test below sets the high bit of the first
// byte of its kind in the word (and may set it in bytes after that one), so a word that passes
// them all is plain, and the lowest bit set marks the first byte that is not.
inline std::size_t plainPrefixLength(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const auto holdsZero = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; };
  std::size_t length = 0;
  for (; length + 8 <= text.size(); length += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + length, sizeof word);
    const std::uint64_t control = (word - 0x20 * kOnes) & ~word & kHighBits;
    const std::uint64_t beyondAscii = ((word + kOnes) | word) & kHighBits;  // 0x7F and above
    const std::uint64_t flags =
        control | beyondAscii | holdsZero(word ^ ('"' * kOnes)) | holdsZero(word ^ ('\\' * kOnes));
    if (flags == 0) continue;
    if constexpr (std::endian::native == std::endian::little) {
      return length + static_cast<std::size_t>(std::countr_zero(flags)) / 8;
    }
    break;
  }
  while (length < text.size() && isPlainStringByte(text[length])) ++length;
  return length;
}

}  // namespace quorvane::cli
