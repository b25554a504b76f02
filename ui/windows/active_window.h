// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While a modal window is open the window that was active before loses its activation. When the
// modal window closes, that window becomes active again, with the focus on the control that had
// it, as the desktop does when a modal window goes away; not every Qt platform does it by itself.

#include <QPointer>
#include <QWidget>

namespace quorvane::ui {

class ActiveWindowKeeper {
 public:
  ActiveWindowKeeper();
  ~ActiveWindowKeeper();
  ActiveWindowKeeper(const ActiveWindowKeeper&) = delete;
  ActiveWindowKeeper& operator=(const ActiveWindowKeeper&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

}  // namespace quorvane::ui
