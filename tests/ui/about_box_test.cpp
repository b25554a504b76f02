// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its layout and logo, its modality from the main window's "About" button, the
// results of the ways to close it, and where it shows.

#include "ui/about_box.h"

#include <QImage>
#include <QResource>
#include <QScreen>
#include <QtTest>

#include "tests/ui/test_support.h"
#include "ui/controls/picture_view.h"
#include "ui/main_window.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::test::aboutBox;
using quorvane::ui::test::mainWindow;

namespace {

// The span owns nothing. It points at the registered resource's bytes, not into the local
// QResource, so it stays usable after the return.
std::span<const unsigned char> logoBytes() {
  const QResource logo(QStringLiteral(":/quorvane/logo.jpg"));
  return {logo.data(), static_cast<std::size_t>(logo.size())};
}

// Adds the differences of the three channels, from 0 for equal colours to 765 between black and
// white; alpha does not count.
int colourDistance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// Shows the box modally; `whileOpen` acts on it. Returns the modal result.
int showAbout(const std::function<void()>& whileOpen) {
  // -1 is neither QDialog::Rejected (0) nor QDialog::Accepted (1), so a box that never showed
  // cannot pass for one that was closed.
  int result = -1;
  const bool seen = test::runWithModal([&result] { result = aboutBox()->exec(); },
                                       [&whileOpen](QWidget&) { whileOpen(); });
  return seen ? result : -1;
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so no test
// may count on what another left behind, such as the box's last position or a decoded logo.
class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(test::startMainWindow()); }
  void cleanup() { test::endMainWindow(); }

