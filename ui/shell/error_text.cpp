// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/error_text.h"

#include <algorithm>
#include <new>

#include "engine/errors.h"

namespace quorvane::ui {

// Turns errors into display text. identifyError picks a class name and message by the exception's
// dynamic type, startupErrorText builds the start-up box's text from such a pair, and
// wrappableText adds invisible break points to long runs.
ErrorIdentity identifyError(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) {
    return {std::string(own->className()), messageWithShortQuote(*own, kLongestShownQuote)};
  }
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return {"EOutOfMemory", "Out of memory"};
  }
  return {"Exception", error.what()};
}

QString wrappableText(const QString& text) {
  constexpr qsizetype kLongestRun = 80;
  constexpr qsizetype kPiece = 40;
  QString shown;
  // A run gains fewer than one break per 40 characters, so this covers the result.
  shown.reserve(text.size() + text.size() / kPiece);
  qsizetype runStart = 0;
  while (runStart < text.size()) {
    qsizetype runEnd = runStart;
    while (runEnd < text.size() && !text[runEnd].isSpace()) ++runEnd;
    const qsizetype length = runEnd - runStart;
    for (qsizetype at = 0; at < length; at += kPiece) {
      // A run of 80 stays whole; one of 100 becomes 40, 40 and 20, with breaks before the last
      // two.
      if (at > 0 && length > kLongestRun) shown += QChar(0x200B);
      shown += text.mid(runStart + at, std::min(kPiece, length - at));
    }
    // The space (or end) after the run.
    if (runEnd < text.size()) shown += text[runEnd];
    runStart = runEnd + 1;
  }
  return shown;
}

QString startupErrorText(const ErrorIdentity& error, const QString& moduleName,
                         std::uintptr_t address) {
  QString message = QString::fromStdString(error.message);
  if (!message.isEmpty() && !message.endsWith(u'.')) message += u'.';
  // Two hex digits per byte: with 8-byte pointers, 0x1a2b is padded to 0000000000001A2B.
  const int addressDigits = 2 * static_cast<int>(sizeof(void*));
  // One arg call fills all four places in a single pass, so a "%1" inside the message stays as it
  // is.
  return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
      .arg(QString::fromStdString(error.className), moduleName,
           QStringLiteral("%1").arg(address, addressDigits, 16, QChar(u'0')).toUpper(), message);
}

}  // namespace quorvane::ui
