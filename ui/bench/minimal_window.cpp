// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of the start-up benchmark: the least a Qt Widgets program does to show a window
// of the main window's size, built with the same compiler, flags and Qt as the calculator. With
// WITH_TEXT the window also shows 20 widgets with text, labels, line edits and buttons as the
// calculator's window does, so that it pays for the desktop's font configuration, a font and the
// widgets' styles just as every window with captions on its controls has to.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#ifdef WITH_TEXT
namespace {

// Seven labels, seven line edits and six buttons, in rows down the window.
void addWidgetsWithText(QWidget& window) {
  for (int row = 0; row < 7; ++row) {
    auto* label = new QLabel(QStringLiteral("Label %1").arg(row + 1), &window);
    label->move(16, 16 + 40 * row);
    auto* edit = new QLineEdit(QStringLiteral("%1").arg(row * 1.25), &window);
    edit->setGeometry(104, 12 + 40 * row, 65, 21);
  }
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window);
    button->setGeometry(184, 12 + 40 * i, 75, 25);
  }
}

}  // namespace
#endif

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(521, 418);
#ifdef WITH_TEXT
  addWidgetsWithText(window);
#endif
  window.show();
  return QApplication::exec();
}
