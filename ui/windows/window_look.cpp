// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <algorithm>

namespace quorvane::ui {

namespace {

constexpr int kFontPixelHeight = 11;

// Whether Qt's font database holds the family, which it lists as "Family [Foundry]" where more
// than one foundry makes it.
bool isInstalled(const QString& family) {
  const QString withFoundry = family + QStringLiteral(" [");
  const QStringList installed = QFontDatabase::families();
  return std::any_of(installed.begin(), installed.end(), [&](const QString& name) {
    return name.compare(family, Qt::CaseInsensitive) == 0 ||
           name.startsWith(withFoundry, Qt::CaseInsensitive);
  });
}

}  // namespace

QColor faceColour() {
  return QApplication::palette().color(QPalette::Window);
}

QColor shadowColour() {
  return QApplication::palette().color(QPalette::Dark);
}

QColor highlightColour() {
  return QApplication::palette().color(QPalette::Light);
}

QColor windowTextColour() {
  return QApplication::palette().color(QPalette::WindowText);
}

QColor mainWindowBackground() {
  const QColor window = faceColour();
  const bool darkPalette = windowTextColour().lightnessF() > window.lightnessF();
  return darkPalette ? window : QColor(0xD4, 0xD0, 0xC8);
}

QFont windowFont() {
  const QString firstChoice = QStringLiteral("MS Sans Serif");
  const QString standIn = QStringLiteral("Nimbus Sans Narrow");
  QFont font;
  // A family Qt lacks is looked up in the desktop's font configuration, and a font with further
  // families gets their fallbacks worked out at once: each as slow as loading the face itself.
  // Where the first choice is missing and the stand-in is there, the stand-in alone gives the
  // same face, with the same fallbacks for characters it lacks, found only when one is needed.
  if (!isInstalled(firstChoice) && isInstalled(standIn)) {
    font.setFamilies({standIn});
  } else {
    font.setFamilies({firstChoice, standIn});
  }
  font.setPixelSize(kFontPixelHeight);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

WindowFontAsApplicationFont::WindowFontAsApplicationFont()
    : applicationFont_(QApplication::font()) {
  QApplication::setFont(windowFont());
}

WindowFontAsApplicationFont::~WindowFontAsApplicationFont() {
  QApplication::setFont(applicationFont_);
}

void applyWindowLook(QWidget& window, const QColor& background) {
  window.setFont(windowFont());
  // Edits a copy of the window's own palette, so roles other than these two keep their colours.
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, windowTextColour());
  window.setPalette(palette);
  // Child widgets do not paint their Window colour by default.
  window.setAutoFillBackground(true);
}

}  // namespace quorvane::ui
