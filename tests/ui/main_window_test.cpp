// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven with real mouse and key events: its start-up state, the seven handlers
// with their success and failure paths, the picture after "Draw", the keyboard rules and the
// scrolling.

#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <array>

#include "Unit1.h"
#include "Unit3.h"
#include "forms/form_look.h"
#include "forms/screen_fit.h"
#include "plot/bitmap.h"
#include "plot/canvas.h"
#include "plot/plot_op.h"
#include "test_support.h"

using namespace quorvane;
using namespace quorvane::ui;

namespace {

using test::clickThroughWindow;
using test::setOperands;

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), key, modifiers);
}

// The picture a "Draw" click should leave, made by the engine alone.
Bitmap expectedPicture(int width, int height, std::array<double, 4> values, bool withSegment) {
  Bitmap bitmap(width, height);
  Canvas canvas(bitmap);
  for (const PlotOp& op : plotAxes(width, height)) canvas.apply(op);
  if (withSegment) plotSegment(width, height, values[0], values[1], values[2], values[3], canvas);
  return bitmap;
}

const Bitmap* drawnPicture() {
  const auto* bitmap = dynamic_cast<const TBitmap*>(Form1->Image1->Picture());
  return bitmap == nullptr ? nullptr : &bitmap->bitmap();
}

