// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line_reader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/number_text/character_class.h"

namespace quorvane::cli {
namespace {

// Nine digits always fit 32 bits; a longer integer is left to the parser and its range check.
constexpr int kMaxDigits = 9;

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
    while (at_ != end_ && isAsciiDigit(*at_) && at_ - start < kMaxDigits) {
      magnitude = magnitude * 10 + (*at_ - '0');
      ++at_;
    }
    const auto digits = at_ - start;
    if (digits == 0 || (at_ != end_ && isAsciiDigit(*at_)) ||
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

// A request line read by the JSON library's SAX parser straight into RequestFields, without its
// value tree: the tree took many times the line's bytes, its ordered objects find a member by a
// linear search, and its destructor allocates (a bad_alloc there cannot be caught). The members
// of the request object and the strings of their arrays are kept; deeper values only as far as
// their kind and the limits need. The result is what reading the parsed value would give; a
// member of the request given twice is refused.
class RequestReader {
 public:
  using Number = Json::number_integer_t;
  using Unsigned = Json::number_unsigned_t;
  using Float = Json::number_float_t;
  using Text = Json::string_t;

  RequestReader(std::string_view line, std::string& storage, RequestFields& fields)
      : storage_(storage), fields_(fields) {
    // The kept strings, unescaped, are shorter than the line, so views into the storage stay
    // good: it never grows past what is reserved here.
    storage_.clear();
    storage_.reserve(line.size());
    fields_.clear();
  }

  bool null() { return scalar(RequestMember::Kind::Other); }
  bool boolean(bool /*value*/) { return scalar(RequestMember::Kind::Other); }
  bool number_integer(Number value) {
    return integer(value >= kInt32Min && value <= kInt32Max, value);
  }
  bool number_unsigned(Unsigned value) {
    return integer(value <= static_cast<Unsigned>(kInt32Max), static_cast<Number>(value));
  }
  bool number_float(Float /*value*/, const Text& /*text*/) {
    return scalar(RequestMember::Kind::Other);
  }
  bool binary(Json::binary_t& /*value*/) { return scalar(RequestMember::Kind::Other); }
  bool string(Text& value) {
    if (isMemberValue()) {
      member().kind = RequestMember::Kind::Text;
      member().text = keep(value);
    } else if (isArrayElement() && member().kind == RequestMember::Kind::Texts) {
      fields_.texts.push_back(keep(value));
      ++member().textCount;
    }
    return true;
  }

  bool start_object(std::size_t /*size*/) {
    container(false);
    members_[depth_] = 0;
    return true;
  }
  bool key(Text& name) {
    if (++members_[depth_] > kMostMembers) {
      throw RequestError("an object holds at most " + std::to_string(kMostMembers) + " members");
    }
    if (depth_ != 1) return true;
    // Which of two values the sender meant cannot be known: the last one winning would answer a
    // request that was never written.
    if (std::ranges::find(fields_.members, name, &RequestMember::name) != fields_.members.end()) {
      throw RequestError("member \"" + name + "\" given twice");
    }
    current_ = fields_.members.size();
    RequestMember fresh;
    fresh.name = keep(name);
    fields_.members.push_back(fresh);
    return true;
  }
  bool end_object() {
    --depth_;
    return true;
  }
  bool start_array(std::size_t /*size*/) {
    container(true);
    return true;
  }
  bool end_array() {
    --depth_;
    return true;
  }

  // The library's own exception, as its parser would throw it.
  template <typename Error>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Error& error) {
    throw error;
  }

  void finish() const {
    if (!isObject_) throw RequestError("a request must be a JSON object");
  }

 private:
  static constexpr Number kInt32Min = std::numeric_limits<std::int32_t>::min();
  static constexpr Number kInt32Max = std::numeric_limits<std::int32_t>::max();

  // A value of a member of the request object, or an element of such a value's array.
  bool isMemberValue() const { return depth_ == 1 && isObject_; }
  bool isArrayElement() const { return depth_ == 2 && isObject_; }
  RequestMember& member() { return fields_.members[current_]; }

  std::string_view keep(std::string_view text) {
    const std::size_t start = storage_.size();
    storage_.append(text);
    return std::string_view(storage_).substr(start);
  }

  bool scalar(RequestMember::Kind kind) {
    if (isMemberValue()) member().kind = kind;
    if (isArrayElement()) member().kind = RequestMember::Kind::Other;
    return true;
  }

  bool integer(bool fits, Number value) {
    if (!fits || !isMemberValue()) return scalar(RequestMember::Kind::Other);
    member().kind = RequestMember::Kind::Int32;
    member().number = static_cast<std::int32_t>(value);
    return true;
  }

  // Counts an object or array against the nesting limit, and tells what it is to the request.
  void container(bool isArray) {
    if (depth_ == 0) isObject_ = !isArray;
    if (isMemberValue() && isArray) {
      member().kind = RequestMember::Kind::Texts;
      member().firstText = fields_.texts.size();
    } else {
      scalar(RequestMember::Kind::Other);
    }
    if (++depth_ > kDeepestNesting) {
      throw RequestError("objects and arrays nest at most " + std::to_string(kDeepestNesting) +
                         " deep");
    }
  }

  std::string& storage_;
  RequestFields& fields_;
  int depth_ = 0;
  bool isObject_ = false;
  std::size_t current_ = 0;
  std::array<int, kDeepestNesting + 1> members_{};
};

}  // namespace

bool readPlainRequestLine(std::string_view line, RequestFields& fields) {
  fields.clear();
  return PlainReader(line, fields).read();
}

void readJsonRequestLine(std::string_view line, std::string& storage, RequestFields& fields) {
  RequestReader reader(line, storage, fields);
  Json::sax_parse(line, &reader);
  reader.finish();
}

}  // namespace quorvane::cli
