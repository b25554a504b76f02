// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' one-line edit fields, beyond what Qt's line edit does by itself:
//   - a field holds at most kLongestFieldText characters, plenty for any number. A text that would
//     make it longer (pasted with the keys, the context menu or the middle button, dropped, or
//     committed by an input method) is refused whole with the usual error box, never cut: Qt's
//     own limit (32,767 characters unless set, so it is set out of the way) cuts silently, and
//     the calculator would then read another number than the one pasted;
//   - an edit that inserts or removes more than kLargeEdit characters at once replaces the text
//     whole. Qt's line edit keeps an undo step for every character it inserts or removes, and
//     keeps the memory of those steps while the field lives, so pasting and then clearing a
//     million digits would hold tens of megabytes long after; such an edit cannot be undone;
//   - a text that enters with line breaks (pasted, dropped) keeps only its first line, as
//     single-line fields do elsewhere, rather than carrying an invisible line break;
//   - a text that a handler writes shows its beginning, where the modulus and the leading digits
//     are, not its end.

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace quorvane::ui {

inline constexpr qsizetype kLongestFieldText = 1'000'000;
inline constexpr qsizetype kLargeEdit = 10'000;

// Cuts what enters a field at its first line break (LF, CR, NEL, U+2028, U+2029); the text
// after the inserted part stays. Refuses a text longer than kLongestFieldText, which only an edit
// that escaped the checks above could bring.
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
