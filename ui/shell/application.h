// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the one QApplication of the program, with what the calculator needs
// beyond Qt's own, and the error box of every error that escapes a button handler.
//
// Made before the windows. It computes the application title from the executable's path, gives
// every window without an icon of its own the application icon and holds the number format of
// the windows' texts: the start-up sequence sets it from the locale, and it is read from the
// locale again whenever Qt announces a change of the locale. Closing the main window, not the
// last window, ends the event loop (startup.h).
//
// The application title is made from the executable's path:
//   1. the first 255 characters of the path;
//   2. everything up to and including the last path separator dropped ("/", or "\" of a
//      Windows path);
//   3. the rest cut at its first ".";
//   4. every character but the first lower-cased.
// So CALC.EXE gives Calc, zCalc.Final.exe gives zcalc and MyCalc.exe gives Mycalc.
//
// The application icon, 2 - 3i over 7 + 8i in red on white, 32 x 32 pixels, is compiled in as
// pixel data, so showing it needs no image decoder at start-up.
//
// showError is the error display: a message box owned by the application, captioned with the
// title, with the stop icon, one "OK" button and the error's message with its full stop
// (error_text.h); it returns when the box is closed. Ctrl+C (the platform's Copy keys) there
// copies the box as plain text, its caption on the first line and the message on the next, so
// that a user can paste an error into a report; Qt does this by itself on some platforms only.

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>

#include "engine/number_text/number_format.h"

namespace quorvane::ui {

// The number format of the user's locale, as Qt reads it: its decimal symbol when that is one
// usable ASCII character, else ".". Needs no application object.
NumberFormat localeNumberFormat();

QString applicationTitle(const QString& executablePath);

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

  // Needs a running QApplication only: under a plain one, as in a tool built on these windows,
  // the caption is the title of the running executable all the same.
  static void showError(const std::exception& error);

 protected:
  bool event(QEvent* event) override;

 private:
  QString title_;
  NumberFormat numberFormat_;
};

// Binding a button's click to a window's handler. runHandler is the one place where an error
// that a handler lets escape is caught: Qt cannot carry an exception through its event loop, so
// it goes to showError, and the program carries on with the window as the failed handler left it.
void runHandler(const std::function<void()>& handler);

template <class Window>
void connectHandler(QAbstractButton* button, Window* window, void (Window::*handler)()) {
  QObject::connect(button, &QAbstractButton::clicked, window,
                   [window, handler] { runHandler([window, handler] { (window->*handler)(); }); });
}

}  // namespace quorvane::ui
