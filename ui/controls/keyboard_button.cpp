// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/keyboard_button.h"

#include <QKeyEvent>

namespace quorvane::ui {

// Acts on unmodified Enter and the arrow keys itself and leaves other keys to QPushButton.
// Auto-default is off so that a dialog does not make this button its default when it gains the
// focus.
KeyboardButton::KeyboardButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
}

void KeyboardButton::keyPressEvent(QKeyEvent* event) {
  // The numeric keypad's Enter carries KeypadModifier, so that flag is masked out before the test.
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
