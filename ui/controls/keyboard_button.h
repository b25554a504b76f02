// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that the keyboard drives as the calculator's users expect: it keeps the focus
// after a click; while it has the focus, Enter (without Shift, Ctrl or Alt) clicks it, and the
// arrow keys move the focus to the next (Right, Down) or previous (Left, Up) control in tab
// order. A plain QPushButton answers Enter only as a dialog's default button and ignores the
// arrow keys outside a button group.

#include <QPushButton>

namespace quorvane::ui {

class KeyboardButton : public QPushButton {
  Q_OBJECT

 public:
  explicit KeyboardButton(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quorvane::ui
