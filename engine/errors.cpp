// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/errors.h"

#include <algorithm>

namespace quorvane {

// Gives the arithmetic errors their fixed messages and prepares any message for display. One
// helper works on the bare text and may add a full stop; the other needs the Exception itself,
// since its quote tells which bytes may be cut. Both return a new string and leave their input as
// it was.
EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
EOverflow::EOverflow() : EMathError("Floating point overflow") {}
EUnderflow::EUnderflow() : EMathError("Floating point underflow") {}

std::string withFullStop(std::string_view message) {
  std::string shown(message);
  constexpr unsigned char kFullStop = '.';
  // Where char is signed, a last byte such as 0xA9 would compare as negative without the cast and
  // get no full stop.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > kFullStop) shown += '.';
  return shown;
}

std::string messageWithShortQuote(const Exception& error, std::size_t maxQuotedBytes) {
  const std::string_view message = error.message();
  const std::optional<Exception::Quote> quote = error.quote();
  // Past this test offset + kept stays below message.size(), so the loop may read that byte.
  if (!quote || quote->size <= maxQuotedBytes || quote->offset + quote->size > message.size()) {
    return std::string(message);
  }
  std::size_t kept = maxQuotedBytes;
  // Not inside a UTF-8 character: continuation bytes are 10xxxxxx.
  while (kept > 0 && (static_cast<unsigned char>(message[quote->offset + kept]) & 0xC0) == 0x80) {
    --kept;
  }
  const std::size_t quoteEnd = quote->offset + quote->size;
  // The closing quote mark stays right after the dots; the length follows it.
  const std::size_t closingEnd = std::min(quoteEnd + 1, message.size());
  std::string shown(message.substr(0, quote->offset + kept));
  shown.append("...")
      .append(message.substr(quoteEnd, closingEnd - quoteEnd))
      .append(" (")
      .append(std::to_string(quote->size))
      .append(" bytes)")
      .append(message.substr(closingEnd));
  return shown;
}

}  // namespace quorvane
