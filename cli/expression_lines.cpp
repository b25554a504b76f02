// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/expression_lines.h"

#include <algorithm>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "cli/streams.h"
#include "engine/errors.h"
#include "engine/expression/expression_names.h"
#include "engine/expression/syntax_error.h"

namespace quorvane::cli {
namespace {

// Spaces and tabs, as the language takes them between tokens.
constexpr std::string_view kBlanks = " \t";

// The result is a view into `line`, so it lives only as long as the caller's text. A line of
// blanks alone must leave early, as substr throws when it is asked to start at npos. For two
// spaces, "angle deg" and a tab, the first other byte is at 2 and the last at 10, which gives 10 +
// 1 - 2 = 9 bytes.
std::string_view withoutSpaces(std::string_view line) {
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) + 1 - first);
}

// Appends the space-separated `words` to `text`, a space before each, while its last line stays
// within `width` columns; a word that would go beyond begins a new line after `indent`.
void appendFilled(std::string& text, std::string_view words, std::string_view indent,
                  std::size_t width) {
  while (!words.empty()) {
    const std::string_view word = words.substr(0, words.find(' '));
    // The last word has no space after it, so the count is capped at what is left: removing more
    // than the view holds is undefined.
    words.remove_prefix(std::min(word.size() + 1, words.size()));
    // Two spaces in a row, or one at the start, give an empty word here; appending it would leave
    // a doubled space.
    if (word.empty()) continue;
    // rfind gives npos, one before 0, on the first line.
    const std::size_t lineStart = text.rfind('\n') + 1;
    // The 1 is the space before the word. With a width of 80, a line of 74 columns still takes a
    // word of 5 letters (74 + 1 + 5 = 80), but one of 6 moves to the next line. Columns are
    // counted as bytes, which holds for ASCII text.
    if (text.size() - lineStart + 1 + word.size() <= width) {
      text += ' ';
    } else {
      // The indent stands in place of the separating space. A word is never split, so one wider
      // than the line goes beyond `width` on a line of its own.
      text.append(1, '\n').append(indent);
    }
    text.append(word);
  }
}

// Each name once, also one with a row for each count of arguments (log).
std::string functionList() {
  std::string names;
  const std::span<const FunctionName> table = functionNames();
  for (auto f = table.begin(); f != table.end(); ++f) {
    // The search covers only the rows before `f` and returns `f` when none of them has its name.
    // Any other result means the name is already listed, so names keep the order of their first
    // rows.
    if (std::ranges::find(table.begin(), f, f->name, &FunctionName::name) != f) continue;
    names.append(names.empty() ? "" : " ").append(f->name);
  }
  return names;
}

// --help is ASCII, so that it reads the same in every locale: the constants that have an ASCII
// spelling, "pi and e". The summary of "help" lists every spelling.
std::string asciiConstantList() {
  std::vector<std::string_view> names;
  for (const ConstantName& c : constantNames()) {
    // Every byte of a non-ASCII character in UTF-8 has its top bit set. The mask finds it whether
    // char is signed or not.
    if (std::ranges::all_of(c.name, [](char byte) { return (byte & 0x80) == 0; })) {
      names.push_back(c.name);
    }
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The names are collected first because the separator depends on which one is last: two read
    // "a and b", three read "a, b and c".
    if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
    list += names[i];
  }
  return list;
}

