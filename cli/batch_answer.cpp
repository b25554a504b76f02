// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_answer.h"

#include <algorithm>

namespace quorvane::cli {
namespace {

// Enough for the answers of the arithmetic and the number requests.
constexpr std::size_t kUsualMembers = 2;

std::string dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Printable ASCII needs no escape but for the quote and the backslash; any other byte goes to
// the serializer, which knows its escapes and UTF-8.
void appendString(std::string& out, std::string_view text) {
  const bool plain = std::ranges::all_of(text, [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E;
  });
  if (!plain) {
    out += dump(Json(text));
    return;
  }
  out += '"';
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of("\"\\", start), text.size());
    out.append(text, start, end - start);
    if (end < text.size()) {
      out += '\\';
      out += text[end];
    }
    start = end + 1;
  }
  out += '"';
}

void appendMember(std::string& out, std::string_view name) {
  out += ',';
  appendString(out, name);
  out += ':';
}

}  // namespace

AnswerMembers::AnswerMembers() {
  members_.reserve(kUsualMembers);
}

void AnswerMembers::addText(std::string_view name, std::string text) {
  members_.push_back({name, true, std::move(text), Json()});
}

Json& AnswerMembers::json(std::string_view name) {
  const auto found = std::ranges::find(members_, name, &Member::name);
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