  void layoutAndTexts() {
    QCOMPARE(aboutBox()->windowTitle(), QStringLiteral("About"));
    QCOMPARE(aboutBox()->size(), QSize(501, 138));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(aboutBox()->minimumSize(), aboutBox()->maximumSize());
    QVERIFY(!(aboutBox()->windowFlags() &
              (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(aboutBox()->panel->geometry(), QRect(8, 8, 489, 121));
    QCOMPARE(aboutBox()->programIcon->geometry(), QRect(8, 8, 289, 105));
    QVERIFY(aboutBox()->programIcon->stretch());
    QCOMPARE(aboutBox()->okButton->geometry(), QRect(367, 92, 75, 25));
    QCOMPARE(aboutBox()->okButton->text(), QStringLiteral("OK"));
    QVERIFY(aboutBox()->okButton->isDefault());
    const std::array<std::pair<QLabel*, int>, 4> labels{{{aboutBox()->productName, 8},
                                                         {aboutBox()->version, 24},
                                                         {aboutBox()->copyright, 40},
                                                         {aboutBox()->licence, 56}}};
    // The tops lie 16 pixels apart and each label is 13 high, which leaves 3 free pixels between
    // the lines.
    for (const auto& [label, top] : labels) {
      QCOMPARE(label->pos(), QPoint(308, top));
      QCOMPARE(label->height(), 13);
      // Sized to its text: all of it shows, with at most a pixel or two to spare.
      const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
      QVERIFY(label->width() >= textWidth && label->width() <= textWidth + 2);
    }
    QCOMPARE(aboutBox()->productName->text(), QStringLiteral("Quorvane"));
    QCOMPARE(aboutBox()->version->text(), QStringLiteral("Version 1.0"));
    // The notice that the box shows, not this file's own. REUSE-IgnoreStart
    QCOMPARE(aboutBox()->copyright->text(),
             QStringLiteral("Copyright \u00a9 2026 The Quorvane developers"));
    // REUSE-IgnoreEnd
    QCOMPARE(aboutBox()->licence->text(), QStringLiteral("GNU GPL version 3 or later"));
    // Every label shows whole inside the panel's rings, the longest, the copyright notice, too.
    for (const auto& [label, top] : labels) {
      // right() is the last column inside the label, x + width - 1. With x = 308 and a panel 489
      // wide it may be at most 486, so a label may be at most 179 pixels wide.
      QVERIFY2(label->geometry().right() < aboutBox()->panel->width() - 2,
               qPrintable(label->text()));
    }
  }

  void logoIsDecodedOnFirstPaintAndFillsItsControl() {
    auto* logo = dynamic_cast<JpegPicture*>(aboutBox()->programIcon->picture());
    QVERIFY(logo != nullptr);
    QVERIFY(!logo->decoded());
    QCOMPARE(logo->size(), QSize(293, 118));
    // Asking for the size must not decode the picture: the dimensions have to come from the header
    // alone.
    QVERIFY(!logo->decoded());

    // grab() makes the control paint itself, and that first paint is what triggers the decoding
    // checked next.
    const QImage shown = aboutBox()->programIcon->grab().toImage();
    QVERIFY(logo->decoded());
    QCOMPARE(shown.size(), QSize(289, 105));
    // Stretched, not cropped: the corners of the control show the corners of the picture.
    QImage picture;
    QVERIFY(picture.loadFromData(logoBytes().data(), static_cast<int>(logoBytes().size()), "JPEG"));
    QCOMPARE(picture.size(), QSize(293, 118));
    // Each pair holds a corner of the 289x105 control and the matching corner of the 293x118
    // picture. A cropped picture would show its own pixel (288, 104) at the control's last corner
    // instead of (292, 117).
    const std::array<std::pair<QPoint, QPoint>, 4> corners{
        {{{0, 0}, {0, 0}}, {{288, 0}, {292, 0}}, {{0, 104}, {0, 117}}, {{288, 104}, {292, 117}}}};
    for (const auto& [control, source] : corners) {
      // Scaling may blend neighbouring pixels, so a small difference passes: 7 in every channel
      // adds up to 21 and is accepted, 8 in every channel gives 24 and is not.
      QVERIFY2(colourDistance(shown.pixel(control), picture.pixel(source)) < 24,
               qPrintable(QStringLiteral("corner %1,%2").arg(control.x()).arg(control.y())));
    }
  }

  // What is not a whole JPEG picture up to its first scan has no size and paints nothing: the
  // control shows its background.
  void unreadablePictureShowsNothing_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray logo(reinterpret_cast<const char*>(logoBytes().data()),
                          static_cast<qsizetype>(logoBytes().size()));
    const qsizetype frame = logo.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(frame > 0);
    QTest::newRow("not a JPEG picture") << QByteArray("not a jpeg");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("start of image only") << logo.left(2);
    QTest::newRow("end of image first") << QByteArray("\xFF\xD8\xFF\xD9", 4);
    // The cut keeps the two marker bytes, the segment length, the sample precision and the first
    // byte of the height, so neither dimension can be read in full.
    QTest::newRow("cut inside the frame header") << logo.left(frame + 6);
  }
  void unreadablePictureShowsNothing() {
    QFETCH(QByteArray, data);
    auto picture = std::make_unique<JpegPicture>(
        std::span(reinterpret_cast<const unsigned char*>(data.constData()),
                  static_cast<std::size_t>(data.size())));
    // The reference is taken before the pointer moves into the view, because the test still asks
    // the picture about its state after painting.
    JpegPicture& unreadable = *picture;
    QVERIFY(unreadable.size().isEmpty());
    PictureView view;
    view.resize(40, 30);
    view.setStretch(true);
    view.setPicture(std::move(picture));
    QImage shown(view.size(), QImage::Format_RGB32);
    const QRgb background = qRgb(1, 2, 3);
    shown.fill(background);
    // Empty render flags leave out the widget's own background and its children, so a pixel that
    // differs from the fill colour can only come from painting the picture.
    view.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    QVERIFY(!unreadable.decoded());
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) QCOMPARE(shown.pixel(x, y), background);
    }
  }

