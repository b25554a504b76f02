// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_look.h"

#include <QApplication>
#include <QPalette>

namespace quorvane::ui {

namespace {
// Supplies the colours and font of the forms and applies them to a widget. Palette colours are
// looked up at each call, but applyFormLook stores the values it got, so a form keeps them until
// it is called again.
constexpr int kFontPixelHeight = 11;
}

namespace SystemColour {
QColor BtnFace() {
  return QApplication::palette().color(QPalette::Window);
}
QColor BtnShadow() {
  return QApplication::palette().color(QPalette::Dark);
}
QColor BtnHighlight() {
  return QApplication::palette().color(QPalette::Light);
}
QColor Window() {
  return QApplication::palette().color(QPalette::Base);
}
QColor WindowText() {
  return QApplication::palette().color(QPalette::WindowText);
}
QColor InactiveCaptionText() {
  return QColor(0xD4, 0xD0, 0xC8);
}
}  // namespace SystemColour

QFont FormFont() {
  QFont font;
  // Tried in order; the style hint below guides the choice if neither family is installed.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans Narrow")});
  font.setPixelSize(kFontPixelHeight);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void applyFormLook(QWidget& form, const QColor& background) {
  form.setFont(FormFont());
  // Works on a copy, so roles other than the two set here keep their colours.
  QPalette palette = form.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, SystemColour::WindowText());
  form.setPalette(palette);
  // Without this a child widget would not paint its background colour.
  form.setAutoFillBackground(true);
}

}  // namespace quorvane::ui
