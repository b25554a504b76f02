// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven with real mouse and key events: its start-up state, the seven handlers
// with their success and failure paths, the picture after "Draw", the keyboard rules and the
// scrolling.

#include "ui/main_window.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <array>

#include "engine/plot/canvas.h"
#include "engine/plot/plot_op.h"
#include "tests/ui/test_support.h"
#include "ui/about_box.h"
#include "ui/windows/screen_fit.h"
#include "ui/windows/window_look.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::test::aboutBox;
using quorvane::ui::test::mainWindow;

namespace {

using test::clickThroughWindow;
using test::setOperands;

// Sends the key to the window that holds the focus, so the window's own handling of Tab, arrows
// and Enter takes part. Some widget must have the focus, as the pointer is dereferenced unchecked.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), key, modifiers);
}

// The picture a "Draw" click should leave, made by the engine alone.
Bitmap expectedPicture(int width, int height, std::array<double, 4> values, bool withSegment) {
  // The order matters for what lies on top: axes first, then the segment, on a fresh bitmap.
  // Without a segment the values are not read, so callers may pass an empty array.
  Bitmap bitmap(width, height);
  Canvas canvas(bitmap);
  for (const PlotOp& op : plotAxes(width, height)) canvas.apply(op);
  if (withSegment) plotSegment(width, height, values[0], values[1], values[2], values[3], canvas);
  return bitmap;
}

// Returns null when the area has no picture or one of another kind. The bitmap belongs to the
// picture in the area, so the tests ask again after each click instead of keeping the pointer.
const Bitmap* drawnPicture() {
  const auto* bitmap = dynamic_cast<const BitmapPicture*>(mainWindow()->plotArea->picture());
  return bitmap == nullptr ? nullptr : &bitmap->bitmap();
}

// What the screen shows of the picture area: the image with the bevel's frame over it.
QImage screenOfPictureArea() {
  // Grabbing from the screen, unlike rendering the widget, captures what was really painted, so a
  // paint that is still pending is missing from the image.
  const QImage window = mainWindow()->screen()->grabWindow(mainWindow()->winId()).toImage();
  return window.copy(QRect(mainWindow()->plotArea->mapTo(mainWindow(), QPoint(0, 0)),
                           mainWindow()->plotArea->size()));
}

}  // namespace

