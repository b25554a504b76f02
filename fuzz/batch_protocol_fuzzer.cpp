// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The batch protocol on any bytes. The input is a stream of request lines. Properties:
//   - the whole stream gets exactly one answer line per input line (the last line answered also
//     without its line end), and every answer is valid JSON on one line;
//   - each answer is an object in the documented shape: "ok" first; true with the members of its
//     op, or false with the string members "error" and "message" next;
//   - whatever a line holds, the lines after it are still answered (the batch goes on).

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/input_lines.h"

namespace {

using quorvane::fuzz::printable;
using quorvane::fuzz::require;

void checkShape(const std::string& text, std::string_view line) {
  const auto quoted = [&text] { return printable(text); };
  require(text.find('\n') == std::string::npos, "an answer is one line", quoted);
  const auto answer = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  require(!answer.is_discarded(), "an answer is valid JSON", quoted);
  require(answer.is_object() && !answer.empty() && answer.begin().key() == "ok" &&
              answer.begin()->is_boolean(),
          "an answer begins with \"ok\"",
          [&] { return printable(line) + " -> " + printable(text); });
  if (answer["ok"].get<bool>()) return;
  auto member = std::next(answer.begin());
  require(member != answer.end() && member.key() == "error" && member->is_string(),
          "a failed answer names its error class second", quoted);
  ++member;
  require(member != answer.end() && member.key() == "message" && member->is_string(),
          "a failed answer carries its message third", quoted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> lines;
  for (std::string_view rest = input; !rest.empty();) {
    lines.push_back(quorvane::fuzz::takeLine(rest));
  }
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  require(quorvane::cli::runBatch(in, out, err, {}) == 0, "the batch ends normally",
          [&err] { return err.str(); });
  std::string_view answers = out.view();
  for (const std::string_view line : lines) {
    require(!answers.empty(), "every line is answered", [&input] { return printable(input); });
    checkShape(std::string(quorvane::fuzz::takeLine(answers)), line);
  }
  require(answers.empty(), "one answer per line, no more", [&out] { return printable(out.str()); });
  return 0;
}
