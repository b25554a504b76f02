// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the logo, the product's name and version, the copyright notice of its makers,
// the Quorvane developers, the licence, and "OK". The layout is the Designer description
// about_box.ui.
//
// exec() shows it modally, as QDialog does, with these differences: the first showing centres it
// on the screen of the active window (windows/screen_fit.h), later showings put it where it was
// left; the focus starts on its first tab stop; when it closes, the window that was active before
// is active again (windows/active_window.h). "OK" accepts; the close box, Alt+F4 and the window
// menu's Close reject; Esc does nothing, as there is nothing to cancel. Showing it while it is
// already visible fails with EInvalidOperation.

#include <QDialog>

#include "engine/errors.h"
#include "ui_about_box.h"

namespace quorvane::ui {

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
  std::string_view className() const noexcept override { return "EInvalidOperation"; }
};

class AboutBox : public QDialog, public ::Ui::AboutBox {
  Q_OBJECT

 public:
  AboutBox();

 public slots:
  int exec() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool shownBefore_ = false;
};

}  // namespace quorvane::ui
