// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the one QApplication of the program, with what the calculator needs
// beyond Qt's own.
//
// Made before the windows. It computes the application title from the executable's path, loads
// the application icon and holds the number format of the windows' texts: the start-up sequence
// sets it from the locale, and it is read from the locale again whenever Qt announces a change of
// the locale. Closing the main window, not the
// last window, ends the event loop (main_loop.h).
//
// showError is the error display of every error that escapes a button handler: a message box
// owned by the application, captioned with the title, with the stop icon, one "OK" button and the
// error's message with its full stop (error_text.h); Ctrl+C there copies the box's text
// (message_box_copy.h). It returns when the box is closed.

#include <QApplication>
#include <QString>
#include <exception>

#include "engine/number_text/number_format.h"

namespace quorvane::ui {

// The number format of the user's locale, as Qt reads it: its decimal symbol when that is one
// usable ASCII character, else ".". Needs no application object.
NumberFormat localeNumberFormat();

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  // The running application object; null when there is none or it is a plain QApplication.
  static Application* instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
  }

  const QString& title() const { return title_; }

  // The format of the number texts the windows read and print; the default until set.
  NumberFormat numberFormat() const { return numberFormat_; }
  void setNumberFormat(NumberFormat format) { numberFormat_ = format; }

  void showError(const std::exception& error);

 protected:
  bool event(QEvent* event) override;

 private:
  QString title_;
  NumberFormat numberFormat_;
};

}  // namespace quorvane::ui
