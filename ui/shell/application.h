// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the one QApplication of the program, with what the calculator needs
// beyond Qt's own.
//
// Made before the windows, after the decimal separator has been read. It computes the
// application title from the executable's path, loads the application icon and reads the decimal
// separator again whenever Qt announces a change of the locale. Closing the main window, not the
// last window, ends the event loop (main_loop.h).
//
// showError is the error display of every error that escapes a button handler: a message box
// owned by the application, captioned with the title, with the stop icon, one "OK" button and the
// error's message with its full stop (error_text.h); Ctrl+C there copies the box's text
// (message_box_copy.h). It returns when the box is closed.

#include <QApplication>
#include <QString>
#include <exception>

namespace quorvane::ui {

// Makes the decimal symbol of the user's locale, as Qt reads it, the number texts' separator when
// it is one usable ASCII character, else ".". Needs no application object.
void applyLocaleDecimalSeparator();

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  // The running application object; null when there is none or it is a plain QApplication.
  static Application* instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
  }

  const QString& title() const { return title_; }

  void showError(const std::exception& error);

 protected:
  bool event(QEvent* event) override;

 private:
  QString title_;
};

}  // namespace quorvane::ui
