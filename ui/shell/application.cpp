// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application.h"

#include <QEvent>
#include <QLocale>
#include <QMessageBox>

#include "float_model/errors.h"
#include "forms/active_window.h"
#include "number_text/decimal_separator.h"
#include "shell/application_icon.h"
#include "shell/application_title.h"
#include "shell/error_text.h"
#include "shell/message_box_copy.h"

namespace quorvane::ui {

TApplication* Application = nullptr;

void applyLocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  const bool oneAscii = point.size() == 1 && point[0].unicode() < 0x80;
  const char separator = oneAscii ? static_cast<char>(point[0].unicode()) : '.';
  setDecimalSeparator(isUsableDecimalSeparator(separator) ? separator : '.');
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(QCoreApplication::applicationFilePath())) {
  Application = this;
  // Closing the main form ends the loop, whatever other window is still about.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ApplicationIcon());
}

TApplication::~TApplication() {
  DestroyForms();
  if (Application == this) Application = nullptr;
}

void TApplication::adoptForm(QWidget* form) {
  forms_.push_back(form);
  if (forms_.size() == 1) {
    form->installEventFilter(this);
  }
}

int TApplication::Run(ShowRequest request) {
  if (QWidget* mainForm = MainForm()) showMainForm(*mainForm, request);
  return QApplication::exec();
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    QWidget* form = forms_.back();
    forms_.pop_back();
    delete form;
  }
}

void TApplication::HandleException(const std::exception& error) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const ActiveWindowKeeper activeWindow;
  const QString message = QString::fromStdString(withFullStop(identifyError(error).message));
  QMessageBox box(QMessageBox::Critical, title_, wrappableText(message), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  enableCopy(box, message);
  box.exec();
}

bool TApplication::event(QEvent* event) {
  // The desktop's settings changed: the user may have picked another decimal symbol.
  if (event->type() == QEvent::LocaleChange) applyLocaleDecimalSeparator();
  return QApplication::event(event);
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MainForm() && event->type() == QEvent::Close) QCoreApplication::quit();
  return QApplication::eventFilter(watched, event);
}

}  // namespace quorvane::ui
