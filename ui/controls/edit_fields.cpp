// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/edit_fields.h"

#include <malloc.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <limits>
#include <memory>
#include <string>

#include "engine/errors.h"
#include "ui/shell/application.h"

namespace quorvane::ui {
namespace {

qsizetype firstLineBreak(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\n' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029') return i;
  }
  return -1;
}

QString firstLine(const QString& text) {
  const qsizetype lineBreak = firstLineBreak(text);
  return lineBreak < 0 ? text : text.left(lineBreak);
}

// Whether `inserted` characters in place of the selection would make the field too long; if so,
// says so in the error box.
bool refusedAsTooLong(const QLineEdit& field, qsizetype inserted) {
  const qsizetype length = field.text().size() - field.selectionLength() + inserted;
  if (length <= kLongestFieldText) return false;
  runHandler([inserted] {
    throw Exception("A text of " + std::to_string(inserted) +
                    " characters cannot be put in a field; a field holds at most " +
                    std::to_string(kLongestFieldText));
  });
  return true;
}

// The selection (or, without one, the cursor's place) replaced by `text` in one step that leaves
// no undo steps behind; the cursor after the new text.
void replaceWhole(QLineEdit& field, const QString& text) {
  const qsizetype start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
  const qsizetype removed = field.selectionLength();
  QString whole = field.text();
  whole.replace(start, removed, text);
  whole.squeeze();
  field.setText(whole);
  field.setCursorPosition(static_cast<int>(start + text.size()));
  // glibc keeps freed memory for the next allocation; the megabytes of a long text go back to the
  // system at once rather than whenever the heap's top happens to be free.
  if (removed > kLargeEdit) ::malloc_trim(0);
}

// Puts `pasted` where a paste would, if the field can hold it.
void insertText(QLineEdit& field, const QString& pasted) {
  const QString line = firstLine(pasted);
  if (field.isReadOnly() || refusedAsTooLong(field, line.size())) return;
  if (line.size() > kLargeEdit || field.selectionLength() > kLargeEdit) {
    replaceWhole(field, line);
  } else {
    field.insert(line);
  }
}

// Removes the selection whole when it is large; false leaves the edit to the field.
bool removeLargeSelection(QLineEdit& field, bool copy) {
  if (field.isReadOnly() || field.selectionLength() <= kLargeEdit) return false;
  if (copy) field.copy();
  replaceWhole(field, QString());
  return true;
}

// The key presses that change a field's text by more than a character or two, checked or done
// here: the field's own would insert anything, or keep an undo step per character.
bool handleKey(QLineEdit& field, const QKeyEvent& key) {
  if (field.isReadOnly()) return false;
  if (key.matches(QKeySequence::Paste)) {
    insertText(field, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    return true;
  }
  if (key.matches(QKeySequence::Cut)) return removeLargeSelection(field, true);
  if (key.matches(QKeySequence::DeleteCompleteLine)) {
    field.selectAll();
    return removeLargeSelection(field, true);
  }
  if (key.matches(QKeySequence::DeleteEndOfLine) && !field.hasSelectedText()) {
    const int cursor = field.cursorPosition();
    field.setSelection(cursor, static_cast<int>(field.text().size()) - cursor);
    if (removeLargeSelection(field, true)) return true;
    field.setCursorPosition(cursor);
    return false;
  }
  if ((key.matches(QKeySequence::DeleteStartOfWord) ||
       key.matches(QKeySequence::DeleteEndOfWord)) &&
      !field.hasSelectedText()) {
    // A word can be a million digits long.
    const int cursor = field.cursorPosition();
    if (key.matches(QKeySequence::DeleteStartOfWord)) {
      field.cursorWordBackward(true);
    } else {
      field.cursorWordForward(true);
    }
    if (removeLargeSelection(field, false)) return true;
    field.setCursorPosition(cursor);
    return false;
  }
  if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
    return removeLargeSelection(field, false);
  }
  // A typed character in place of a large selection.
  const QString typed = key.text();
  const bool printable = !typed.isEmpty() && typed[0].isPrint() &&
                         !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (printable && field.selectionLength() > kLargeEdit) {
    replaceWhole(field, typed);
    return true;
  }
  return false;
}

enum class MenuEdit { Other, Cut, Paste, Delete };

// Which of the standard context menu's edits `action` is. Qt names them only by their texts,
// translated in the line edit's context and followed by a tab and the shortcut.
MenuEdit menuEdit(const QAction& action) {
  const QString label = action.text().section(u'\t', 0, 0);
  if (label == QLineEdit::tr("Cu&t")) return MenuEdit::Cut;
  if (label == QLineEdit::tr("&Paste")) return MenuEdit::Paste;
  if (label == QLineEdit::tr("Delete")) return MenuEdit::Delete;
  return MenuEdit::Other;
}

// The field's context menu with its Cut, Paste and Delete going through the checks above.
void showContextMenu(QLineEdit& field, const QContextMenuEvent& event) {
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    const MenuEdit edit = menuEdit(*action);
    if (edit == MenuEdit::Other) continue;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, &field, [&field, edit] {
      if (edit == MenuEdit::Paste) {
        insertText(field, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return;
      }
      if (removeLargeSelection(field, edit == MenuEdit::Cut)) return;
      if (edit == MenuEdit::Cut) {
        field.cut();
      } else {
        field.del();
      }
    });
  }
  menu->exec(event.globalPos());
}

class FieldGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        return handleKey(*field, static_cast<const QKeyEvent&>(*event));
      case QEvent::ContextMenu:
        showContextMenu(*field, static_cast<const QContextMenuEvent&>(*event));
        return true;
      case QEvent::MouseButtonRelease: {
        // The X11 selection, pasted with the middle button where it is released.
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse.button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
            field->isReadOnly()) {
          return false;
        }
        field->deselect();
        field->setCursorPosition(field->cursorPositionAt(mouse.position().toPoint()));
        insertText(*field, clipboard->text(QClipboard::Selection));
        return true;
      }
      case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (!drop.mimeData()->hasText() || drop.source() == field || field->isReadOnly()) {
          return false;
        }
        const QString line = firstLine(drop.mimeData()->text());
        if (refusedAsTooLong(*field, line.size())) {
          drop.ignore();
          return true;
        }
        if (line.size() <= kLargeEdit) return false;
        field->deselect();
        field->setCursorPosition(field->cursorPositionAt(drop.position().toPoint()));
        replaceWhole(*field, line);
        drop.acceptProposedAction();
        return true;
      }
      case QEvent::InputMethod:
        return refusedAsTooLong(
            *field, static_cast<const QInputMethodEvent&>(*event).commitString().size());
      default:
        return false;
    }
  }
};

}  // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const {
  if (input.size() > kLongestFieldText) return Invalid;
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
    field->installEventFilter(new FieldGuard(field));
  }
}

void writeFieldText(QLineEdit& field, const QString& text) {
  field.setText(text);
  field.setCursorPosition(0);
}

}  // namespace quorvane::ui
