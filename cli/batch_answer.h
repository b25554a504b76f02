// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The members that an operation gives its answer, and the answer line written from them. Almost
// every member is a text of plain ASCII, which is written here directly; other values and
// texts with other bytes are written by nlohmann::json, so every answer reads exactly as its
// serializer writes it (with U+FFFD for bytes that are not valid UTF-8).

#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_request.h"

namespace quorvane::cli {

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

}  // namespace quorvane::cli
