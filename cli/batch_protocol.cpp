// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_protocol.h"

#include <algorithm>

#include "engine/number_text/number_format.h"

namespace quorvane::cli {
namespace {

// Turns the fields a line reader filled into checked, typed request values, and writes an
// operation's answer as one line of JSON. A Request checks "op" and "separator" when it is built;
// the other members are checked when an operation asks for them, and a missing member or one of
// the wrong kind throws a RequestError that names it. The texts handed out are views, good only as
// long as the characters the fields refer to. Answer members collect in the order they are added,
// and one of the two write methods then appends them to the output.
std::string inQuotes(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

std::string_view stringMember(const RequestMember& member, std::string_view name) {
  if (member.kind != RequestMember::Kind::Text) {
    throw RequestError(inQuotes(name) + " must be a string");
  }
  return member.text;
}

std::optional<unsigned> hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return std::nullopt;
}

// The 64 bits written as exactly 16 hexadecimal digits (either case); nothing for any other text.
std::optional<std::uint64_t> bitsFromHex16(std::string_view text) {
  // Sixteen digits of four bits fill the 64 exactly, so the shifts below never push a digit out;
  // shorter text is refused, not padded.
  if (text.size() != 16) return std::nullopt;
  std::uint64_t bits = 0;
  for (const char c : text) {
    const std::optional<unsigned> digit = hexDigitValue(c);
    if (!digit) return std::nullopt;
    bits = (bits << 4) | *digit;
  }
  return bits;
}

std::string dump(const Json& value) {
  // Compact, on one line. The library's default handler would throw on bytes that are not UTF-8.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Printable ASCII needs no escape but for the quote and the backslash; any other byte goes to
// the serializer, which knows its escapes and UTF-8.
void appendString(std::string& out, std::string_view text) {
  // Where this string begins, so that the fallback can drop its half-written part and keep what
  // the answer already holds.
  const std::size_t start = out.size();
  out += '"';
  std::size_t copied = 0;
  for (std::size_t i = plainPrefixLength(text); i < text.size(); ++i) {
    if (isPlainStringByte(text[i])) continue;
    if (text[i] != '"' && text[i] != '\\') {
      out.resize(start);
      out += dump(Json(text));
      return;
    }
    out.append(text.substr(copied, i - copied));
    out += '\\';
    copied = i;
  }
  out.append(text.substr(copied));
  out += '"';
}

// Member names are the operations' own plain literals and need no escape.
void appendMember(std::string& out, std::string_view name) {
  // The leading comma is right because "ok" always comes first.
  out.append(",\"").append(name).append("\":");
}

}  // namespace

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
  // Both readers refuse a repeated name, so the first match is the only one.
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

std::optional<std::string_view> Request::optionalText(std::string_view name) const {
  const RequestMember* found = find(name);
  // Only an absent member counts as left out; one given as null is not a text and throws.
  if (found == nullptr) return std::nullopt;
  return stringMember(*found, name);
}

std::span<const std::string_view> Request::texts(std::string_view name, std::size_t count) const {
  const RequestMember& array = member(name);
  if (array.kind != RequestMember::Kind::Texts || array.textCount != count) {
    throw RequestError(inQuotes(name) + " must be an array of " + std::to_string(count) +
                       " strings");
  }
  // All arrays of a request share one list of texts. After a first array of two strings, the next
  // has firstText 2, and its own two are at 2 and 3.
  return std::span(fields_.texts).subspan(array.firstText, count);
}

std::int32_t Request::int32(std::string_view name) const {
  const RequestMember& value = member(name);
  // An integer out of range, such as 2147483648, or a number written 1.0 arrives as Other and is
  // refused here.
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

void AnswerMembers::addText(std::string_view name, std::string text) {
  // Does not look for the name, so adding it twice would write it twice.
  members_.push_back({name, true, std::move(text), Json()});
}

Json& AnswerMembers::json(std::string_view name) {
  const auto found = std::ranges::find(members_, name, &Member::name);
  // For a name added as text, this value would never be written, so a name must keep to one of the
  // two ways.
  if (found != members_.end()) return found->value;
  return members_.emplace_back(Member{name, false, {}, Json()}).value;
}

void AnswerMembers::writeSuccess(std::string& out) const {
  out += R"({"ok":true)";
  writeMembers(out);
  out += '}';
}

void AnswerMembers::writeError(std::string& out, std::string_view className,
                               std::string_view message) const {
  out += R"({"ok":false)";
  appendMember(out, "error");
  appendString(out, className);
  appendMember(out, "message");
  appendString(out, message);
  // Whatever the operation added before it failed follows the message, such as the "extended" of a
  // parse whose store failed.
  writeMembers(out);
  out += '}';
}

void AnswerMembers::writeMembers(std::string& out) const {
  for (const Member& member : members_) {
    appendMember(out, member.name);
    if (member.isText) {
      appendString(out, member.text);
    } else {
      out += dump(member.value);
    }
  }
}

}  // namespace quorvane::cli
