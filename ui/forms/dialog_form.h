// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of a dialog form with a fixed frame, shown modally.
//
// ShowModal disables input to every other window of the program, shows the form, puts the focus
// on its first tab stop and processes messages until the form has a modal result, then hides the
// form (it is not destroyed) and returns that result. The first showing centres the form on the
// screen of the window that was active (on the primary screen when none was); later showings put
// it where it was left. A button with a modal result closes the form with it
// (TButton::ModalResult); the close box, Alt+F4 and the window menu's Close give mrCancel; Esc
// does nothing. Showing a form that is already visible fails with EInvalidOperation.

#include <QDialog>

#include "float_model/errors.h"

namespace quorvane::ui {

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
  std::string_view className() const noexcept override { return "EInvalidOperation"; }
};

class TDialogForm : public QDialog {
  Q_OBJECT

 public:
  TDialogForm();

  int ShowModal();

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void centreOnScreen();

  bool shownBefore_ = false;
};

}  // namespace quorvane::ui
