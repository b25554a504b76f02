// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application.h"

#include <QClipboard>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>

#include "engine/errors.h"
#include "engine/number_text/number_format.h"
#include "resources/quorvane.xpm"
#include "ui/shell/error_text.h"
#include "ui/windows/active_window.h"

namespace quorvane::ui {

namespace {

constexpr qsizetype kMaxPathLength = 255;

// The copy puts the box's caption and `message` on the clipboard: the message as given, which
// differs from the text shown by the zero-width spaces of wrappableText.
void enableCopy(QMessageBox& box, const QString& message) {
  // A shortcut of the box's window goes before the key handling of whatever has the focus there.
  auto* copy = new QShortcut(QKeySequence::Copy, &box);
  QObject::connect(copy, &QShortcut::activated, &box, [&box, message] {
    QGuiApplication::clipboard()->setText(box.windowTitle() + u'\n' + message + u'\n');
  });
}

}  // namespace

NumberFormat localeNumberFormat() {
  const QString point = QLocale::system().decimalPoint();
  const bool oneAscii = point.size() == 1 && point[0].unicode() < 0x80;
  const char separator = oneAscii ? static_cast<char>(point[0].unicode()) : '.';
  return {isUsableDecimalSeparator(separator) ? separator : '.'};
}

QString applicationTitle(const QString& executablePath) {
  const QString path = executablePath.left(kMaxPathLength);
  const qsizetype lastSeparator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  QString name = path.mid(lastSeparator + 1);
  const qsizetype firstDot = name.indexOf(u'.');
  if (firstDot >= 0) name.truncate(firstDot);
  return name.left(1) + name.mid(1).toLower();
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), title_(applicationTitle(QCoreApplication::applicationFilePath())) {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QPixmap(quorvane_xpm)));
}

void Application::showError(const std::exception& error) {
  const Application* application = instance();
  const QString title = application != nullptr
                            ? application->title()
                            : applicationTitle(QCoreApplication::applicationFilePath());
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const ActiveWindowKeeper activeWindow;
  const QString message = QString::fromStdString(withFullStop(identifyError(error).message));
  QMessageBox box(QMessageBox::Critical, title, wrappableText(message), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  enableCopy(box, message);
  box.exec();
}

bool Application::event(QEvent* event) {
  // The desktop's settings changed: the user may have picked another decimal symbol.
  if (event->type() == QEvent::LocaleChange) numberFormat_ = localeNumberFormat();
  return QApplication::event(event);
}

void runHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Application::showError(error);
  }
}

}  // namespace quorvane::ui
