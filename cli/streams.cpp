// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/streams.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ios>
#include <optional>

#include "engine/expression/character_names.h"
#include "engine/number_text/utf8.h"

namespace quorvane::cli {
namespace {

// Turns raw input into bounded lines, checks that output arrived, and makes text fit to show on a
// terminal. LineInput::next() scans the chunk that fill() loads, gathers a line across as many
// chunks as it spans, and leaves the length verdict to finished(). The chunk offsets persist
// between calls, so bytes after a newline serve the next line. On the output side, terminalLines()
// and terminalMessage() both rely on terminalText() for the escaping.
constexpr std::size_t kChunkSize = 64 * 1024;

constexpr std::string_view kHex = "0123456789abcdef";

void appendEscape(std::string& shown, char32_t code, bool asByte) {
  shown.append(asByte ? "\\x" : "\\u");
  for (int shift = asByte ? 4 : 12; shift >= 0; shift -= 4) shown += kHex[(code >> shift) & 0xF];
}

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
    // sgetc() has just shown that a byte is there, so at least 1 is right even when in_avail()
    // reports 0 or -1.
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
    // Tells a last line without a newline from the end of the input: after "a\n" nothing has
    // begun, so the next call returns End and not an empty line.
    begun = true;
    // One byte more is held for the CR of a CRLF line end, which is not the line's text.
    if (!tooLong && line_.size() + length > longestLine_ + 1) {
      tooLong = true;
      // The storage stays, for the lines after this one.
      line_.clear();
    }
    if (!tooLong) line_.append(begin, length);
    chunkStart_ += length;
    if (newline != nullptr) {
      ++chunkStart_;
      ++lineNumber_;
      return finished(tooLong, true);
    }
  }
  // Comes before the test of begun, so a line cut short by a failed read is neither returned nor
  // counted.
  if (failed_) return Status::ReadError;
  if (!begun) return Status::End;
  ++lineNumber_;
  return finished(tooLong, false);
}

LineInput::Status LineInput::finished(bool tooLong, bool endsInNewline) {
  // With a limit of 10, ten characters and "\r" before the newline pass at size 11; eleven other
  // characters are too long. The "\r" stays in line_.
  const bool crlfEnd = endsInNewline && line_.ends_with('\r');
  if (tooLong || line_.size() > longestLine_ + (crlfEnd ? 1 : 0)) {
    line_.clear();
    return Status::TooLong;
  }
  return Status::Line;
}

bool LineInput::hasWaitingInput() const {
  return chunkStart_ != chunkEnd_ || in_.rdbuf()->in_avail() > 0;
}

bool LineInput::reportReadError(std::ostream& err) const {
  if (!failed_) return false;
  err << "Cannot read the input: " << readError_ << ".\n";
  return true;
}

bool reportLostOutput(std::ostream& out, std::ostream& err, int knownReason) {
  // Cleared so that a leftover errno is not taken for the reason of this flush.
  errno = 0;
  out.flush();
  if (out) return false;
  const int reason = knownReason != 0 ? knownReason : errno;
  err << "Cannot write the output" << (reason != 0 ? ": " + std::string(std::strerror(reason)) : "")
      << ".\n";
  return true;
}

void endQuietlyOnClosedPipe() {
  std::signal(SIGPIPE, SIG_DFL);
}

std::string terminalText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const std::optional<Utf8Character> character = firstUtf8Character(text);
    // A control character or an undecodable byte uses up one byte, so decoding starts afresh at
    // the very next one.
    if (!character || character->code < 0x20 || character->code == 0x7F) {
      appendEscape(shown, static_cast<unsigned char>(text[0]), true);
      text.remove_prefix(1);
      continue;
    }
    const char32_t code = character->code;
    if ((code >= 0x80 && code <= 0x9F) || isBlankLookAlike(code)) {
      appendEscape(shown, code, false);
    } else {
      shown.append(text.substr(0, character->length));
    }
    text.remove_prefix(character->length);
  }
  return shown;
}

// Splits first because terminalText() would turn each "\n" into \x0a.
std::string terminalLines(std::string_view text) {
  std::string shown;
  for (std::size_t lineEnd = text.find('\n'); lineEnd != std::string_view::npos;
       lineEnd = text.find('\n')) {
    shown.append(terminalText(text.substr(0, lineEnd))).append(1, '\n');
    text.remove_prefix(lineEnd + 1);
  }
  return shown.append(terminalText(text));
}

std::string terminalMessage(const Exception& error) {
  // Shortening comes before escaping, so the limit applies to the quote as it came, not to its
  // longer escaped form.
  return terminalText(withFullStop(messageWithShortQuote(error, kLongestQuote)));
}

}  // namespace quorvane::cli
