// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_look.h"

#include <QApplication>
#include <QPalette>

namespace quorvane::ui {

namespace {
constexpr int kFontPixelHeight = 11;
}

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
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans Narrow")});
  font.setPixelSize(kFontPixelHeight);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void applyWindowLook(QWidget& window, const QColor& background) {
  window.setFont(windowFont());
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, windowTextColour());
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

}  // namespace quorvane::ui
