// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/prompt.h"

#include <fcntl.h>
#include <histedit.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "cli/expression_lines.h"
#include "cli/history_file.h"
#include "cli/streams.h"
#include "engine/errors.h"
#include "engine/expression/expression_names.h"
#include "engine/number_text/character_class.h"
#include "engine/number_text/utf8.h"

namespace quorvane::cli {
namespace {

constexpr const char* kPrompt = "> ";
constexpr std::size_t kPromptWidth = 2;
constexpr std::size_t kHistorySize = 1000;
// A typed byte that is not UTF-8 is carried through the line editor as a character of the
// private use area, U+10FF80 to U+10FFFF, and turned back into the byte when the line ends, so
// that the line is refused for it as a pipe refuses it.
constexpr char32_t kRawByteBase = 0x10FF00;

const char* prompt(EditLine* /*editor*/) {
  return kPrompt;
}

struct LineState {
  // Set by the Ctrl+C key, read and cleared after the line ends.
  bool abandoned = false;
  int terminal = STDIN_FILENO;
  // Bytes read from the terminal that are not yet a character.
  std::string pending;
  // The session whose variables Tab completes.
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

// Appends a byte from the terminal to `bytes`: 1, or 0 at the end, -1 on an error.
int readByte(int terminal, std::string& bytes) {
  for (;;) {
    char byte = 0;
    const ssize_t count = ::read(terminal, &byte, 1);
    if (count == 1) {
      bytes += byte;
      return 1;
    }
    if (count == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    // Someone made the terminal non-blocking under us: wait for keys again.
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) & ~O_NONBLOCK);
  }
}

bool isContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The line editor's reader of characters. Its own decodes by the locale and drops what does not
// decode, which would compute "1<0xFF>2" as 12; this one takes the terminal's bytes as UTF-8
// whatever the locale, as pipe mode and the engine do, and keeps a stray byte (above).
int readCharacter(EditLine* editor, wchar_t* character) {
  LineState& state = lineState(editor);
  std::string& pending = state.pending;
  if (pending.empty()) {
    if (const int read = readByte(state.terminal, pending); read <= 0) return read;
  }
  const std::size_t wanted = utf8SequenceLength(static_cast<unsigned char>(pending[0]));
  while (pending.size() < wanted && (pending.size() == 1 || isContinuationByte(pending.back()))) {
    if (readByte(state.terminal, pending) <= 0) break;
  }
  if (const std::optional<Utf8Character> decoded = firstUtf8Character(pending)) {
    *character = static_cast<wchar_t>(decoded->code);
    pending.erase(0, decoded->length);
  } else {
    *character = static_cast<wchar_t>(kRawByteBase + static_cast<unsigned char>(pending[0]));
    pending.erase(0, 1);
  }
  return 1;
}

bool isRawByte(wchar_t character) {
  return static_cast<char32_t>(character) >= kRawByteBase + 0x80 &&
         static_cast<char32_t>(character) <= kRawByteBase + 0xFF;
}

// The line's bytes, its stray bytes as they were typed.
std::string lineBytes(std::wstring_view line) {
  std::string bytes;
  for (const wchar_t character : line) {
    if (isRawByte(character)) {
      bytes += static_cast<char>(static_cast<char32_t>(character) - kRawByteBase);
    } else {
      bytes += utf8Bytes(static_cast<char32_t>(character));
    }
  }
  return bytes;
}

std::wstring wideLine(std::string_view bytes) {
  std::wstring line;
  while (!bytes.empty()) {
    const std::optional<Utf8Character> decoded = firstUtf8Character(bytes);
    const char32_t code =
        decoded ? decoded->code : kRawByteBase + static_cast<unsigned char>(bytes[0]);
    line += static_cast<wchar_t>(code);
    bytes.remove_prefix(decoded ? decoded->length : 1);
  }
  return line;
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
  void operator()(HistoryW* history) const { history_wend(history); }
};
using Editor = std::unique_ptr<EditLine, EditorDeleter>;
using HistoryList = std::unique_ptr<HistoryW, HistoryDeleter>;

HistoryList makeHistoryList() {
  HistoryList list(history_winit());
  HistEventW event;
  history_w(list.get(), &event, H_SETSIZE, static_cast<int>(kHistorySize));
  history_w(list.get(), &event, H_SETUNIQUE, 1);
  return list;
}

Editor makeEditor(HistoryW* history, LineState& state) {
  Editor editor(el_init("quorvane-calc", stdin, stdout, stderr));
  el_set(editor.get(), EL_CLIENTDATA, &state);
  el_set(editor.get(), EL_PROMPT, prompt);
  el_set(editor.get(), EL_EDITOR, "emacs");
  el_wset(editor.get(), EL_HIST, history_w, history);
  el_wset(editor.get(), EL_GETCFN, readCharacter);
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

// The prompt's list of lines to recall, and the history file behind it (history_file.h). A file
// that cannot be used is reported once; the prompt carries on. This is the one catch of the
// history's errors: whatever goes wrong with it, running out of memory too, is a warning.
class HistoryKeeper {
 public:
  HistoryKeeper(HistoryW* list, const std::optional<std::filesystem::path>& path) : list_(list) {
    if (!path) {
      report(
          HistoryError("The history is not kept: neither XDG_STATE_HOME nor HOME names an "
                       "absolute directory"));
      return;
    }
    try {
      file_.emplace(*path, kHistorySize);
      for (const std::string& line : file_->lines()) enter(wideLine(line));
      if (file_->skippedLongLine()) {
        report(HistoryError("The history file " + path->string() + " holds a line longer than " +
                            std::to_string(kLongestExpressionLine) + " bytes: it is not recalled"));
      }
    } catch (const HistoryError& error) {
      fail(error);
    } catch (const std::bad_alloc&) {
      fail(HistoryError("The history file " + path->string() +
                        " does not fit in memory: it is left as it is, and the lines typed now "
                        "are not kept"));
    }
  }

  // A line with bytes that are not UTF-8 can be recalled and mended, but stays out of the file.
  void add(std::wstring_view typed, const std::string& line, bool utf8) {
    enter(std::wstring(typed));
    if (!file_ || !utf8) return;
    // Later lines are still tried: a disk may have room again.
    try {
      file_->append(line);
    } catch (const HistoryError& error) {
      if (!reported_) report(error);
    } catch (const std::bad_alloc&) {
      if (!reported_) report(HistoryError("The history cannot be written: out of memory"));
    }
  }

 private:
  void enter(const std::wstring& line) {
    HistEventW event;
    history_w(list_, &event, H_ENTER, line.c_str());
  }

  void report(const HistoryError& error) {
    std::cerr << terminalMessage(error) << '\n';
    reported_ = true;
  }

  // Not ours, unreadable or too large: never written to in this run.
  void fail(const HistoryError& error) {
    report(error);
    file_.reset();
  }

  HistoryW* list_;
  std::optional<HistoryFile> file_;
  bool reported_ = false;
};

// The typed line without its line end.
std::wstring_view typedLine(const wchar_t* text, int count) {
  std::wstring_view line(text, static_cast<std::size_t>(count));
  while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.remove_suffix(1);
  return line;
}

// Keeps and answers one line; false for the line that leaves.
bool answerLine(std::wstring_view typed, HistoryKeeper& keeper, ExpressionSession& session,
                NumberFormat format, ExpressionOptions& options) {
  const std::string line = lineBytes(typed);
  if (isBlankLine(line)) return true;
  keeper.add(typed, line, std::ranges::none_of(typed, isRawByte));
  if (isQuitLine(line)) return false;
  if (isHelpLine(line)) {
    std::cout << languageSummary();
    return true;
  }
  if (std::string problem; takeSettingLine(line, options, problem)) {
    if (!problem.empty()) std::cerr << problem << ".\n";
    return true;
  }
  answerExpression(session, line, format, options, std::cout, std::cerr, kPromptWidth);
  return true;
}

}  // namespace

int runInteractivePrompt(NumberFormat format, ExpressionOptions options) {
  // The display of characters follows the user's character set; what a line means does not.
  std::setlocale(LC_CTYPE, "");
  // While the line is edited, Ctrl+C is a key (makeEditor); between lines, while an answer is
  // computed, the terminal would turn it into a signal that must not end the calculator either.
  std::signal(SIGINT, SIG_IGN);
  HistoryList history = makeHistoryList();
  HistoryKeeper keeper(history.get(), historyFilePath());
  ExpressionSession session;
  LineState state;
  state.terminal = fileno(stdin);
  state.session = &session;
  Editor editor = makeEditor(history.get(), state);
  for (;;) {
    int count = 0;
    const wchar_t* text = el_wgets(editor.get(), &count);
    if (text == nullptr || count <= 0) {
      // Ctrl+D leaves the cursor after the prompt; the shell's prompt is to start a new line.
      std::cout << '\n';
      break;
    }
    const std::wstring_view typed = typedLine(text, count);
    if (state.abandoned) {
      state.abandoned = false;
      continue;
    }
    try {
      if (!answerLine(typed, keeper, session, format, options)) break;
    } catch (const std::bad_alloc&) {
      // The line's own copies did not fit; they are given back, and the next line may fit.
      std::cerr << withFullStop(kOutOfMemoryMessage) << '\n';
    }
  }
  return 0;
}

std::string_view nameBeforeCursor(std::string_view line, std::size_t cursor) {
  std::size_t start = std::min(cursor, line.size());
  while (start > 0 && isNameCharacter(line[start - 1])) --start;
  while (start < cursor && isAsciiDigit(line[start])) ++start;  // a number's digits before the name
  return line.substr(start, cursor - start);
}

NameCompletion completeName(std::string_view prefix, const ExpressionVariables& variables) {
  std::vector<std::string> matches;
  const auto add = [&](std::string_view name) {
    if (name.starts_with(prefix)) matches.emplace_back(name);
  };
  for (const FunctionName& f : functionNames()) add(f.name);
  for (const ConstantName& c : constantNames()) add(c.name);
  for (const std::string_view name : reservedNames()) {
    if (name != "i" && name != "j") add(name);  // the units are complete as they stand
  }
  for (const auto& [name, value] : variables) add(name);
  std::sort(matches.begin(), matches.end());
  matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
  if (matches.empty()) return {};
  if (matches.size() == 1) {
    const std::string& name = matches.front();
    const bool takesArgument = findFunction(name) || name == "trig";
    return {name.substr(prefix.size()) + (takesArgument ? "(" : ""), {}};
  }
  // The longest prefix shared by all: the sorted list's first and last bound it.
  const std::string& first = matches.front();
  const std::string& last = matches.back();
  std::size_t shared = prefix.size();
  while (shared < first.size() && shared < last.size() && first[shared] == last[shared]) ++shared;
  return {first.substr(prefix.size(), shared - prefix.size()), std::move(matches)};
}

}  // namespace quorvane::cli
