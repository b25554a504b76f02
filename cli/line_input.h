// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input a line at a time, in memory bounded by the longest line it keeps. A longer line
// is read on to its end in chunks and dropped, so that an endless line (`< /dev/zero`) costs no
// more memory than a short one and no more time than one pass over its bytes. std::getline would
// hold the whole line, and its failure at the string's size limit would read as the end of the
// input. A failed read is told apart from the end of the input, which std::getline does not.

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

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

  // The next line, without its "\n". A last line without one is a line too.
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

}  // namespace quorvane::cli
