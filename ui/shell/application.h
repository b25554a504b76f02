// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the one QApplication of the program, with what the shell needs of it.
//
// Made before the program's own start-up sequence, after the decimal separator has been read. It
// computes the application title from the executable's path, loads the application icon and
// reads the decimal separator again whenever the toolkit announces a change of the locale.
// It owns the forms made through CreateForm and destroys them when it ends, the most recently
// made first. The first form made is the main form: Run shows it and closing it ends the loop.
//
// HandleException is the error display of every error that escapes a button handler: a message
// box owned by the application, captioned with the title, with the stop icon, one "OK" button
// and the error's message with its full stop (error_text.h); Ctrl+C there copies the box's text
// (message_box_copy.h). It returns when the box is closed.

#include <QApplication>
#include <QString>
#include <exception>
#include <new>
#include <vector>

#include "shell/show_request.h"

namespace quorvane::ui {

// Makes the decimal symbol of the user's locale, as Qt reads it, the number texts' separator when
// it is one usable ASCII character, else ".". Needs no application object.
void applyLocaleDecimalSeparator();

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  void Initialize() {}

  // Sets the global to the new form before the form's construction runs, as the forms' own code
  // may refer to it, and back to null when the construction fails.
  template <class Form>
  void CreateForm(Form*& global);

  // Shows the main form as the show request asks and runs the message loop until the main form
  // is closed; returns the exit code 0.
  int Run(ShowRequest request = startupShowRequest());

  void HandleException(const std::exception& error);

  // Destroys the forms, the most recently made first; run when the program ends.
  void DestroyForms();

  const QString& Title() const { return title_; }
  QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void adoptForm(QWidget* form);

  QString title_;
  std::vector<QWidget*> forms_;
};

extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& global) {
  void* storage = ::operator new(sizeof(Form));
  global = static_cast<Form*>(storage);
  try {
    new (storage) Form();
  } catch (...) {
    global = nullptr;
    ::operator delete(storage);
    throw;
  }
  adoptForm(global);
}

}  // namespace quorvane::ui
