// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: the title rule, the texts of both error boxes, the start-up sequence's
// failure, the end of the loop, the windows' order of destruction and the locale notice.

#include <QEvent>
#include <QMessageBox>
#include <QtTest>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/errors.h"
#include "engine/number_text/number_format.h"
#include "tests/ui/test_support.h"
#include "ui/shell/application.h"
#include "ui/shell/error_text.h"
#include "ui/shell/startup.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::test::aboutBox;
using quorvane::ui::test::mainWindow;

namespace {

// Checks the shell functions directly and through the real message boxes they open. One
// Application object, made by the main() at the end of the file, serves all the tests and gives
// the error boxes their caption. Tests that expect a box run the failing code inside
// answerMessageBox, which closes the box from a timer and returns what it showed, so the checks
// come after the blocking call has returned. The start-up test gets its error from a window that
// throws while it is being constructed.
struct FailingWindow : QWidget {
  // The message has no final full stop, so the start-up test can see one being added.
  FailingWindow() { throw EConvertError("description broken"); }
};

}  // namespace

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs titleFromExecutablePath once for each row here. The title is the part after the
  // last separator, cut at its first dot, with every letter but the first lowered. In the last
  // row, 240 letters and the slash use 241 of the 255 characters, which leaves 14 for the name: A
  // to N.
  void titleFromExecutablePath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case name") << "C:\\PROGRAMS\\CALC.EXE"
                                     << "Calc";
    QTest::newRow("cut at the first dot") << "/opt/zCalc.Final.exe"
                                          << "zcalc";
    QTest::newRow("first letter kept") << "MyCalc.exe"
                                       << "Mycalc";
    QTest::newRow("no extension") << "/usr/bin/quorvane"
                                  << "quorvane";
    QTest::newRow("dot in a folder name") << "/home/a.b/QUORVANE"
                                          << "Quorvane";
    QTest::newRow("name is only a dot") << "/tmp/.hidden"
                                        << "";
    QTest::newRow("non-ASCII lowered")
        << QString::fromUtf8("/bin/ÄÖÜ.x") << QString::fromUtf8("Äöü");
    // Only the first 255 characters of the path count: the name loses its end.
    QTest::newRow("path beyond 255 characters")
        << QString(240, u'd') + "/ABCDEFGHIJKLMNOPQRSTUVWXYZ.exe"
        << "Abcdefghijklmn";
  }
  void titleFromExecutablePath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
  }

  void titleOfThisProgramCaptionsErrorBoxes() {
    // The expected title follows from the name of the test executable, so renaming that target
    // means changing this text.
    QCOMPARE(Application::instance()->title(), QStringLiteral("quorvane_shell_tests"));
    const auto box = test::answerMessageBox([] { Application::showError(EZeroDivide()); });
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("quorvane_shell_tests"));
    QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons.size(), 1);
    // The helper strips the "&" mnemonic marks, so the plain label is compared.
    QCOMPARE(box.buttons.front(), QStringLiteral("OK"));
  }

  void errorIdentity() {
    const ErrorIdentity convert =
        identifyError(EConvertError("'x' is not a valid floating point value"));
    QCOMPARE(QString::fromStdString(convert.className), QStringLiteral("EConvertError"));
    QCOMPARE(QString::fromStdString(convert.message),
             QStringLiteral("'x' is not a valid floating point value"));
    QCOMPARE(QString::fromStdString(identifyError(EInvalidOp()).className),
             QStringLiteral("EInvalidOp"));
    // Standard exceptions get a class name too: bad_alloc has one of its own, while a
    // runtime_error falls back to "Exception" and keeps its message.
    QCOMPARE(QString::fromStdString(identifyError(std::bad_alloc()).className),
             QStringLiteral("EOutOfMemory"));
    const ErrorIdentity other = identifyError(std::runtime_error("broken"));
    QCOMPARE(QString::fromStdString(other.className), QStringLiteral("Exception"));
    QCOMPARE(QString::fromStdString(other.message), QStringLiteral("broken"));
  }

  void startupErrorTextLayout() {
    // The address is padded with zeros to two hex digits per pointer byte: with 8-byte pointers,
    // 13 zeros and then A1F.
    const QString address = QString(2 * sizeof(void*) - 3, u'0') + "A1F";
    // A full stop is added to a message without one, not doubled where it is present, and not
    // added to an empty message.
    QCOMPARE(startupErrorText({"EConvertError", "bad text"}, "quorvane", 0xA1F),
             "Exception EConvertError in module quorvane at " + address + ".\nbad text.");
    QCOMPARE(startupErrorText({"EOutOfMemory", "Out of memory."}, "quorvane", 0xA1F),
             "Exception EOutOfMemory in module quorvane at " + address + ".\nOut of memory.");
    QCOMPARE(startupErrorText({"Exception", ""}, "quorvane", 0xA1F),
             "Exception Exception in module quorvane at " + address + ".\n");
  }

  void startupErrorShowsApplicationErrorAndGivesOne() {
    // Starts at a value that is not the expected code, so the comparison proves the sequence
    // returned one.
    int result = -1;
    const auto box = test::answerMessageBox([&result] {
      result = runStartupSequence([]() -> int {
        const FailingWindow window;
        return 0;
      });
    });
    QCOMPARE(result, kStartupFailureExitCode);
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("Application Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // Module name and address differ between runs and builds, so only their form is checked; 16
    // digits is the width of a 64-bit address.
    const QRegularExpression layout(
        "^Exception EConvertError in module \\S+ at [0-9A-F]{16}\\.\\ndescription broken\\.$");
    QVERIFY2(layout.match(box.text).hasMatch(), qPrintable(box.text));
  }

  void closingTheMainWindowEndsTheLoopWithZero() {
    QWidget mainWindow;
    QWidget other;
    other.show();
    // The timer fires only once the event loop runs. The test never shows mainWindow itself, so
    // its visibility is runMainWindow's doing, and the loop must end although the other window is
    // still open.
    QTimer::singleShot(0, &mainWindow, [&mainWindow, &other] {
      QVERIFY(mainWindow.isVisible());
      QVERIFY(other.isVisible());
      mainWindow.close();
    });
    QCOMPARE(runMainWindow(mainWindow), 0);
  }

  void theAboutBoxGoesBeforeTheMainWindow() {
    // Declared outside the block because the lambdas write to it while the window is being
    // destroyed.
    std::vector<QString> log;
    {
      MainWindow mainWindow;
      QObject::connect(&mainWindow.aboutBox(), &QObject::destroyed,
                       [&log] { log.push_back("about"); });
      QObject::connect(mainWindow.num1Re, &QObject::destroyed, [&log] { log.push_back("field"); });
    }
    QCOMPARE(log, (std::vector<QString>{"about", "field"}));
  }

  void localeNoticeReadsTheSeparatorAgain() {
    Application& application = *Application::instance();
    const char fromLocale = localeNumberFormat().decimalSeparator;
    // Sets a separator that is sure to differ from the locale's, ";" where that is "," and ","
    // otherwise; without this the final check would pass even if the notice were ignored.
    application.setNumberFormat({fromLocale == ',' ? ';' : ','});
    QEvent notice(QEvent::LocaleChange);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the result can be checked at once.
    QCoreApplication::sendEvent(&application, &notice);
    QCOMPARE(application.numberFormat().decimalSeparator, fromLocale);
  }
};

QUORVANE_UI_TEST_MAIN(ShellTest)
#include "shell_test.moc"
