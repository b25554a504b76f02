// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a dark desktop palette: the main window and the About box take their
// background and text from the palette, so every label stays legible.

#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "tests/ui/test_support.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/windows/window_look.h"

using namespace quorvane::ui;
using quorvane::ui::test::aboutBox;
using quorvane::ui::test::mainWindow;

namespace {

// A dark scheme as desktops ship one: light text on dark grey.
QPalette darkPalette() {
  QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x2B, 0x2B, 0x2B));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, QColor(0xE6, 0xE6, 0xE6));
  palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  palette.setColor(QPalette::Light, QColor(0x55, 0x55, 0x55));
  palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
  return palette;
}

// The relative luminance and contrast ratio of the web's accessibility guidelines (WCAG 2).
double luminance(QRgb rgb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a label's text as painted on its window: between the colour behind it (its
// top-left pixel, which no glyph reaches) and the pixel that stands out most from it.
double labelContrast(const QImage& window, const QWidget& windowWidget, const QLabel& label) {
  const QImage shown = window.copy(QRect(label.mapTo(&windowWidget, QPoint(0, 0)), label.size()));
  const QRgb background = shown.pixel(0, 0);
  double best = 1;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      best = std::max(best, contrast(background, shown.pixel(x, y)));
  return best;
}

void expectLegibleLabels(QWidget& windowWidget) {
  const QImage window = windowWidget.grab().toImage();
  const QList<QLabel*> labels = windowWidget.findChildren<QLabel*>();
  QVERIFY(!labels.isEmpty());
  for (const QLabel* label : labels) {
    if (label->text().isEmpty()) continue;
    const double ratio = labelContrast(window, windowWidget, *label);
    QVERIFY2(ratio >= 4.5,
             qPrintable(QStringLiteral("\"%1\": contrast %2").arg(label->text()).arg(ratio)));
  }
}

}  // namespace

class DarkPaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setPalette(darkPalette()); }
  void init() { QVERIFY(test::startMainWindow()); }
  void cleanup() { test::endMainWindow(); }

  void mainWindowIsDarkAndLegible() {
    QWidget* area = mainWindow()->clientArea();
    expectLegibleLabels(*area);
    QCOMPARE(area->palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
  }

  void aboutBoxIsDarkAndLegible() {
    expectLegibleLabels(*aboutBox());
    QCOMPARE(aboutBox()->palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
  }
};

QUORVANE_UI_TEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
