// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's standard streams: the lines it reads, the check that what it wrote arrived, and the
// text it shows on a terminal.

#include <cerrno>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors.h"

namespace quorvane::cli {

// Standard input a line at a time, in memory bounded by the longest line it keeps. A longer line
// is read on to its end in chunks and dropped, so that an endless line (`< /dev/zero`) costs no
// more memory than a short one and no more time than one pass over its bytes. std::getline would
// hold the whole line, and its failure at the string's size limit would read as the end of the
// input. A failed read is told apart from the end of the input, which std::getline does not.
class LineInput {
 public:
  enum class Status {
    Line,       // line() holds the next line
    TooLong,    // the next line was longer than the longest line kept, and is dropped
    End,        // the input ended
    ReadError,  // the input could not be read (reportReadError says why)
  };

  // Reads `in` through its stream buffer; a buffer that throws std::ios_base::failure for a
  // failed read (std::cin's once sync_with_stdio(false) has been called) has its errors reported.
  LineInput(std::istream& in, std::size_t longestLine);

  // The next line, without its "\n". A last line without one is a line too. The longest line
  // kept counts its text only: a line ending in "\r\n" may hold one byte more, its "\r".
  Status next();
  // Good until the next call of next().
  std::string_view line() const { return line_; }
  // The number of the line that next() read, counted from 1, too long ones included.
  std::size_t lineNumber() const { return lineNumber_; }
  std::size_t longestLine() const { return longestLine_; }

  // Whether input has been read that next() has not yet taken, so that output can wait for it.
  bool hasWaitingInput() const;

  // After a ReadError: writes "Cannot read the input: REASON." to `err` and returns true.
  bool reportReadError(std::ostream& err) const;

 private:
  bool fill();
  Status finished(bool tooLong, bool endsInNewline);

  std::istream& in_;
  std::size_t longestLine_;
  std::vector<char> chunk_;
  std::size_t chunkStart_ = 0;
  std::size_t chunkEnd_ = 0;
  std::string line_;
  std::size_t lineNumber_ = 0;
  std::string readError_;
  bool failed_ = false;
};

// The last step of every run of the tool: what it wrote must have arrived. A full disk or a
// closed file descriptor turns a finished computation into a failure that is reported, never an
// exit code of 0 with the output lost. (A reader that has gone away, as `| head -1`, ends the
// process by SIGPIPE before this check, quietly, as other Unix tools end.)
// Flushes `out`. When anything written to it was lost, writes "Cannot write the output: REASON."
// to `err` and returns true. A stream that failed earlier no longer writes, so its reason is the
// errno noted right after that failure (outputFailure), `knownReason`.
bool reportLostOutput(std::ostream& out, std::ostream& err, int knownReason = 0);

// The reason of the write that has just failed on `out`, or 0 while it is good: to be noted at
// once, before a later call overwrites errno.
inline int outputFailure(const std::ostream& out) {
  return out ? 0 : errno;
}

// Puts back the default action of SIGPIPE, which a parent process may have set to "ignore", so
// that writing to a closed pipe ends the tool without a word.
void endQuietlyOnClosedPipe();

// Every message the tool writes to a terminal (the commands, the prompt, pipe mode, the history's
// warnings, the usage errors) passes here. An operand is quoted as it came, so a message could
// carry an escape sequence that drives the terminal, characters that cannot be told from others,
// or a 100,000-digit operand. Here the quoted operand keeps its first kLongestQuote bytes, then
// "..." and its length; the full stop rule applies; then what a terminal would act on or show
// misleadingly is escaped: control bytes (below 0x20, and 0x7F) and bytes that are not UTF-8 as
// \xHH, the C1 controls (U+0080 to U+009F) and the blank or invisible look-alikes of
// character_names.h as \uHHHH (\u00a0 for a no-break space), in lower-case hex digits.
// Batch answers are JSON and keep the whole text, escaped by JSON's rules instead.
inline constexpr std::size_t kLongestQuote = 1000;

// `text` with the escapes above.
std::string terminalText(std::string_view text);

// `text` with the escapes above in each of its lines; its line breaks stay.
std::string terminalLines(std::string_view text);

// The error's message, its quote shortened, with the full stop rule and the escapes.
std::string terminalMessage(const Exception& error);

}  // namespace quorvane::cli
