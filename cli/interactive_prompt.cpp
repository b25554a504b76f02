// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interactive_prompt.h"

#include <histedit.h>
#include <sys/stat.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/expression_help.h"
#include "cli/expression_lines.h"
#include "cli/history_file.h"
#include "cli/name_completion.h"

namespace quorvane::cli {
namespace {

constexpr const char* kPrompt = "> ";
constexpr std::size_t kPromptWidth = 2;
constexpr int kHistorySize = 1000;

const char* prompt(EditLine* /*editor*/) {
  return kPrompt;
}

// Shared with the key handlers: set by the Ctrl+C key and read and cleared after the line ends;
// the session whose variables Tab completes.
struct LineState {
  bool abandoned = false;
  const ExpressionSession* session = nullptr;
};

LineState& lineState(EditLine* editor) {
  LineState* state = nullptr;
  el_get(editor, EL_CLIENTDATA, &state);
  return *state;
}

// Ctrl+C: the line ends as if Enter had been pressed, and is then thrown away.
unsigned char abandonLine(EditLine* editor, wint_t /*key*/) {
  lineState(editor).abandoned = true;
  el_push(editor, "\n");
  return CC_NORM;
}

// Tab: the name before the cursor completed as far as it is unambiguous; when more names fit
// and nothing more can be typed for them, they are listed below the line.
unsigned char completeNameKey(EditLine* editor, wint_t /*key*/) {
  const LineInfo* line = el_line(editor);
  const std::string_view text(line->buffer,
                              static_cast<std::size_t>(line->lastchar - line->buffer));
  const std::string_view name =
      nameBeforeCursor(text, static_cast<std::size_t>(line->cursor - line->buffer));
  const NameCompletion completion = completeName(name, lineState(editor).session->variables());
  if (!completion.insert.empty()) {
    el_insertstr(editor, completion.insert.c_str());
    return CC_REFRESH;
  }
  if (completion.choices.empty()) return CC_ERROR;
  std::cout << '\n';
  for (const std::string& choice : completion.choices) std::cout << choice << ' ';
  std::cout << std::endl;
  return CC_REDISPLAY;
}

struct EditorDeleter {
  void operator()(EditLine* editor) const { el_end(editor); }
};
struct HistoryDeleter {
  void operator()(History* history) const { history_end(history); }
};
using Editor = std::unique_ptr<EditLine, EditorDeleter>;
using HistoryList = std::unique_ptr<History, HistoryDeleter>;

HistoryList makeHistory(const std::optional<std::filesystem::path>& file) {
  HistoryList list(history_init());
  HistEvent event;
  history(list.get(), &event, H_SETSIZE, kHistorySize);
  history(list.get(), &event, H_SETUNIQUE, 1);
  // A missing or unreadable file is a first run: the history starts empty.
  if (file) history(list.get(), &event, H_LOAD, file->c_str());
  return list;
}

Editor makeEditor(History* history, LineState& state) {
  Editor editor(el_init("quorvane-calc", stdin, stdout, stderr));
  el_set(editor.get(), EL_CLIENTDATA, &state);
  el_set(editor.get(), EL_PROMPT, prompt);
  el_set(editor.get(), EL_EDITOR, "emacs");
  el_set(editor.get(), EL_HIST, ::history, history);
  el_source(editor.get(), nullptr);
  // Ctrl+C reaches the editor as a key instead of a signal that would end the program.
  el_set(editor.get(), EL_SETTY, "-d", "-isig", nullptr);
  // The wide form: libedit keeps the names given as they are, where it would copy narrow ones
  // and never free the copies.
  el_wset(editor.get(), EL_ADDFN, L"quorvane-abandon", L"Abandon the line", abandonLine);
  el_set(editor.get(), EL_BIND, "^C", "quorvane-abandon", nullptr);
  el_wset(editor.get(), EL_ADDFN, L"quorvane-complete", L"Complete a name", completeNameKey);
  el_set(editor.get(), EL_BIND, "^I", "quorvane-complete", nullptr);
  return editor;
}

// Makes the missing directories of `directory`, readable by the user alone as the XDG rules ask.
// A failure shows when the history is saved.
void makeDirectories(const std::filesystem::path& directory) {
  std::error_code error;
  if (directory.empty() || std::filesystem::exists(directory, error)) return;
  makeDirectories(directory.parent_path());
  ::mkdir(directory.c_str(), 0700);
}

// Keeps the history file up to date after every line, so that no line is lost if the terminal
// goes away; tells the user once when it cannot be written.
class HistoryKeeper {
 public:
  explicit HistoryKeeper(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

  void add(History* history, const std::string& line) {
    HistEvent event;
    ::history(history, &event, H_ENTER, line.c_str());
    if (!file_ || warned_) return;
    makeDirectories(file_->parent_path());
    if (::history(history, &event, H_SAVE, file_->c_str()) < 0) {
      std::cerr << "The history cannot be written to " << file_->string() << ".\n";
      warned_ = true;
    }
  }

 private:
  std::optional<std::filesystem::path> file_;
  bool warned_ = false;
};

// The typed line without its line end.
std::string typedLine(const char* text, int count) {
  std::string line(text, static_cast<std::size_t>(count));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

int runInteractivePrompt() {
  // Multibyte characters are edited as one under the user's character set; the numbers do not
  // depend on this setting.
  std::setlocale(LC_CTYPE, "");
  // While the line is edited, Ctrl+C is a key (makeEditor); between lines, while an answer is
  // computed, the terminal would turn it into a signal that must not end the calculator either.
  std::signal(SIGINT, SIG_IGN);
  const std::optional<std::filesystem::path> file = historyFilePath();
  HistoryList history = makeHistory(file);
  ExpressionSession session;
  LineState state;
  state.session = &session;
  Editor editor = makeEditor(history.get(), state);
  HistoryKeeper keeper(file);
  for (;;) {
    int count = 0;
    const char* text = el_gets(editor.get(), &count);
    if (text == nullptr || count <= 0) {
      // Ctrl+D leaves the cursor after the prompt; the shell's prompt is to start a new line.
      std::cout << '\n';
      break;
    }
    const std::string line = typedLine(text, count);
    if (state.abandoned) {
      state.abandoned = false;
      continue;
    }
    if (isBlankLine(line)) continue;
    keeper.add(history.get(), line);
    if (isQuitLine(line)) break;
    if (isHelpLine(line)) {
      std::cout << languageSummary();
      continue;
    }
    answerExpression(session, line, std::cout, std::cerr, kPromptWidth);
  }
  return 0;
}

}  // namespace quorvane::cli