  // The main window takes no input while the box is open; afterwards "About" has the focus.
  void aboutButtonShowsTheBoxModally() {
    // With the second operand still at 0, a click on plus would show 1. The result therefore tells
    // whether a click got through.
    mainWindow()->num1Re->setText("1");
    bool checked = false;
    test::runWithModal(
        [] {
          QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {},
                            mainWindow()->aboutButton->mapTo(mainWindow(), QPoint(5, 5)));
        },
        [&checked](QWidget& modal) {
          QCOMPARE(&modal, static_cast<QWidget*>(aboutBox()));
          QCOMPARE(QApplication::focusWidget(), aboutBox()->okButton);
          // The click goes to the window handle, not to the button widget, so it takes the window
          // system's path, where Qt holds back input to a window blocked by a modal one.
          QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {},
                            mainWindow()->plusButton->mapTo(mainWindow(), QPoint(5, 5)));
          QTest::keyClick(mainWindow()->windowHandle(), Qt::Key_Return);
          QVERIFY(aboutBox()->isVisible());
          QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("0"));
          // A failed check returns from this lambda alone, not from the test, so the flag is set
          // after the last check and proves that all of them were reached.
          checked = true;
          QTest::keyClick(aboutBox()->windowHandle(), Qt::Key_Return);
        });
    QVERIFY(checked);
    QVERIFY(!aboutBox()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QCOMPARE(QApplication::focusWidget(), mainWindow()->aboutButton);
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {},
                      mainWindow()->plusButton->mapTo(mainWindow(), QPoint(5, 5)));
    // The same click now works, which shows that the 0 seen earlier came from the modal box and
    // not from a badly aimed click.
    QCOMPARE(mainWindow()->resultRe->text(), QStringLiteral("1"));
  }

  void waysToCloseGiveTheirResults() {
    QCOMPARE(showAbout([] { QTest::mouseClick(aboutBox()->okButton, Qt::LeftButton); }),
             QDialog::Accepted);
    QCOMPARE(showAbout([] {
               QTest::keyClick(aboutBox()->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
             }),
             QDialog::Accepted);
    QCOMPARE(showAbout([] { aboutBox()->close(); }), QDialog::Rejected);
    // Esc has no use in the box: it stays open until something else closes it.
    QCOMPARE(showAbout([] {
               // QDialog by itself rejects on Esc. The box must still be visible here, and the
               // Accepted result then comes from the click on OK.
               QTest::keyClick(aboutBox()->windowHandle(), Qt::Key_Escape);
               QVERIFY(aboutBox()->isVisible());
               QTest::mouseClick(aboutBox()->okButton, Qt::LeftButton);
             }),
             QDialog::Accepted);
  }

  void centredFirstThenWhereItWasLeft() {
    const QRect screen = mainWindow()->screen()->geometry();
    QPoint first;
    showAbout([&first] {
      first = aboutBox()->frameGeometry().topLeft();
      aboutBox()->move(30, 40);
      aboutBox()->close();
    });
    // The size includes the window frame, since the frame as a whole is centred. A frameless
    // 501x138 box on a 1920x1080 screen would sit at (709, 471), the halves rounded down.
    const QSize outer = aboutBox()->frameGeometry().size();
    QCOMPARE(first,
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    QPoint second;
    showAbout([&second] {
      second = aboutBox()->frameGeometry().topLeft();
      aboutBox()->close();
    });
    QCOMPARE(second, QPoint(30, 40));
  }

  void showingAVisibleBoxFails() {
    bool threw = false;
    showAbout([&threw] {
      try {
        // This second exec() runs inside the first one's event loop. It has to throw, and the
        // close() after it ends the outer exec() so that showAbout can return.
        aboutBox()->exec();
      } catch (const EInvalidOperation& error) {
        threw = error.message() == "Cannot make a visible window modal";
      }
      aboutBox()->close();
    });
    QVERIFY(threw);
  }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it for the program to link.
QUORVANE_UI_TEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
