// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/t_button.h"

#include <QDialog>
#include <QKeyEvent>

namespace quorvane::ui {

// Turns mouse clicks and plain Enter alike into the clicked signal, which closes the enclosing
// dialog through closeFormWithModalResult. That slot is connected here, so it runs before handlers
// connected later.
TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QAbstractButton::clicked, this, &TButton::closeFormWithModalResult);
}

void TButton::closeFormWithModalResult() {
  if (modalResult_ == 0) return;
  // In a window that is not a QDialog the cast gives null and the click closes nothing.
  if (auto* form = qobject_cast<QDialog*>(window())) form->done(modalResult_);
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Keypad Enter carries KeypadModifier, which must not count as a modifier here.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!plain) break;
      click();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      return;
    default:
      break;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace quorvane::ui
