// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's edit fields with texts that Qt's line edit alone would change: pasted texts
// of any length or with line breaks, and texts longer than their field; the error box's copy key
// and its size for a long text.

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QtTest>
#include <utility>

#include "tests/ui/test_support.h"
#include "ui/main_window.h"
#include "ui/windows/screen_fit.h"
#include "ui/windows/scrolling_window.h"

using namespace quorvane::ui;
using quorvane::ui::test::clickThroughWindow;
using quorvane::ui::test::mainWindow;
using quorvane::ui::test::setOperands;

namespace {

// Ctrl+V into the field, with the cursor where it is.
void pasteInto(QLineEdit& field, const QString& clipboard) {
  QGuiApplication::clipboard()->setText(clipboard);
  field.setFocus();
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class EditFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(test::startMainWindow()); }
  void cleanup() { test::endMainWindow(); }

  void pastedTextKeepsItsFirstLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("line end") << "" << 0 << "1.5\n"
                              << "1.5";
    QTest::newRow("Windows line end and a second line") << "" << 0 << "1.5\r\n2.5"
                                                        << "1.5";
    QTest::newRow("between two digits, the rest stays") << "12" << 1 << "3\n4"
                                                        << "132";
    QTest::newRow("empty first line") << "7" << 1 << "\n5"
                                      << "7";
    QTest::newRow("paragraph separator") << "" << 0 << QString("2\u20293") << "2";
  }
  void pastedTextKeepsItsFirstLine() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QLineEdit& field = *mainWindow()->num1Re;
    field.setText(before);
    field.setCursorPosition(cursor);
    pasteInto(field, pasted);
    QCOMPARE(field.text(), after);
  }

  // Qt's line edit keeps 32,767 characters unless told otherwise.
  void megabytePasteReachesTheReaderWhole() {
    const QString spaced = QString(999'997, u' ') + "1.5";
    setOperands("", "0", "0", "0");
    for (QLineEdit* field : {mainWindow()->num1Re, mainWindow()->num2Im}) {
      field->clear();
      pasteInto(*field, field == mainWindow()->num1Re ? spaced : QString(999'999, u' ') + "2");
      QCOMPARE(field->text().size(), 1'000'000);
    }
    clickThroughWindow(mainWindow()->plusButton);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("1.5"));
    QCOMPARE(mainWindow()->resultIm->text(), QStringLiteral("2"));
  }

  // Beyond a million characters a paste is refused whole, with a message; the field keeps its
  // text. Qt's own limit would cut the text silently.
  void pasteBeyondTheLimitIsRefused() {
    QLineEdit& field = *mainWindow()->num1Re;
    field.setText("12");
    field.setCursorPosition(1);
    const test::MessageBoxSeen box =
        test::answerMessageBox([&field] { pasteInto(field, QString(999'999, u'7')); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, QStringLiteral("A text of 999999 characters cannot be put in a field; a "
                                      "field holds at most 1000000."));
    QCOMPARE(field.text(), QStringLiteral("12"));
    // In place of a selection it fits.
    field.selectAll();
    pasteInto(field, QString(999'999, u'7') + "8");
    QCOMPARE(field.text().size(), 1'000'000);
    QVERIFY(field.text().endsWith(u'8'));
  }

  // The context menu's Paste, chosen with its key, is checked as the keys' is.
  void contextMenuPasteIsChecked() {
    QLineEdit& field = *mainWindow()->num1Re;
    field.setText("12");
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'7'));
    QTimer choosePaste;
    QObject::connect(&choosePaste, &QTimer::timeout, [&choosePaste] {
      if (QWidget* menu = QApplication::activePopupWidget()) {
        choosePaste.stop();
        QTest::keyClick(menu, Qt::Key_P);
      }
    });
    choosePaste.start(5);
    const test::MessageBoxSeen box = test::answerMessageBox([&field] {
      QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              field.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&field, &event);
    });
    QVERIFY(box.seen);
    QVERIFY(box.text.startsWith("A text of 1000000 characters cannot be put in a field"));
    QCOMPARE(field.text(), QStringLiteral("12"));
  }

  void dropBeyondTheLimitIsRefused() {
    QLineEdit& field = *mainWindow()->num1Re;
    field.setText("12");
    QMimeData data;
    data.setText(QString(1'000'000, u'7'));
    const test::MessageBoxSeen box = test::answerMessageBox([&field, &data] {
      QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&field, &enter);
      QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&field, &drop);
    });
    QVERIFY(box.seen);
    QCOMPARE(field.text(), QStringLiteral("12"));
  }

  // Qt's line edit keeps an undo step, and its memory, for every character that an edit inserts
  // or removes: a large edit replaces the text whole and leaves none.
  void largeEditsLeaveNoUndoSteps() {
    QLineEdit& field = *mainWindow()->num1Re;
    field.clear();
    pasteInto(field, QString(200'000, u'7'));
    QCOMPARE(field.text().size(), 200'000);
    QVERIFY(!field.isUndoAvailable());
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Backspace, Qt::NoModifier}, std::pair{Qt::Key_X, Qt::ControlModifier},
          std::pair{Qt::Key_5, Qt::NoModifier}}) {
      field.setText(QString(200'000, u'7'));
      field.selectAll();
      QTest::keyClick(&field, key, modifiers);
      QVERIFY(field.text().size() <= 1);
      QVERIFY(!field.isUndoAvailable());
    }
    QCOMPARE(field.text(), QStringLiteral("5"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(200'000, u'7'));
    // Small edits are the field's own, with their undo steps.
    QTest::keyClick(&field, Qt::Key_6);
    QVERIFY(field.isUndoAvailable());
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("5"));
  }

  // The box shows the quoted text shortened, wrapped to fit, and copies it without the wrapping.
  void errorBoxOfAMegabyteTextFitsTheScreen() {
    setOperands(QString(1'000'000, u'9') + "x", "0", "0", "0");
    QString text;
    QSize boxSize;
    QRect screen;
    const bool seen = test::runWithModal([] { clickThroughWindow(mainWindow()->plusButton); },
                                         [&](QWidget& box) {
                                           if (auto* message = qobject_cast<QMessageBox*>(&box)) {
                                             text = message->text();
                                           }
                                           boxSize = box.frameGeometry().size();
                                           screen = box.screen()->availableGeometry();
                                           QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
                                           QTest::keyClick(&box, Qt::Key_Return);
                                         });
    QVERIFY(seen);
    const QString message =
        "'" + QString(1000, u'9') + "...' (1000001 bytes) is not a valid floating point value.";
    QCOMPARE(QString(text).remove(QChar(0x200B)), message);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Application::instance()->title() + "\n" + message + "\n");
    QVERIFY(boxSize.width() <= screen.width());
    QVERIFY(boxSize.height() <= screen.height());
  }

  void errorBoxCopiesCaptionAndMessage() {
    setOperands("1", "2", "3", "1,5");
    QGuiApplication::clipboard()->clear();
    bool copied = false;
    test::runWithModal([] { clickThroughWindow(mainWindow()->divideButton); },
                       [&copied](QWidget& box) {
                         QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
                         copied = QGuiApplication::clipboard()->text() ==
                                  Application::instance()->title() +
                                      "\n'1,5' is not a valid floating point value.\n";
                         QTest::keyClick(&box, Qt::Key_Return);
                       });
    QVERIFY(copied);
  }

  // People read from the left, and the modulus comes first.
  void handlerWrittenFieldShowsItsBeginning() {
    setOperands("2", "1", "1", "3");
    clickThroughWindow(mainWindow()->trigonometricButton);
    QVERIFY(mainWindow()->trigonometricResult->text().size() > 40);
    QCOMPARE(mainWindow()->trigonometricResult->cursorPosition(), 0);
    setOperands("-1.23456789012345E-300", "1", "3", "0");
    clickThroughWindow(mainWindow()->multiplyButton);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("-3.70370367037035E-300"));
    QCOMPARE(mainWindow()->resultRe->cursorPosition(), 0);
    QCOMPARE(mainWindow()->resultIm->cursorPosition(), 0);
  }

  void outerRectFitsTheAvailableArea_data() {
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("fitted");
    const QRect area(0, 30, 800, 570);  // a panel of 30 pixels at the top
    QTest::newRow("fits: stays") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
    QTest::newRow("beyond the bottom right")
        << QRect(700, 500, 300, 200) << QRect(500, 400, 300, 200);
    QTest::newRow("under the panel, left of the screen")
        << QRect(-50, 10, 300, 200) << QRect(0, 30, 300, 200);
    QTest::newRow("taller than the area") << QRect(100, 100, 300, 900) << QRect(100, 30, 300, 570);
    QTest::newRow("larger than the area: top-left first")
        << QRect(200, 200, 1000, 700) << QRect(0, 30, 800, 570);
    QTest::newRow("exactly the area") << area << area;
  }
  void outerRectFitsTheAvailableArea() {
    QFETCH(QRect, outer);
    QFETCH(QRect, fitted);
    QCOMPARE(fittedOuterRect(outer, QRect(0, 30, 800, 570)), fitted);
  }

  // Also run on a screen scaled by 2, where the stored place runs off the screen.
  void windowsFitTheScreen() {
    const QRect area = mainWindow()->screen()->availableGeometry();
    QVERIFY2(area.contains(mainWindow()->frameGeometry()),
             qPrintable(QStringLiteral("main window %1,%2 %3x%4 on %5x%6")
                            .arg(mainWindow()->frameGeometry().x())
                            .arg(mainWindow()->frameGeometry().y())
                            .arg(mainWindow()->frameGeometry().width())
                            .arg(mainWindow()->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
    QRect about;
    QVERIFY(test::runWithModal([] { clickThroughWindow(mainWindow()->aboutButton); },
                               [&about](QWidget& box) {
                                 about = box.frameGeometry();
                                 box.close();
                               }));
    // The About box has a fixed size; where it is wider or taller than the screen, its top-left
    // corner is what must show.
    QCOMPARE(about.topLeft(), fittedOuterRect(about, area).topLeft());
  }

  // Should a window's construction fail before its description is adopted, the client area must
  // go with the window rather than leak.
  void clientAreaBelongsToTheWindowFromTheStart() {
    ScrollingWindow window;
    QCOMPARE(window.clientArea()->parent(), &window);
  }
};

QUORVANE_UI_TEST_MAIN(EditFieldsTest)
#include "edit_fields_test.moc"
