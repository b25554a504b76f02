// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the widget tests: a main() that makes the application object first, and a way to
// act on a modal window (error box or About box) while the code that opened it waits for it.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/main_window.h"
#include "ui/shell/application.h"

// The test object runs under the program's own application object, as the windows do.
#define QUORVANE_UI_TEST_MAIN(TestClass)               \
  int main(int argc, char** argv) {                    \
    quorvane::ui::Application application(argc, argv); \
    TestClass test;                                    \
    return QTest::qExec(&test, argc, argv);            \
  }

namespace quorvane::ui::test {

// The main window of the test function being run, with its About box.
inline std::unique_ptr<MainWindow> currentMainWindow;

inline MainWindow* mainWindow() {
  return currentMainWindow.get();
}

inline AboutBox* aboutBox() {
  return &currentMainWindow->aboutBox();
}

// Makes the main window as the start-up sequence does, shows it and waits until it is active.
// endMainWindow() undoes it.
inline bool startMainWindow() {
  currentMainWindow = std::make_unique<MainWindow>();
  currentMainWindow->show();
  return QTest::qWaitForWindowActive(currentMainWindow.get());
}

inline void endMainWindow() {
  currentMainWindow.reset();
}

// The four operand fields' texts.
inline void setOperands(const QString& num1Re, const QString& num1Im, const QString& num2Re,
                        const QString& num2Im) {
  mainWindow()->num1Re->setText(num1Re);
  mainWindow()->num1Im->setText(num1Im);
  mainWindow()->num2Re->setText(num2Re);
  mainWindow()->num2Im->setText(num2Im);
}

// A click as the desktop delivers it: through the window, so modality applies.
inline void clickThroughWindow(QWidget* control) {
  QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(mainWindow(), control->rect().center()));
}

// Runs `opener`, which opens a modal window and waits for it; once the window is active,
// `whileOpen` gets it and is expected to close it. A window still open afterwards is closed, so
// a failed check never leaves the test waiting. Returns whether a modal window was seen.
inline bool runWithModal(const std::function<void()>& opener,
                         const std::function<void(QWidget&)>& whileOpen) {
  bool seen = false;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || !modal->isActiveWindow()) {
      if (clock.elapsed() > 5000) poll.stop();
      return;
    }
    poll.stop();
    seen = true;
    whileOpen(*modal);
    if (modal->isVisible()) modal->close();
  });
  poll.start();
  opener();
  poll.stop();
  return seen;
}

// What an error box showed.
struct MessageBoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool seen = false;
};

// Runs `opener`; the one message box it opens is read and closed with its button.
inline MessageBoxSeen answerMessageBox(const std::function<void()>& opener) {
  MessageBoxSeen result;
  runWithModal(opener, [&result](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (box == nullptr) return;
    result.seen = true;
    result.title = box->windowTitle();
    result.text = box->text();
    result.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
      result.buttons << button->text().remove(u'&');
    }
    if (!box->buttons().isEmpty()) QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
  });
  return result;
}

}  // namespace quorvane::ui::test
