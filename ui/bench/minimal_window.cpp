// The yardsticks of the start-up benchmark: the least a Qt Widgets program does to show a window
// of the main window's size, built with the same compiler, flags and Qt as the calculator. With
// WITH_TEXT the window also shows one line of text, so it pays for loading the desktop's font
// configuration and a font, which every window with a caption on a control has to.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(521, 418);
#ifdef WITH_TEXT
  QLabel text(QStringLiteral("First Number"), &window);
  text.move(24, 16);
#endif
  window.show();
  return QApplication::exec();
}
