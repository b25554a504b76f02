// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: the icon the program shows holds exactly the red pixels of the fraction
// 2 - 3i over 7 + 8i on white.

#include <QIcon>
#include <QtTest>
#include <array>
#include <vector>

#include "tests/ui/test_support.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

using namespace quorvane::ui;

namespace {

constexpr int kSize = 32;

// The red columns of each row, as the icon was designed; every other pixel is white.
bool isRed(int x, int y) {
  struct Run {
    int row, first, last;
  };
  static constexpr Run runs[] = {
      {8, 9, 10},   {8, 15, 16},  {8, 20, 20},  {9, 8, 8},    {9, 10, 10},  {9, 17, 17},
      {10, 10, 10}, {10, 16, 16}, {10, 19, 20}, {11, 9, 9},   {11, 12, 13}, {11, 17, 17},
      {11, 20, 20}, {12, 9, 9},   {12, 17, 17}, {12, 20, 20}, {13, 8, 10},  {13, 15, 16},
      {13, 19, 21}, {15, 8, 22},  {19, 8, 11},  {19, 14, 14}, {19, 18, 19}, {19, 22, 22},
      {20, 11, 11}, {20, 14, 14}, {20, 17, 17}, {20, 20, 20}, {21, 10, 10}, {21, 12, 16},
      {21, 18, 19}, {21, 21, 22}, {22, 10, 10}, {22, 14, 14}, {22, 17, 17}, {22, 19, 20},
      {22, 22, 22}, {23, 10, 10}, {23, 14, 14}, {23, 17, 17}, {23, 20, 20}, {23, 22, 22},
      {24, 9, 9},   {24, 18, 19}, {24, 21, 23}};
  for (const Run& run : runs) {
    if (run.row == y && run.first <= x && x <= run.last) return true;
  }
  return false;
}

QString firstWrongPixel(const QImage& image) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QRgb want = isRed(x, y) ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
      if (image.pixel(x, y) != want) return QStringLiteral("(%1, %2)").arg(x).arg(y);
    }
  }
  return {};
}

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void programAndMainWindowShowTheTable() {
    QCOMPARE(firstWrongPixel(QApplication::windowIcon().pixmap(kSize).toImage()), QString());
    const QImage windowIcon = MainWindow().windowIcon().pixmap(kSize).toImage();
    QCOMPARE(windowIcon.size(), QSize(kSize, kSize));
    QCOMPARE(firstWrongPixel(windowIcon), QString());
  }
};

QUORVANE_UI_TEST_MAIN(ResourcesTest)
#include "resources_test.moc"
