// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line_reader.h"

#include <algorithm>

namespace quorvane::cli {
namespace {

// Nine digits always fit 32 bits; a longer integer is left to the parser and its range check.
constexpr std::size_t kMaxDigits = 9;
// Room for the largest request, so that a line costs one allocation for each.
constexpr std::size_t kUsualMembers = 4;
constexpr std::size_t kUsualTexts = 4;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

class PlainReader {
 public:
  explicit PlainReader(std::string_view line) : rest_(line) {}

  std::optional<RequestFields> read() {
    RequestFields fields;
    fields.members.reserve(kUsualMembers);
    fields.texts.reserve(kUsualTexts);
    if (!take('{')) return std::nullopt;
    if (!take('}')) {
      do {
        RequestMember member;
        const std::optional<std::string_view> name = string();
        if (!name || !take(':')) return std::nullopt;
        // The parser's rule for a repeated name (the last value at the first place) is its own.
        if (std::ranges::find(fields.members, *name, &RequestMember::name) !=
            fields.members.end()) {
          return std::nullopt;
        }
        member.name = *name;
        if (!value(member, fields)) return std::nullopt;
        fields.members.push_back(member);
      } while (take(','));
      if (!take('}')) return std::nullopt;
    }
    skipSpace();
    if (!rest_.empty()) return std::nullopt;
    return fields;
  }

 private:
  // JSON's own white space, and no other.
  void skipSpace() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t' ||
                              rest_.front() == '\n' || rest_.front() == '\r')) {
      rest_.remove_prefix(1);
    }
  }

  bool take(char c) {
    skipSpace();
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Printable ASCII only: an escape, a control byte or a non-ASCII byte (which the parser
  // checks as UTF-8) is the parser's.
  std::optional<std::string_view> string() {
    if (!take('"')) return std::nullopt;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
      const auto c = static_cast<unsigned char>(rest_[i]);
      if (c == '"') {
        const std::string_view text = rest_.substr(0, i);
        rest_.remove_prefix(i + 1);
        return text;
      }
      if (c < 0x20 || c > 0x7E || c == '\\') return std::nullopt;
    }
    return std::nullopt;
  }

  bool value(RequestMember& member, RequestFields& fields) {
    skipSpace();
    if (rest_.empty()) return false;
    if (rest_.front() == '"') {
      const std::optional<std::string_view> text = string();
      member.kind = RequestMember::Kind::Text;
      member.text = text.value_or("");
      return text.has_value();
    }
    if (rest_.front() == '[') return stringArray(member, fields);
    return integer(member);
  }

  bool stringArray(RequestMember& member, RequestFields& fields) {
    take('[');
    member.kind = RequestMember::Kind::Texts;
    member.firstText = fields.texts.size();
    if (take(']')) return true;
    do {
      const std::optional<std::string_view> text = string();
      if (!text) return false;
      fields.texts.push_back(*text);
      ++member.textCount;
    } while (take(','));
    return take(']');
  }

  // -?(0|[1-9][0-9]*) as JSON writes an integer; "-0" and what follows a number (a fraction, an
  // exponent, a further digit) are left to the parser.
  bool integer(RequestMember& member) {
    const bool negative = rest_.front() == '-';
    if (negative) rest_.remove_prefix(1);
    const std::size_t digits = std::ranges::find_if_not(rest_, isDigit) - rest_.begin();
    if (digits == 0 || digits > kMaxDigits || (rest_.front() == '0' && (digits > 1 || negative))) {
      return false;
    }
    std::int32_t magnitude = 0;
    for (const char digit : rest_.substr(0, digits)) magnitude = magnitude * 10 + (digit - '0');
    rest_.remove_prefix(digits);
    member.kind = RequestMember::Kind::Int32;
    member.number = negative ? -magnitude : magnitude;
    return true;
  }

  std::string_view rest_;
};

}  // namespace

std::optional<RequestFields> readPlainRequestLine(std::string_view line) {
  return PlainReader(line).read();
}

}  // namespace quorvane::cli
