// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line_reader.h"

#include <algorithm>

#include "cli/json_plain_bytes.h"

namespace quorvane::cli {
namespace {

// Nine digits always fit 32 bits; a longer integer is left to the parser and its range check.
constexpr int kMaxDigits = 9;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// JSON's own white space, and no other.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class PlainReader {
 public:
  PlainReader(std::string_view line, RequestFields& fields)
      : at_(line.data()), end_(line.data() + line.size()), fields_(fields) {}

  bool read() {
    if (!take('{')) return false;
    if (!take('}')) {
      do {
        if (!member()) return false;
      } while (take(','));
      if (!take('}')) return false;
    }
    skipSpace();
    return at_ == end_;
  }

 private:
  void skipSpace() {
    while (at_ != end_ && isSpace(*at_)) ++at_;
  }

  // Lines mostly come without white space between the tokens; it is skipped only when found.
  bool take(char c) {
    if (at_ == end_ || *at_ != c) {
      skipSpace();
      if (at_ == end_ || *at_ != c) return false;
    }
    ++at_;
    return true;
  }

  bool member() {
    // A line beyond the limit is refused by the parser's pass, in its own words; below it, the
    // search for a repeated name stays short.
    if (fields_.members.size() == static_cast<std::size_t>(kMostMembers)) return false;
    RequestMember member;
    if (!string(member.name) || !take(':')) return false;
    // The parser's rule for a repeated name (the last value at the first place) is its own.
    if (std::ranges::find(fields_.members, member.name, &RequestMember::name) !=
        fields_.members.end()) {
      return false;
    }
    skipSpace();
    if (at_ == end_) return false;
    const bool read = *at_ == '"' ? text(member) : *at_ == '[' ? texts(member) : integer(member);
    if (read) fields_.members.push_back(member);
    return read;
  }

  // Printable ASCII only: an escape, a control byte or a non-ASCII byte (which the parser
  // checks as UTF-8) is the parser's.
  bool string(std::string_view& text) {
    if (!take('"')) return false;
    const std::size_t length = plainPrefixLength(std::string_view(at_, end_));
    if (length == static_cast<std::size_t>(end_ - at_) || at_[length] != '"') return false;
    text = std::string_view(at_, length);
    at_ += length + 1;
    return true;
  }

  bool text(RequestMember& member) {
    member.kind = RequestMember::Kind::Text;
    return string(member.text);
  }

  bool texts(RequestMember& member) {
    take('[');
    member.kind = RequestMember::Kind::Texts;
    member.firstText = fields_.texts.size();
    if (take(']')) return true;
    do {
      std::string_view text;
      if (!string(text)) return false;
      fields_.texts.push_back(text);
      ++member.textCount;
    } while (take(','));
    return take(']');
  }

  // -?(0|[1-9][0-9]*) as JSON writes an integer; "-0" and what follows a number (a fraction, an
  // exponent, a further digit) are left to the parser.
  bool integer(RequestMember& member) {
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    const char* start = at_;
    std::int32_t magnitude = 0;
    while (at_ != end_ && isDigit(*at_) && at_ - start < kMaxDigits) {
      magnitude = magnitude * 10 + (*at_ - '0');
      ++at_;
    }
    const auto digits = at_ - start;
    if (digits == 0 || (at_ != end_ && isDigit(*at_)) ||
        (*start == '0' && (digits > 1 || negative))) {
      return false;
    }
    member.kind = RequestMember::Kind::Int32;
    member.number = negative ? -magnitude : magnitude;
    return true;
  }

  const char* at_;
  const char* end_;
  RequestFields& fields_;
};

}  // namespace

bool readPlainRequestLine(std::string_view line, RequestFields& fields) {
  fields.clear();
  return PlainReader(line, fields).read();
}

}  // namespace quorvane::cli