// Each test function and data row starts between its own init() and cleanup(). The tests rely on
// the start-up state this gives: focus on num1Re, fields at their first texts and no picture.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(test::startMainWindow()); }
  void cleanup() { test::endMainWindow(); }

  // Every caption fits its control in the window font (a button keeps 4 pixels of its face on
  // either side), as the Designer description places and sizes them.
  void everyCaptionFitsItsControl() {
    int captions = 0;
    for (QWidget* control : mainWindow()->clientArea()->findChildren<QWidget*>()) {
      QCOMPARE(control->font().pixelSize(), 11);
      const QString text = control->property("text").toString();
      // A widget without a text property yields an empty string and is skipped. Edit fields are
      // skipped too, because their text is a value that may be longer than the field.
      if (text.isEmpty() || qobject_cast<QLineEdit*>(control) != nullptr) continue;
      const int room =
          qobject_cast<QPushButton*>(control) != nullptr ? control->width() - 8 : control->width();
      QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= room,
               qPrintable(control->objectName()));
      ++captions;
    }
    // The six labels and seven buttons.
    QCOMPARE(captions, 13);
  }

  void startsWithCaptionSizePositionFocusAndNoPicture() {
    QCOMPARE(mainWindow()->windowTitle(), QStringLiteral("Quorvane"));
    // The stored place, where the screen has room for it; else moved just enough to fit.
    QCOMPARE(
        mainWindow()->frameGeometry(),
        fittedOuterRect(QRect(416, 225, 521, 418), mainWindow()->screen()->availableGeometry()));
    QCOMPARE(mainWindow()->clientArea()->palette().color(QPalette::Window), mainWindowBackground());
    QCOMPARE(QApplication::focusWidget(), mainWindow()->num1Re);
    // Focus at start-up selects the whole text, so typing a number replaces the 0.
    QCOMPARE(mainWindow()->num1Re->selectedText(), QStringLiteral("0"));
    QCOMPARE(mainWindow()->plotArea->picture(), nullptr);
    QVERIFY(!aboutBox()->isVisible());
    // Before the first "Draw" the area shows the window's background inside the bevel.
    const QImage area = screenOfPictureArea();
    // The centre is sampled because it lies well away from the bevel's frame at the edges.
    QCOMPARE(area.pixelColor(area.width() / 2, area.height() / 2), mainWindowBackground());
  }

  void arithmeticButtons_data() {
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    const QStringList ones{"1", "2", "3", "4"};
    QTest::newRow("+") << ones << "plusButton"
                       << "4"
                       << "6";
    QTest::newRow("-") << ones << "minusButton"
                       << "-2"
                       << "-2";
    QTest::newRow("*") << ones << "multiplyButton"
                       << "-5"
                       << "10";
    // (1 + 2i) / (3 + 4i) has the denominator 9 + 16 = 25, the real part (3 + 8) / 25 = 0.44 and
    // the imaginary part (6 - 4) / 25 = 0.08.
    QTest::newRow("/") << ones << "divideButton"
                       << "0.44"
                       << "0.08";
    // The real parts are the doubles nearest to 1 + 2^-30 and 1 - 2^-30, whose product is 1 -
    // 2^-60. With 64 significant bits that survives, and subtracting 1 * 1 leaves -2^-60, about
    // -8.67E-19. Rounded to a double first, the product would be 1 and the result 0.
    QTest::newRow("* keeps the products extended")
        << QStringList{"1.00000000093132257", "1", "0.999999999068677425", "1"} << "multiplyButton"
        << "-8.67361737988404E-19"
        << "2";
  }
  void arithmeticButtons() {
    QFETCH(QStringList, operands);
    QFETCH(QString, button);
    QFETCH(QString, re);
    QFETCH(QString, im);
    setOperands(operands[0], operands[1], operands[2], operands[3]);
    // A marker text: an arithmetic button that wrote to the trigonometric field would wipe it out.
    mainWindow()->trigonometricResult->setText("left alone");
    clickThroughWindow(mainWindow()->findChild<QWidget*>(button));
    QCOMPARE(mainWindow()->resultRe->text(), re);
    QCOMPARE(mainWindow()->resultIm->text(), im);
    QCOMPARE(mainWindow()->trigonometricResult->text(), QStringLiteral("left alone"));
    // The handlers read the operands without rewriting them, so a long input keeps its digits as
    // typed.
    QCOMPARE(mainWindow()->num1Re->text(), operands[0]);
  }

  void arithmeticErrorsKeepTheResultFields_data() {
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    // Two fields are bad here, and the message must name the earlier one, num1Im, rather than
    // num2Re.
    QTest::newRow("first bad field named") << QStringList{"1", "abc", "x", "4"} << "plusButton"
                                           << "'abc' is not a valid floating point value.";
    QTest::newRow("last field") << QStringList{"1", "2", "3", " 4 4"} << "minusButton"
                                << "' 4 4' is not a valid floating point value.";
    // Numerator and denominator are both 0, which counts as an invalid operation and not as a
    // division by zero.
    QTest::newRow("0 / 0") << QStringList{"0", "0", "0", "0"} << "divideButton"
                           << "Invalid floating point operation.";
    // 1E-200 squared is 1E-400, too small for a double, so the denominator becomes 0 while the
    // real numerator, 1E-200, does not. That is a division by zero, unlike the row above.
    QTest::newRow("denominator underflows")
        << QStringList{"1", "0", "1E-200", "0"} << "divideButton"
        << "Floating point division by zero.";
    // The sum 2E308 fits the extended format but exceeds the largest double, about 1.8E308, so the
    // error arises when the sum is stored.
    QTest::newRow("sum overflows when stored")
        << QStringList{"1E308", "0", "1E308", "0"} << "plusButton"
        << "Floating point overflow.";
  }
  void arithmeticErrorsKeepTheResultFields() {
    QFETCH(QStringList, operands);
    QFETCH(QString, button);
    QFETCH(QString, message);
    setOperands(operands[0], operands[1], operands[2], operands[3]);
    // Both fields get markers because a failure must leave both untouched, not just the part whose
    // computation failed.
    mainWindow()->resultRe->setText("keep re");
    mainWindow()->resultIm->setText("keep im");
    auto* clicked = mainWindow()->findChild<QWidget*>(button);
    const auto box = test::answerMessageBox([clicked] { clickThroughWindow(clicked); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, Application::instance()->title());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("keep re"));
    QCOMPARE(mainWindow()->resultIm->text(), QStringLiteral("keep im"));
    // The program carries on: the window is active again with the focus on the button.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    // Closing the message box returns the focus to the clicked button, so the keyboard user
    // continues from the same place.
    QCOMPARE(QApplication::focusWidget(), clicked);
    setOperands("1", "2", "3", "4");
    clickThroughWindow(mainWindow()->plusButton);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("4"));
  }

  void trigonometricButton_data() {
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    QTest::addColumn<QString>("shown");
    QTest::newRow("3 + 4i") << "3"
                            << "4"
                            << "5(cos(0.927295218001612) + i*sin(0.927295218001612))";
    // The quotient 1 / -1 alone would give the angle -pi/4, which belongs to 1 - i. The point lies
    // in the second quadrant, so the angle shown is 3pi/4. The modulus has 15 significant digits
    // with the final zero dropped, hence 1.4142135623731.
    QTest::newRow("-1 + i shows its own angle")
        << "-1"
        << "1"
        << "1.4142135623731(cos(2.35619449019234) + i*sin(2.35619449019234))";
    // Im / re has no finite value here, yet no error may appear: the angle is pi/2.
    QTest::newRow("zero real part") << "0"
                                    << "5"
                                    << "5(cos(1.5707963267949) + i*sin(1.5707963267949))";
    // The origin has no angle of its own, and 0 is shown for it. The real part is typed as -0 to
    // show that its sign reaches neither the modulus nor the angle.
    QTest::newRow("the origin replaces the start-up text") << "-0"
                                                           << "0"
                                                           << "0(cos(0) + i*sin(0))";
  }
  void trigonometricButton() {
    QFETCH(QString, re);
    QFETCH(QString, im);
    QFETCH(QString, shown);
    // The second operand is unreadable on purpose: this button must not read it, or an error box
    // would appear instead of the result.
    setOperands(re, im, "bad", "bad");
    mainWindow()->resultRe->setText("typed");
    clickThroughWindow(mainWindow()->trigonometricButton);
    QCOMPARE(mainWindow()->trigonometricResult->text(), shown);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("typed"));
  }

  // A result longer than its field keeps the field's layout and offers the whole text as the
  // tooltip and after the field's own description; a result that fits offers nothing more.
  void cutResultsOfferTheWholeText() {
    QLineEdit* const re = mainWindow()->resultRe;
    QLineEdit* const im = mainWindow()->resultIm;
    QLineEdit* const trig = mainWindow()->trigonometricResult;
    // The descriptions are saved before any result exists. Comparing with them later shows that a
    // long result is appended to the original text and taken away again, not piled up click after
    // click.
    const QString reDescription = re->accessibleDescription();
    const QString imDescription = im->accessibleDescription();
    const QString trigDescription = trig->accessibleDescription();
    const QRect reGeometry = re->geometry();
    QVERIFY(trig->toolTip().isEmpty());

    // 3 / 58 and 4 / 58 both give 18 characters, too many for the result fields.
    setOperands("3", "4", "58", "0");
    clickThroughWindow(mainWindow()->divideButton);
    QCOMPARE(re->text(), QStringLiteral("0.0517241379310345"));
    QCOMPARE(re->toolTip(), re->text());
    QCOMPARE(re->accessibleDescription(), reDescription + ": 0.0517241379310345");
    QCOMPARE(re->geometry(), reGeometry);
    QCOMPARE(re->cursorPosition(), 0);
    QCOMPARE(im->text(), QStringLiteral("0.0689655172413793"));
    QCOMPARE(im->toolTip(), im->text());

    clickThroughWindow(mainWindow()->trigonometricButton);
    QCOMPARE(trig->toolTip(),
             QStringLiteral("5(cos(0.927295218001612) + i*sin(0.927295218001612))"));
    QCOMPARE(trig->accessibleDescription(), trigDescription + ": " + trig->toolTip());

    // (1 + 2i) / 2 gives 0.5 and 1, which fit, so the tips and the additions to the descriptions
    // from the division before must go.
    setOperands("1", "2", "2", "0");
    clickThroughWindow(mainWindow()->divideButton);
    QCOMPARE(re->text(), QStringLiteral("0.5"));
    QVERIFY(re->toolTip().isEmpty());
    QCOMPARE(re->accessibleDescription(), reDescription);
    QCOMPARE(im->text(), QStringLiteral("1"));
    QVERIFY(im->toolTip().isEmpty());
    QCOMPARE(im->accessibleDescription(), imDescription);

    // Typed into, and widened until the text fits: the tip follows.
    re->setText("0.0517241379310345");
    // The text was set directly, without a button, so the tip has to follow the field's text and
    // not the handlers.
    QCOMPARE(re->toolTip(), re->text());
    // Widening changes no text, so the tip has to be judged again on a resize as well.
    re->resize(re->width() * 4, re->height());
    QVERIFY(re->toolTip().isEmpty());
    QCOMPARE(re->accessibleDescription(), reDescription);
  }

  void trigonometricErrorsKeepTheField() {
    setOperands("3", "4", "0", "0");
    clickThroughWindow(mainWindow()->trigonometricButton);
    // A real result is kept for comparison, so that either error below would be caught overwriting
    // it.
    const QString before = mainWindow()->trigonometricResult->text();
    setOperands("abc", "1", "0", "0");
    auto box =
        test::answerMessageBox([] { clickThroughWindow(mainWindow()->trigonometricButton); });
    QCOMPARE(box.text, QStringLiteral("'abc' is not a valid floating point value."));
    // Each part fits a double, but the modulus is 1.5E308 times the square root of 2, about
    // 2.12E308, and does not.
    setOperands("1.5E308", "1.5E308", "0", "0");
    box = test::answerMessageBox([] { clickThroughWindow(mainWindow()->trigonometricButton); });
    QCOMPARE(box.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(mainWindow()->trigonometricResult->text(), before);
  }

  // The screen shows the engine's bitmap pixel for pixel, under the bevel's one-pixel frame.
  void drawShowsTheEnginePictureInsideTheBevel() {
    setOperands("1", "2", "3", "-1");
    mainWindow()->resultRe->setText("typed");
    clickThroughWindow(mainWindow()->drawButton);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("typed"));
    const Bitmap expected = expectedPicture(321, 273, {1, 2, 3, -1}, true);
    QVERIFY(drawnPicture() != nullptr);
    QVERIFY(*drawnPicture() == expected);
    // Painting reaches the screen some time after the click, so the test waits until the centre,
    // where the axes cross, turns black. Grabbing the whole area earlier could catch a
    // half-finished picture.
    QTRY_COMPARE(screenOfPictureArea().pixelColor(160, 136), QColor(Qt::black));
    const QImage area = screenOfPictureArea();
    const QColor shadow = shadowColour();
    const QColor highlight = highlightColour();
    int mismatches = 0;
    for (int y = 0; y < 273; ++y) {
      for (int x = 0; x < 321; ++x) {
        QColor want = expected.pixel(x, y) == kBlack ? QColor(Qt::black) : QColor(Qt::white);
        // The corners decide the order of these tests. The shadow takes the whole left column and
        // the top row up to x = 319; the highlight takes the whole right column and the rest of
        // the bottom row. So (0, 272) is shadow and (320, 0) is highlight.
        if (x == 0 || (y == 0 && x < 320))
          want = shadow;
        else if (x == 320 || y == 272)
          want = highlight;
        // The counter rises just for differing pixels, because && skips its right side otherwise.
        // Every mismatch is counted, but only the first four are printed.
        if (area.pixel(x, y) != want.rgb() && ++mismatches < 5) {
          qWarning("pixel (%d, %d) is %s, not %s", x, y, qPrintable(area.pixelColor(x, y).name()),
                   qPrintable(want.name()));
        }
      }
    }
    QCOMPARE(mismatches, 0);
    // The segment of the worked example starts at (191, 74) and runs towards (253, 167).
    QCOMPARE(area.pixelColor(191, 74), QColor(Qt::black));
    // Halfway along the segment: x = (191 + 253) / 2 = 222 and y = (74 + 167) / 2 = 120.5, drawn
    // at 121. The ends lie 31 pixels per unit from the centre (160, 136): 1 + 2i is 31 to the
    // right and 62 up.
    QCOMPARE(area.pixelColor(222, 121), QColor(Qt::black));
  }

  void drawErrorLeavesFreshAxesWithoutSegment_data() {
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad second real part")
        << QStringList{"1", "2", "x1", "0"} << "'x1' is not a valid floating point value.";
    QTest::newRow("offset beyond 64 bits")
        << QStringList{"0", "0", "1E18", "0"} << "Invalid floating point operation.";
    // At the 31 pixels per unit seen in the drawing test, 1E8 lies 3.1E9 pixels out, past the
    // 32-bit limit of 2,147,483,647. The row above, with 1E18, passes even the 64-bit limit of
    // about 9.2E18.
    QTest::newRow("offset beyond 32 bits")
        << QStringList{"0", "0", "1E8", "0"} << "Invalid floating point operation.";
  }
  void drawErrorLeavesFreshAxesWithoutSegment() {
    QFETCH(QStringList, operands);
    QFETCH(QString, message);
    // A valid drawing comes first, so that a segment left over from it would show in the
    // comparison after the failed one.
    setOperands("-2", "-2", "2", "2");
    clickThroughWindow(mainWindow()->drawButton);
    QVERIFY(*drawnPicture() == expectedPicture(321, 273, {-2, -2, 2, 2}, true));
    setOperands(operands[0], operands[1], operands[2], operands[3]);
    const auto box = test::answerMessageBox([] { clickThroughWindow(mainWindow()->drawButton); });
    QCOMPARE(box.text, message);
    // The failed click still replaces the picture: the axes are drawn anew, and the error stops
    // just the segment. The empty values are not read, as no segment is asked for.
    QVERIFY(*drawnPicture() == expectedPicture(321, 273, {}, false));
  }

  void tabOrderWrapsBothWays() {
    const std::array<QWidget*, 14> order{mainWindow()->num1Re,
                                         mainWindow()->num1Im,
                                         mainWindow()->num2Re,
                                         mainWindow()->num2Im,
                                         mainWindow()->resultRe,
                                         mainWindow()->resultIm,
                                         mainWindow()->plusButton,
                                         mainWindow()->minusButton,
                                         mainWindow()->multiplyButton,
                                         mainWindow()->divideButton,
                                         mainWindow()->trigonometricButton,
                                         mainWindow()->trigonometricResult,
                                         mainWindow()->drawButton,
                                         mainWindow()->aboutButton};
    // The focus starts on order[0], so the first Tab must reach order[1]. The fourteenth gives 14
    // % 14 = 0 and checks the wrap from the last control back to num1Re.
    for (std::size_t i = 1; i <= order.size(); ++i) {
      pressKey(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
    }
    // The focus is on num1Re again, so one step back must wrap to the end of the order.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->aboutButton);
    // Entering an edit field from the keyboard selects its text.
    mainWindow()->num2Re->setText("12.5");
    // The focus is set on the field just before num2Re, so the Tab that follows enters num2Re from
    // the keyboard.
    mainWindow()->num1Im->setFocus(Qt::MouseFocusReason);
    pressKey(Qt::Key_Tab);
    QCOMPARE(mainWindow()->num2Re->selectedText(), QStringLiteral("12.5"));
  }

  void arrowKeysMoveBetweenButtonsButNotOutOfEditFields() {
    mainWindow()->multiplyButton->setFocus(Qt::MouseFocusReason);
    pressKey(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->divideButton);
    pressKey(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->trigonometricButton);
    // Right and Down went forward in the tab order; Left and Up must undo those two steps and end
    // on the button where the test began.
    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->multiplyButton);
    mainWindow()->plusButton->setFocus(Qt::MouseFocusReason);
    pressKey(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->resultIm);
    // From plusButton, Left moved the focus out of the buttons into resultIm. Inside an edit field
    // the arrow belongs to the text cursor, so a second Left must not move the focus.
    pressKey(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->resultIm);
  }

  void enterClicksTheFocusedButtonOnly() {
    setOperands("1", "2", "3", "4");
    clickThroughWindow(mainWindow()->plusButton);
    QCOMPARE(QApplication::focusWidget(), mainWindow()->plusButton);
    // The operand changes before each key press, so the result shows whether a click ran: 10 + 3
    // gives 13 and 20 + 3 gives 23.
    mainWindow()->num1Re->setText("10");
    pressKey(Qt::Key_Return, Qt::ShiftModifier);
    // Still the sum 1 + 3 from the mouse click: Return with Shift must not count as a click.
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("4"));
    pressKey(Qt::Key_Return);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("13"));
    mainWindow()->num1Re->setText("20");
    pressKey(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("23"));
    // In an edit field Enter runs nothing: the window has no default button.
    mainWindow()->num1Re->setFocus(Qt::TabFocusReason);
    mainWindow()->num1Re->setText("30");
    // Had this run the addition, resultRe would show 33.
    pressKey(Qt::Key_Return);
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("23"));
  }

  void smallWindowScrollsAndNoControlMoves() {
    const QPoint num1Re = mainWindow()->num1Re->pos();
    const QPoint button2 = mainWindow()->aboutButton->pos();
    // Far smaller than the controls need: the picture area alone reaches x = 184 + 321 = 505 and y
    // = 104 + 273 = 377, so both scroll bars have to appear.
    mainWindow()->resize(200, 150);
    // The scroll bars follow the resize through later events, so the test waits for the first one
    // before it checks the second.
    QTRY_VERIFY(mainWindow()->horizontalScrollBar()->isVisible());
    QVERIFY(mainWindow()->verticalScrollBar()->isVisible());
    QCOMPARE(mainWindow()->num1Re->pos(), num1Re);
    // Resizing alone must not scroll: the client area still starts at the top left.
    QCOMPARE(mainWindow()->clientArea()->pos(), QPoint(0, 0));
    mainWindow()->showMaximized();
    QTRY_VERIFY(mainWindow()->isMaximized());
    QTRY_VERIFY(!mainWindow()->horizontalScrollBar()->isVisible());
    QCOMPARE(mainWindow()->aboutButton->pos(), button2);
    // Extra room stretches nothing: the picture area keeps its place and size, so its bitmap stays
    // 321x273 in a maximised window too.
    QCOMPARE(mainWindow()->plotArea->geometry(), QRect(184, 104, 321, 273));
  }
};

// The macro is given the class to run, and the moc output for it has to come after its definition
// in this same file.
QUORVANE_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
