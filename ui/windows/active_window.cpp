// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/active_window.h"

#include <QApplication>

namespace quorvane::ui {

// Records the active window and focus widget on construction and restores them on destruction, so
// it must be created before the modal window opens.
ActiveWindowKeeper::ActiveWindowKeeper()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

ActiveWindowKeeper::~ActiveWindowKeeper() {
  // QPointer reads null if the window was destroyed meanwhile.
  if (window_ == nullptr || !window_->isVisible()) return;
  window_->activateWindow();
  if (focus_ != nullptr && focus_->window() == window_)
    focus_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace quorvane::ui
