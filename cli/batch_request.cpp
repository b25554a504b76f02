// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request.h"

#include <algorithm>
#include <array>
#include <limits>

#include "cli/bit_hex.h"
#include "engine/number_text/number_format.h"

namespace quorvane::cli {
namespace {

std::string inQuotes(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

std::string_view stringMember(const RequestMember& member, std::string_view name) {
  if (member.kind != RequestMember::Kind::Text) {
    throw RequestError(inQuotes(name) + " must be a string");
  }
  return member.text;
}

// A request line read by the JSON library's SAX parser straight into RequestFields, without its
// value tree: the tree took many times the line's bytes, its ordered objects find a member by a
// linear search, and its destructor allocates (a bad_alloc there cannot be caught). The members
// of the request object and the strings of their arrays are kept; deeper values only as far as
// their kind and the limits need. The result is what reading the parsed value would give: a
// repeated name keeps its first place and takes the last value, as the library's object does.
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
    const auto found = std::ranges::find(fields_.members, name, &RequestMember::name);
    current_ = static_cast<std::size_t>(found - fields_.members.begin());
    // A repeated name keeps its first place, with the value that follows now.
    RequestMember fresh;
    if (found == fields_.members.end()) {
      fresh.name = keep(name);
      fields_.members.push_back(fresh);
    } else {
      fresh.name = found->name;
      *found = fresh;
    }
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

void readJsonRequestLine(std::string_view line, std::string& storage, RequestFields& fields) {
  RequestReader reader(line, storage, fields);
  Json::sax_parse(line, &reader);
  reader.finish();
}

Request::Request(const RequestFields& fields) : fields_(fields) {
  op_ = stringMember(member("op"), "op");
  if (const RequestMember* separator = find("separator")) {
    const std::string_view text = stringMember(*separator, "separator");
    const std::string problem = decimalSeparatorProblem(text);
    if (!problem.empty()) throw RequestError("\"separator\" " + problem);
    separator_ = text[0];
  }
}

void Request::checkMembers(std::span<const std::string_view> opMembers) const {
  for (const RequestMember& member : fields_.members) {
    if (member.name == "op" || member.name == "separator" ||
        std::ranges::find(opMembers, member.name) != opMembers.end()) {
      continue;
    }
    throw RequestError("unknown member " + inQuotes(member.name) + " for op " + inQuotes(op_));
  }
}

const RequestMember* Request::find(std::string_view name) const {
  const auto found = std::ranges::find(fields_.members, name, &RequestMember::name);
  return found == fields_.members.end() ? nullptr : &*found;
}

const RequestMember& Request::member(std::string_view name) const {
  const RequestMember* found = find(name);
  if (found == nullptr) throw RequestError("missing member " + inQuotes(name));
  return *found;
}

std::string_view Request::text(std::string_view name) const {
  return stringMember(member(name), name);
}

std::span<const std::string_view> Request::texts(std::string_view name, std::size_t count) const {
  const RequestMember& array = member(name);
  if (array.kind != RequestMember::Kind::Texts || array.textCount != count) {
    throw RequestError(inQuotes(name) + " must be an array of " + std::to_string(count) +
                       " strings");
  }
  return std::span(fields_.texts).subspan(array.firstText, count);
}

std::int32_t Request::int32(std::string_view name) const {
  const RequestMember& value = member(name);
  if (value.kind != RequestMember::Kind::Int32) {
    throw RequestError(inQuotes(name) + " must be an integer of 32 bits");
  }
  return value.number;
}

std::uint64_t Request::bits64(std::string_view name) const {
  const std::optional<std::uint64_t> bits = bitsFromHex16(stringMember(member(name), name));
  if (!bits) throw RequestError(inQuotes(name) + " must be 16 hexadecimal digits");
  return *bits;
}

}  // namespace quorvane::cli
