// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application.h"

#include <QEvent>
#include <QLocale>
#include <QMessageBox>

#include "engine/errors.h"
#include "engine/number_text/number_format.h"
#include "ui/shell/application_icon.h"
#include "ui/shell/application_title.h"
#include "ui/shell/error_text.h"
#include "ui/shell/message_box_copy.h"
#include "ui/windows/active_window.h"

namespace quorvane::ui {

NumberFormat localeNumberFormat() {
  const QString point = QLocale::system().decimalPoint();
  const bool oneAscii = point.size() == 1 && point[0].unicode() < 0x80;
  const char separator = oneAscii ? static_cast<char>(point[0].unicode()) : '.';
  return {isUsableDecimalSeparator(separator) ? separator : '.'};
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), title_(applicationTitle(QCoreApplication::applicationFilePath())) {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(applicationIcon());
}

void Application::showError(const std::exception& error) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const ActiveWindowKeeper activeWindow;
  const QString message = QString::fromStdString(withFullStop(identifyError(error).message));
  QMessageBox box(QMessageBox::Critical, title_, wrappableText(message), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  enableCopy(box, message);
  box.exec();
}

bool Application::event(QEvent* event) {
  // The desktop's settings changed: the user may have picked another decimal symbol.
  if (event->type() == QEvent::LocaleChange) numberFormat_ = localeNumberFormat();
  return QApplication::event(event);
}

}  // namespace quorvane::ui