// What the screen shows of the picture area: the image with the bevel's frame over it.
QImage screenOfPictureArea() {
  const QImage window = Form1->screen()->grabWindow(Form1->winId()).toImage();
  return window.copy(QRect(Form1->Image1->mapTo(Form1, QPoint(0, 0)), Form1->Image1->size()));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(test::startForms()); }
  void cleanup() { Application->DestroyForms(); }

  void startsWithTheStoredLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QRect(24, 16, 59, 13) << "First Number";
    QTest::newRow("Label2") << "Label2" << QRect(72, 40, 18, 13) << "+ i *";
    QTest::newRow("Label3") << "Label3" << QRect(72, 104, 18, 13) << "+ i *";
    QTest::newRow("Label4") << "Label4" << QRect(24, 80, 77, 13) << "Second Number";
    QTest::newRow("Label5") << "Label5" << QRect(24, 208, 33, 13) << "Result:";
    QTest::newRow("Label6") << "Label6" << QRect(72, 232, 18, 13) << "+ i *";
    QTest::newRow("Image1") << "Image1" << QRect(184, 104, 321, 273) << "";
    QTest::newRow("Bevel1") << "Bevel1" << QRect(184, 104, 321, 273) << "";
    QTest::newRow("Num1Re") << "Num1Re" << QRect(16, 40, 49, 21) << "0";
    QTest::newRow("Num1Im") << "Num1Im" << QRect(104, 40, 65, 21) << "0";
    QTest::newRow("Num2Re") << "Num2Re" << QRect(16, 104, 49, 21) << "0";
    QTest::newRow("Num2Im") << "Num2Im" << QRect(104, 104, 65, 21) << "0";
    QTest::newRow("ResultRe") << "ResultRe" << QRect(16, 232, 49, 21) << "0";
    QTest::newRow("ResultIm") << "ResultIm" << QRect(104, 232, 65, 21) << "0";
    QTest::newRow("ButtonPlus") << "ButtonPlus" << QRect(16, 160, 33, 25) << "+";
    QTest::newRow("ButtonMinus") << "ButtonMinus" << QRect(56, 160, 33, 25) << "-";
    QTest::newRow("ButtonMul") << "ButtonMul" << QRect(96, 160, 33, 25) << "*";
    QTest::newRow("ButtonDiv") << "ButtonDiv" << QRect(136, 160, 33, 25) << "/";
    QTest::newRow("Button1") << "Button1" << QRect(184, 40, 75, 25) << "Trigonometric";
    QTest::newRow("TrigResult1") << "TrigResult1" << QRect(272, 40, 121, 21) << "0(cos0+isin0)";
    QTest::newRow("DrawButton") << "DrawButton" << QRect(184, 72, 75, 25) << "Draw";
    QTest::newRow("Button2") << "Button2" << QRect(48, 312, 75, 25) << "About";
  }
  void startsWithTheStoredLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto* control = Form1->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(QRect(control->mapTo(Form1, QPoint(0, 0)), control->size()), geometry);
    QCOMPARE(control->property("text").toString(), text);
    // Every caption fits its control in the form font.
    const int room =
        qobject_cast<QPushButton*>(control) != nullptr ? geometry.width() - 8 : geometry.width();
    if (!qobject_cast<QLineEdit*>(control)) {
      QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= room, qPrintable(name));
    }
    QCOMPARE(control->font().pixelSize(), 11);
  }

  void startsWithCaptionSizePositionFocusAndNoPicture() {
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Quorvane"));
    // The stored place, where the screen has room for it; else moved just enough to fit.
    QCOMPARE(Form1->frameGeometry(),
             fittedOuterRect(QRect(416, 225, 521, 418), Form1->screen()->availableGeometry()));
    QCOMPARE(Form1->ClientArea()->palette().color(QPalette::Window),
             SystemColour::InactiveCaptionText());
    QCOMPARE(QApplication::focusWidget(), Form1->Num1Re);
    QCOMPARE(Form1->Num1Re->selectedText(), QStringLiteral("0"));
    QCOMPARE(Form1->Image1->Picture(), nullptr);
    QVERIFY(!AboutBox->isVisible());
    // Before the first "Draw" the area shows the window's background inside the bevel.
    const QImage area = screenOfPictureArea();
    QCOMPARE(area.pixelColor(area.width() / 2, area.height() / 2),
             SystemColour::InactiveCaptionText());
  }

  void arithmeticButtons_data() {
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    const QStringList ones{"1", "2", "3", "4"};
    QTest::newRow("+") << ones << "ButtonPlus"
                       << "4"
                       << "6";
    QTest::newRow("-") << ones << "ButtonMinus"
                       << "-2"
                       << "-2";
    QTest::newRow("*") << ones << "ButtonMul"
                       << "-5"
                       << "10";
    QTest::newRow("/") << ones << "ButtonDiv"
                       << "0.44"
                       << "0.08";
    QTest::newRow("* keeps the products extended")
        << QStringList{"1.00000000093132257", "1", "0.999999999068677425", "1"} << "ButtonMul"
        << "-8.67361737988404E-19"
        << "2";
  }
  void arithmeticButtons() {
    QFETCH(QStringList, operands);
    QFETCH(QString, button);
    QFETCH(QString, re);
    QFETCH(QString, im);
    setOperands(operands[0], operands[1], operands[2], operands[3]);
    Form1->TrigResult1->setText("left alone");
    clickThroughWindow(Form1->findChild<QWidget*>(button));
    QCOMPARE(Form1->ResultRe->text(), re);
    QCOMPARE(Form1->ResultIm->text(), im);
    QCOMPARE(Form1->TrigResult1->text(), QStringLiteral("left alone"));
    QCOMPARE(Form1->Num1Re->text(), operands[0]);
  }

  void arithmeticErrorsKeepTheResultFields_data() {
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("first bad field named") << QStringList{"1", "abc", "x", "4"} << "ButtonPlus"
                                           << "'abc' is not a valid floating point value.";
    QTest::newRow("last field") << QStringList{"1", "2", "3", " 4 4"} << "ButtonMinus"
                                << "' 4 4' is not a valid floating point value.";
    QTest::newRow("0 / 0") << QStringList{"0", "0", "0", "0"} << "ButtonDiv"
                           << "Invalid floating point operation.";
    QTest::newRow("denominator underflows") << QStringList{"1", "0", "1E-200", "0"} << "ButtonDiv"
                                            << "Floating point division by zero.";
    QTest::newRow("sum overflows when stored")
        << QStringList{"1E308", "0", "1E308", "0"} << "ButtonPlus"
        << "Floating point overflow.";
  }
  void arithmeticErrorsKeepTheResultFields() {
    QFETCH(QStringList, operands);
    QFETCH(QString, button);
    QFETCH(QString, message);
    setOperands(operands[0], operands[1], operands[2], operands[3]);
    Form1->ResultRe->setText("keep re");
    Form1->ResultIm->setText("keep im");
    auto* clicked = Form1->findChild<QWidget*>(button);
    const auto box = test::answerMessageBox([clicked] { clickThroughWindow(clicked); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, Application->Title());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("keep re"));
    QCOMPARE(Form1->ResultIm->text(), QStringLiteral("keep im"));
    // The program carries on: the window is active again with the focus on the button.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), clicked);
    setOperands("1", "2", "3", "4");
    clickThroughWindow(Form1->ButtonPlus);
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("4"));
  }

  void trigonometricButton_data() {
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    QTest::addColumn<QString>("shown");
    QTest::newRow("3 + 4i") << "3"
                            << "4"
                            << "5(cos(0.927295218001612) + i*sin(0.927295218001612))";
    QTest::newRow("-1 + i shows its own angle")
        << "-1"
        << "1"
        << "1.4142135623731(cos(2.35619449019234) + i*sin(2.35619449019234))";
    QTest::newRow("zero real part") << "0"
                                    << "5"
                                    << "5(cos(1.5707963267949) + i*sin(1.5707963267949))";
    QTest::newRow("the origin replaces the start-up text") << "-0"
                                                           << "0"
                                                           << "0(cos(0) + i*sin(0))";
  }
  void trigonometricButton() {
    QFETCH(QString, re);
    QFETCH(QString, im);
    QFETCH(QString, shown);
    setOperands(re, im, "bad", "bad");
    Form1->ResultRe->setText("typed");
    clickThroughWindow(Form1->Button1);
    QCOMPARE(Form1->TrigResult1->text(), shown);
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("typed"));
  }

  void trigonometricErrorsKeepTheField() {
    setOperands("3", "4", "0", "0");
    clickThroughWindow(Form1->Button1);
    const QString before = Form1->TrigResult1->text();
    setOperands("abc", "1", "0", "0");
    auto box = test::answerMessageBox([] { clickThroughWindow(Form1->Button1); });
    QCOMPARE(box.text, QStringLiteral("'abc' is not a valid floating point value."));
    setOperands("1.5E308", "1.5E308", "0", "0");
    box = test::answerMessageBox([] { clickThroughWindow(Form1->Button1); });
    QCOMPARE(box.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(Form1->TrigResult1->text(), before);
  }

  // The screen shows the engine's bitmap pixel for pixel, under the bevel's one-pixel frame.
  void drawShowsTheEnginePictureInsideTheBevel() {
    setOperands("1", "2", "3", "-1");
    Form1->ResultRe->setText("typed");
    clickThroughWindow(Form1->DrawButton);
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("typed"));
    const Bitmap expected = expectedPicture(321, 273, {1, 2, 3, -1}, true);
    QVERIFY(drawnPicture() != nullptr);
    QVERIFY(*drawnPicture() == expected);
    QTRY_COMPARE(screenOfPictureArea().pixelColor(160, 136), QColor(Qt::black));
    const QImage area = screenOfPictureArea();
    const QColor shadow = SystemColour::BtnShadow();
    const QColor highlight = SystemColour::BtnHighlight();
    int mismatches = 0;
    for (int y = 0; y < 273; ++y) {
      for (int x = 0; x < 321; ++x) {
        QColor want = expected.pixel(x, y) == kBlack ? QColor(Qt::black) : QColor(Qt::white);
        if (x == 0 || (y == 0 && x < 320))
          want = shadow;
        else if (x == 320 || y == 272)
          want = highlight;
        if (area.pixel(x, y) != want.rgb() && ++mismatches < 5) {
          qWarning("pixel (%d, %d) is %s, not %s", x, y, qPrintable(area.pixelColor(x, y).name()),
                   qPrintable(want.name()));
        }
      }
    }
    QCOMPARE(mismatches, 0);
    // The segment of the worked example starts at (191, 74) and runs towards (253, 167).
    QCOMPARE(area.pixelColor(191, 74), QColor(Qt::black));
    QCOMPARE(area.pixelColor(222, 121), QColor(Qt::black));
  }

  void drawErrorLeavesFreshAxesWithoutSegment_data() {
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad second real part")
        << QStringList{"1", "2", "x1", "0"} << "'x1' is not a valid floating point value.";
    QTest::newRow("offset beyond 64 bits")
        << QStringList{"0", "0", "1E18", "0"} << "Invalid floating point operation.";
    QTest::newRow("offset beyond 32 bits")
        << QStringList{"0", "0", "1E8", "0"} << "Invalid floating point operation.";
  }
  void drawErrorLeavesFreshAxesWithoutSegment() {
    QFETCH(QStringList, operands);
    QFETCH(QString, message);
    setOperands("-2", "-2", "2", "2");
    clickThroughWindow(Form1->DrawButton);
    QVERIFY(*drawnPicture() == expectedPicture(321, 273, {-2, -2, 2, 2}, true));
    setOperands(operands[0], operands[1], operands[2], operands[3]);
    const auto box = test::answerMessageBox([] { clickThroughWindow(Form1->DrawButton); });
    QCOMPARE(box.text, message);
    QVERIFY(*drawnPicture() == expectedPicture(321, 273, {}, false));
  }

  void tabOrderWrapsBothWays() {
    const std::array<QWidget*, 14> order{
        Form1->Num1Re,   Form1->Num1Im,      Form1->Num2Re,      Form1->Num2Im,    Form1->ResultRe,
        Form1->ResultIm, Form1->ButtonPlus,  Form1->ButtonMinus, Form1->ButtonMul, Form1->ButtonDiv,
        Form1->Button1,  Form1->TrigResult1, Form1->DrawButton,  Form1->Button2};
    for (std::size_t i = 1; i <= order.size(); ++i) {
      pressKey(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
    }
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Form1->Button2);
    // Entering an edit field from the keyboard selects its text.
    Form1->Num2Re->setText("12.5");
    Form1->Num1Im->setFocus(Qt::MouseFocusReason);
    pressKey(Qt::Key_Tab);
    QCOMPARE(Form1->Num2Re->selectedText(), QStringLiteral("12.5"));
  }

  void arrowKeysMoveBetweenButtonsButNotOutOfEditFields() {
    Form1->ButtonMul->setFocus(Qt::MouseFocusReason);
    pressKey(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), Form1->ButtonDiv);
    pressKey(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), Form1->ButtonMul);
    Form1->ButtonPlus->setFocus(Qt::MouseFocusReason);
    pressKey(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), Form1->ResultIm);
    pressKey(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), Form1->ResultIm);
  }

  void enterClicksTheFocusedButtonOnly() {
    setOperands("1", "2", "3", "4");
    clickThroughWindow(Form1->ButtonPlus);
    QCOMPARE(QApplication::focusWidget(), Form1->ButtonPlus);
    Form1->Num1Re->setText("10");
    pressKey(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("4"));
    pressKey(Qt::Key_Return);
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("13"));
    Form1->Num1Re->setText("20");
    pressKey(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("23"));
    // In an edit field Enter runs nothing: the window has no default button.
    Form1->Num1Re->setFocus(Qt::TabFocusReason);
    Form1->Num1Re->setText("30");
    pressKey(Qt::Key_Return);
    QCOMPARE(Form1->ResultRe->text(), QStringLiteral("23"));
  }

  void smallWindowScrollsAndNoControlMoves() {
    const QPoint num1Re = Form1->Num1Re->pos();
    const QPoint button2 = Form1->Button2->pos();
    Form1->resize(200, 150);
    QTRY_VERIFY(Form1->horizontalScrollBar()->isVisible());
    QVERIFY(Form1->verticalScrollBar()->isVisible());
    QCOMPARE(Form1->Num1Re->pos(), num1Re);
    QCOMPARE(Form1->ClientArea()->pos(), QPoint(0, 0));
    Form1->showMaximized();
    QTRY_VERIFY(Form1->isMaximized());
    QTRY_VERIFY(!Form1->horizontalScrollBar()->isVisible());
    QCOMPARE(Form1->Button2->pos(), button2);
    QCOMPARE(Form1->Image1->geometry(), QRect(184, 104, 321, 273));
  }
};

QUORVANE_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
