// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' one-line edit fields, beyond what Qt's line edit does by itself:
//   - no length limit: Qt's default of 32,767 characters would cut a longer pasted text
//     silently, and the calculator would then read another number than the one pasted;
//   - a text that enters with line breaks (pasted, dropped) keeps only its first line, as
//     single-line fields do elsewhere, rather than carrying an invisible line break;
//   - a text that a handler writes shows its beginning, where the modulus and the leading digits
//     are, not its end.

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace quorvane::ui {

// Cuts what enters a field at its first line break (LF, CR, NEL, U+2028, U+2029); the text
// after the inserted part stays. Never refuses a text.
class FirstLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Gives every line edit inside `window` the behaviour above.
void prepareEditFields(QWidget& window);

// Sets the field's text and scrolls it to its beginning.
void writeFieldText(QLineEdit& field, const QString& text);

}  // namespace quorvane::ui
