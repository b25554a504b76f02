// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/edit_fields.h"

#include <limits>

namespace quorvane::ui {
namespace {

qsizetype firstLineBreak(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\n' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029') return i;
  }
  return -1;
}

}  // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const {
  const qsizetype lineBreak = firstLineBreak(input);
  if (lineBreak < 0) return Acceptable;
  // The field held no line break before, so this one came with the text just inserted, which
  // ends at the cursor: the rest of that text goes, what stood after it stays.
  if (pos > lineBreak) {
    input.remove(lineBreak, pos - lineBreak);
  } else {
    input.truncate(lineBreak);
  }
  pos = static_cast<int>(lineBreak);
  const qsizetype leftOver = firstLineBreak(input);
  if (leftOver >= 0) input.truncate(leftOver);
  return Acceptable;
}

void prepareEditFields(QWidget& window) {
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setValidator(new FirstLineValidator(field));
  }
}

void writeFieldText(QLineEdit& field, const QString& text) {
  field.setText(text);
  field.setCursorPosition(0);
}

}  // namespace quorvane::ui
