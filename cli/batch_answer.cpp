// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_answer.h"

#include <algorithm>

#include "cli/json_plain_bytes.h"

namespace quorvane::cli {
namespace {

std::string dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Printable ASCII needs no escape but for the quote and the backslash; any other byte goes to
// the serializer, which knows its escapes and UTF-8.
void appendString(std::string& out, std::string_view text) {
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
  out.append(",\"").append(name).append("\":");
}

}  // namespace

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
