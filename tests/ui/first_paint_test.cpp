// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up leaves out before the main window's first paint without changing what it
// shows: the window font names only the stand-in family where the first choice is missing, the
// application's font is borrowed only while the window is built, and the About box is made after
// the first paint.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>

#include "tests/ui/test_support.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/windows/window_look.h"

using namespace quorvane::ui;

namespace {

// The window font as it was before the family list was shortened: both families, always.
QFont fontWithBothFamilies() {
  QFont font = windowFont();
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans Narrow")});
  return font;
}

QImage drawn(const QString& text, const QFont& font) {
  QImage image(400, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

bool aboutBoxExists() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(),
                     [](QWidget* window) { return qobject_cast<AboutBox*>(window) != nullptr; });
}

}  // namespace

class FirstPaintTest : public QObject {
  Q_OBJECT

 private slots:
  // Captions, and characters the stand-in lacks, which other faces supply.
  void windowFontDrawsAsWithBothFamilies_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("caption") << QStringLiteral("Second Number");
    QTest::newRow("number") << QStringLiteral("-1.2345678901234E-308(cos0+isin0)");
    QTest::newRow("latin and symbols") << QStringLiteral("ÆÐß€ ∑√∞ ©");
    QTest::newRow("other scripts") << QStringLiteral("漢字 שלום Ωμέγα Жук");
  }

  void windowFontDrawsAsWithBothFamilies() {
    QFETCH(QString, text);
    QCOMPARE(QFontInfo(windowFont()).family(), QFontInfo(fontWithBothFamilies()).family());
    QCOMPARE(drawn(text, windowFont()), drawn(text, fontWithBothFamilies()));
  }

  void theApplicationFontIsBorrowedOnlyWhileTheWindowIsBuilt() {
    const QFont before = QApplication::font();
    {
      const WindowFontAsApplicationFont guard;
      QCOMPARE(QApplication::font(), windowFont());
    }
    QCOMPARE(QApplication::font(), before);
    const MainWindow window;
    QCOMPARE(QApplication::font(), before);
    QCOMPARE(window.num1Re->font(), windowFont());
  }

  void theAboutBoxIsMadeAfterTheFirstPaint() {
    MainWindow window;
    QVERIFY(!aboutBoxExists());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(aboutBoxExists());
    QVERIFY(!window.aboutBox().isVisible());
  }
};

QUORVANE_UI_TEST_MAIN(FirstPaintTest)
#include "first_paint_test.moc"
