// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_input.h"

#include <algorithm>
#include <cstring>
#include <ios>

namespace quorvane::cli {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

}  // namespace

LineInput::LineInput(std::istream& in, std::size_t longestLine)
    : in_(in), longestLine_(longestLine), chunk_(kChunkSize) {}

// Takes what the stream buffer holds, reading once when it holds nothing: a larger sgetn would
// wait for further input although a whole line may be there to answer.
bool LineInput::fill() {
  using Traits = std::istream::traits_type;
  std::streambuf& buffer = *in_.rdbuf();
  chunkStart_ = 0;
  chunkEnd_ = 0;
  try {
    if (Traits::eq_int_type(buffer.sgetc(), Traits::eof())) return false;
    const std::streamsize ready = std::max<std::streamsize>(buffer.in_avail(), 1);
    const auto wanted = std::min(ready, static_cast<std::streamsize>(chunk_.size()));
    chunkEnd_ = static_cast<std::size_t>(buffer.sgetn(chunk_.data(), wanted));
  } catch (const std::ios_base::failure& error) {
    failed_ = true;
    readError_ = error.code().message();
    return false;
  }
  return chunkEnd_ > 0;
}

LineInput::Status LineInput::next() {
  line_.clear();
  bool tooLong = false;
  bool begun = false;
  for (;;) {
    if (chunkStart_ == chunkEnd_ && !fill()) break;
    const char* begin = chunk_.data() + chunkStart_;
    const std::size_t available = chunkEnd_ - chunkStart_;
    const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', available));
    const std::size_t length =
        newline != nullptr ? static_cast<std::size_t>(newline - begin) : available;
    begun = true;
    if (!tooLong && line_.size() + length > longestLine_) {
      tooLong = true;
      // The storage stays, for the lines after this one.
      line_.clear();
    }
    if (!tooLong) line_.append(begin, length);
    chunkStart_ += length;
    if (newline != nullptr) {
      ++chunkStart_;
      ++lineNumber_;
      return tooLong ? Status::TooLong : Status::Line;
    }
  }
  if (failed_) return Status::ReadError;
  if (!begun) return Status::End;
  ++lineNumber_;
  return tooLong ? Status::TooLong : Status::Line;
}

bool LineInput::hasWaitingInput() const {
  return chunkStart_ != chunkEnd_ || in_.rdbuf()->in_avail() > 0;
}

bool LineInput::reportReadError(std::ostream& err) const {
  if (!failed_) return false;
  err << "Cannot read the input: " << readError_ << ".\n";
  return true;
}

}  // namespace quorvane::cli
