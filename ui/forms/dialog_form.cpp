// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialog_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "forms/active_window.h"
#include "forms/screen_fit.h"
#include "forms/scrolling_form.h"

namespace quorvane::ui {

TDialogForm::TDialogForm() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
}

int TDialogForm::ShowModal() {
  if (isVisible()) throw EInvalidOperation("Cannot make a visible window modal");
  if (!shownBefore_) {
    centreOnScreen();
    shownBefore_ = true;
  }
  setResult(mrNone);
  if (QWidget* first = firstTabStop(*this)) first->setFocus(Qt::TabFocusReason);
  const ActiveWindowKeeper activeWindow;
  return exec();
}

// The frame of a window that has not been shown yet is unknown; the active window's frame,
// drawn by the same desktop, stands in for it.
void TDialogForm::centreOnScreen() {
  const QWidget* active = QApplication::activeWindow();
  QMargins frame;
  if (windowHandle() != nullptr) frame = windowHandle()->frameMargins();
  if (frame.isNull() && active != nullptr && active->windowHandle() != nullptr) {
    frame = active->windowHandle()->frameMargins();
  }
  const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  const QSize outer = size().grownBy(frame);
  move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
       area.y() + std::max(0, (area.height() - outer.height()) / 2));
  // Centred on the whole screen it may still reach under a panel, or be larger than the screen.
  const QRect fitted = fittedOuterRect(QRect(pos(), outer), screen->availableGeometry());
  if (fitted.size() != outer) resize(size() - (outer - fitted.size()));
  move(fitted.topLeft());
}

void TDialogForm::reject() {
  done(mrCancel);
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
  // No cancel button: Esc has no use here.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quorvane::ui
