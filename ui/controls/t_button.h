// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button as the forms use it: it keeps the focus after a click; while it has the focus,
// Enter (without Shift, Ctrl or Alt) clicks it, and the arrow keys move the focus to the next
// (Right, Down) or previous (Left, Up) control in tab order. A nonzero ModalResult closes the
// dialog form holding the button with that result when the button is clicked.

#include <QPushButton>

namespace quorvane::ui {

class TButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)

 public:
  explicit TButton(QWidget* parent = nullptr);

  int ModalResult() const { return modalResult_; }
  void setModalResult(int result) { modalResult_ = result; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void closeFormWithModalResult();

  int modalResult_ = 0;
};

}  // namespace quorvane::ui
