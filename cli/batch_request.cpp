// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request.h"

#include <algorithm>
#include <array>
#include <limits>

#include "cli/bit_hex.h"
#include "number_text/decimal_separator.h"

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

RequestMember memberOf(std::string_view name, const Json& value, RequestFields& fields) {
  RequestMember member;
  member.name = name;
  if (value.is_string()) {
    member.kind = RequestMember::Kind::Text;
    member.text = value.get_ref<const std::string&>();
  } else if (value.is_array() && std::ranges::all_of(value, &Json::is_string)) {
    member.kind = RequestMember::Kind::Texts;
    member.firstText = fields.texts.size();
    member.textCount = value.size();
    for (const Json& element : value) fields.texts.push_back(element.get_ref<const std::string&>());
  } else if (value.is_number_integer()) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= kMax
                          : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
    if (fits) {
      member.kind = RequestMember::Kind::Int32;
      member.number = static_cast<std::int32_t>(value.get<std::int64_t>());
    }
  }
  return member;
}

// The SAX events of a line, counted against the limits before the line is parsed for real. A
// syntax error stops the pass quietly: the real parse then reports it in its own words.
class LimitCheck {
 public:
  using Number = Json::number_integer_t;
  using Unsigned = Json::number_unsigned_t;
  using Float = Json::number_float_t;
  using Text = Json::string_t;

  bool null() { return true; }
  bool boolean(bool /*value*/) { return true; }
  bool number_integer(Number /*value*/) { return true; }
  bool number_unsigned(Unsigned /*value*/) { return true; }
  bool number_float(Float /*value*/, const Text& /*text*/) { return true; }
  bool string(Text& /*value*/) { return true; }
  bool binary(Json::binary_t& /*value*/) { return true; }
  bool start_object(std::size_t /*size*/) {
    enter();
    members_[depth_] = 0;
    return true;
  }
  bool key(Text& /*name*/) {
    if (++members_[depth_] > kMostMembers) {
      throw RequestError("an object holds at most " + std::to_string(kMostMembers) + " members");
    }
    return true;
  }
  bool end_object() {
    --depth_;
    return true;
  }
  bool start_array(std::size_t /*size*/) {
    enter();
    return true;
  }
  bool end_array() {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) {
    return false;
  }

 private:
  void enter() {
    if (++depth_ > kDeepestNesting) {
      throw RequestError("objects and arrays nest at most " + std::to_string(kDeepestNesting) +
                         " deep");
    }
  }

  int depth_ = 0;
  std::array<int, kDeepestNesting + 1> members_{};
};

}  // namespace

void parseRequestLine(std::string_view line, Json& parsed) {
  LimitCheck check;
  Json::sax_parse(line, &check);
  parsed = Json::parse(line);
}

void readJsonRequest(const Json& value, RequestFields& fields) {
  fields.clear();
  if (!value.is_object()) throw RequestError("a request must be a JSON object");
  for (auto it = value.begin(); it != value.end(); ++it) {
    fields.members.push_back(memberOf(it.key(), it.value(), fields));
  }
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