// A file written on Windows ends its lines in CRLF.
std::string_view withoutCarriageReturn(std::string_view line) {
  return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// `message` comes without a line end but with its closing punctuation already settled by the
// caller.
void reportFailure(std::ostream& err, std::optional<std::size_t> lineNumber,
                   const std::string& message) {
  if (lineNumber) err << "line " << *lineNumber << ": ";
  err << message << '\n';
  err.flush();
}

// Plain comparisons keep the test to ASCII a to z in every locale. An empty word is refused, since
// all_of alone would accept it.
bool isLowerCaseWord(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

// The setting's new value, or the problem with the name given for it.
template <typename Value>
bool setTo(std::optional<Value> named, Value& setting, std::string_view names,
           std::string_view setting_name, std::string_view given, std::string& problem) {
  if (named) {
    setting = *named;
  } else {
    problem = std::string(setting_name) + " takes " + std::string(names) + ", not \"" +
              std::string(given) + "\"";
  }
  // True in both cases: the line was a settings line even if its value was not taken, and must not
  // go on to be evaluated. Callers tell the two apart by whether `problem` is empty.
  return true;
}

}  // namespace

// A false return leaves both `options` and `problem` untouched, and the caller then treats the
// line as an expression.
bool takeSettingLine(std::string_view line, ExpressionOptions& options, std::string& problem) {
  const std::string_view words = withoutSpaces(line);
  const std::size_t space = words.find(' ');
  if (space == std::string_view::npos) return false;
  const std::string_view name = words.substr(0, space);
  const std::string_view value = withoutSpaces(words.substr(space));
  // This keeps expressions that begin with a setting's name out of here: in "form = 2" the value
  // is "= 2", not a lower-case word, so the line remains an assignment to a variable.
  if (!isLowerCaseWord(value)) return false;
  if (name == "angle") {
    return setTo(angleUnitNamed(value), options.angle, kAngleNames, name, value, problem);
  }
  if (name == "form") {
    return setTo(answerFormNamed(value), options.form, kFormNames, name, value, problem);
  }
  if (name == "imaginary") {
    return setTo(imaginaryUnitNamed(value), options.imaginaryUnit, kImaginaryNames, name, value,
                 problem);
  }
  return false;
}

bool answerExpression(ExpressionSession& session, std::string_view text, NumberFormat format,
                      const ExpressionOptions& options, std::ostream& out, std::ostream& err,
                      std::optional<std::size_t> caretIndent,
                      std::optional<std::size_t> lineNumber) {
  try {
    // The expression is evaluated before anything is written, so one that throws leaves no partial
    // answer line on `out`.
    out << session.evaluate(text, format, options).text << '\n';
    out.flush();
    return true;
  } catch (const Exception& error) {
    // Flushed before the error is written, so that earlier answers come first when both streams go
    // to the same place.
    out.flush();
    const auto* syntax = dynamic_cast<const ESyntaxError*>(&error);
    if (syntax != nullptr && caretIndent) {
      // Columns count from 1. With a prompt 2 wide and an error in column 3, 2 + 3 - 1 = 4 spaces
      // put the caret under the third typed character.
      err << std::string(*caretIndent + syntax->column() - 1, ' ') << "^\n";
    }
    reportFailure(err, lineNumber, terminalMessage(error));
    return false;
  } catch (const std::bad_alloc&) {
    // What the expression held is given back by now; the lines after it fit again.
    out.flush();
    reportFailure(err, lineNumber, withFullStop(kOutOfMemoryMessage));
    return false;
  }
}

bool isBlankLine(std::string_view line) {
  return withoutSpaces(line).empty();
}

// The whole line has to match, case included; anything else, such as "Quit", goes on to be read as
// an expression.
bool isQuitLine(std::string_view line) {
  return withoutSpaces(line) == "quit";
}

bool isHelpLine(std::string_view line) {
  return withoutSpaces(line) == "help" || withoutSpaces(line) == "?";
}

// One session serves all the lines, which is how "ans" and the variables carry over. `options` is
// a copy, so settings lines change it for this run alone.
int runExpressionLines(std::istream& in, std::ostream& out, std::ostream& err, NumberFormat format,
                       ExpressionOptions options) {
  ExpressionSession session;
  bool allAnswered = true;
  LineInput input(in, kLongestExpressionLine);
  // An answer that cannot be written ends the run, as in the batch.
  for (LineInput::Status status; out && (status = input.next()) != LineInput::Status::End &&
                                 status != LineInput::Status::ReadError;) {
    // Only this line is given up; the loop goes on to the next one, and the failure shows in the
    // exit code.
    if (status == LineInput::Status::TooLong) {
      out.flush();
      err << "line " << input.lineNumber() << ": The line is longer than " << input.longestLine()
          << " bytes.\n";
      allAnswered = false;
      continue;
    }
    // The carriage return goes before the tests below, because they strip only spaces and tabs:
    // "quit" followed by one would not match.
    const std::string_view line = withoutCarriageReturn(input.line());
    if (isQuitLine(line)) break;
    if (isBlankLine(line)) continue;
    if (isHelpLine(line)) {
      out << languageSummary();
      continue;
    }
    // Settings are tried before evaluation, since a line such as "angle deg" would otherwise be
    // handed to the session as an expression.
    if (std::string problem; takeSettingLine(line, options, problem)) {
      if (problem.empty()) continue;
      out.flush();
      err << "line " << input.lineNumber() << ": " << problem << ".\n";
      allAnswered = false;
      continue;
    }
    // The call stands to the left of && on purpose. With `allAnswered` first, one failed line
    // would short-circuit the test and no later expression would be evaluated.
    allAnswered = answerExpression(session, line, format, options, out, err, std::nullopt,
                                   input.lineNumber()) &&
                  allAnswered;
  }
  // Noted before anything else can set errno: the loop ends on a failed write.
  const int failure = outputFailure(out);
  const bool lost = reportLostOutput(out, err, failure);
  // Both reports are made before the result is worked out, so a lost output does not hide a read
  // error.
  const bool unread = input.reportReadError(err);
  return allAnswered && !lost && !unread ? 0 : 1;
}

// The text has fixed parts, laid out by hand, around two filled paragraphs. Each part before a
// fill ends without a space, because appendFilled puts one before every word, and the result has
// no line end of its own.
std::string expressionHelp() {
  std::string help =
      "Expressions: `eval EXPRESSION...` prints one answer per expression. With no command,\n"
      "an interactive prompt reads expressions when standard input is a terminal (line\n"
      "editing; history in $XDG_STATE_HOME/quorvane/history, default\n"
      "~/.local/state/quorvane/history; Ctrl+D or \"quit\" leaves, Ctrl+C abandons the line);\n"
      "otherwise one expression per line is read from standard input and one answer per line\n"
      "printed, blank lines skipped. Each error goes to standard error and the next line is\n"
      "read; the exit code is 1 when any line failed.\n"
      "  Numbers are the calculator's number texts with the decimal separator in force\n"
      "  (1.5 .5 5. 1E-5); a number followed at once by i is imaginary (2i, 1.5E3i); i alone\n"
      "  is the imaginary unit, and so is j; ans is the last answer of this run (0 before any).\n"
      "  Operators";
  // The paragraph with the names, filled to 87 columns as the rest of it was laid out.
  appendFilled(help,
               "+ - * / with the usual precedence, left to right; ^ (right to left) binds tighter "
               "than signs, adjacent factors (2pi, 2(3)) tighter than * and /; parentheses; "
               "spaces and tabs between tokens. Functions " +
                   functionList() +
                   ", correctly rounded; root(z,n), log(z,b), atan2(y,x) and polar(r,t) take two "
                   "arguments, separated by , or ; (log(z) alone is ln); constants " +
                   asciiConstantList() +
                   "; variables: name = EXPRESSION. trig(EXPRESSION), only as the whole line, "
                   "prints the trigonometric form of the value, as the \"Trigonometric\" button "
                   "writes it. \"help\" summarises the language.",
               "  ", 87);
  // The paragraph's first word is written here so that its line begins with the two-column indent;
  // the fill counts these columns towards its 87.
  help += "\n  A";
  appendFilled(
      help,
      "number or parenthesis followed by the degree sign (U+00B0) is in degrees, "
      "exact in sin cos tan cis (sin(30 degrees) = 0.5); r, the angle sign (U+2220) and "
      "t is the phasor r(cos t + i sin t), t in degrees when it carries the degree sign. "
      "--angle deg takes plain angles in degrees and gives asin acos atan arg atan2 in "
      "degrees; --form polar|exp writes answers as R, the angle sign and the angle, or as "
      "5e^(0.927295218001612i); --imaginary j writes 1+2j. The lines \"angle deg\", "
      "\"form polar\", \"imaginary j\" (and the other values) set them at the prompt and in "
      "pipe mode for the lines after them.",
      "  ", 87);
  return help +
         "\n"
         "  Every number is read and stored into a double as an operand field is, and every\n"
         "  operator is the button's own operation on two stored pairs, its result stored again:\n"
         "  (1+2i)/(3+4i) gives the digits of the \"/\" button for 1, 2, 3 and 4, and a longer\n"
         "  expression what the buttons give with each intermediate result carried on.\n"
         "  Answers read RE+IMi (3, 2i, -5+10i, 0.44+0.08i) and can be pasted back.";
}

std::string languageSummary() {
  std::string summary =
      "Complex expressions, one per line; answers read RE+IMi (3, 2i, -5+10i).\n"
      "Numbers     1.5  .5  1E-5  2i  1.5E3i; i alone is the imaginary unit\n"
      "Operators   ^ (right to left), then the signs + -, then adjacent factors (2pi,\n"
      "            2(3)), then * /, then + -; parentheses; \u2212 \u00D7 \u00B7 \u00F7 read as "
      "- * * /\n"
      "Functions  ";
  // Lines of at most 80 columns, the names after a 12-column indent.
  constexpr std::string_view kIndent = "            ";
  // "Functions" and its two spaces take 11 columns, and the space before the first name makes 12,
  // so the first line of names aligns with the indented ones.
  appendFilled(summary, functionList(), kIndent, 80);
  summary +=
      "\n"
      "            the argument in parentheses; results correctly rounded\n"
      "Constants  ";
  // These names are not wrapped, and each brings its own leading space, so the first one also
  // starts after column 12.
  for (const ConstantName& c : constantNames()) summary.append(" ").append(c.name);
  return summary +
         "\n"
         "Variables   name = expression; ans is the last answer (0 before any)\n"
         "            two arguments: root(z, n) log(z, b) atan2(y, x) polar(r, t), \",\" or \";\"\n"
         "            between them\n"
         "Angles      30\u00B0 is 30 degrees, exact in sin cos tan cis (sin(30\u00B0) = 0.5);\n"
         "            r\u2220t is r(cos t + i sin t): 10\u222030\u00B0 + 5\u2220-45\u00B0; j is i\n"
         "Settings    angle deg|rad, form rect|polar|exp, imaginary i|j, for the lines after\n"
         "trig(x)     the trigonometric form of x, as the whole line\n"
         "help, ?     this summary; Tab completes names at the prompt\n"
         "quit        leaves; Ctrl+D too at the prompt\n"
         "Examples:\n"
         "  > sqrt(-4)\n"
         "  2i\n"
         "  > x = 2^-1 + i\n"
         "  0.5+1i\n"
         "  > 2pi x\n"
         "  3.14159265358979+6.28318530717959i\n"
         "  > exp(i pi)\n"
         "  -1+1.22464679914735E-16i\n"
         "  > abs(3+4i) + arg(-1)\n"
         "  8.14159265358979\n";
}

}  // namespace quorvane::cli
