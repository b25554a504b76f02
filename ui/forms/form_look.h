// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's system colours and the forms' font, in one place.
//
// The forms are laid out in pixels for "MS Sans Serif" with a character height of 11 pixels at 96
// pixels per inch, and every caption must fit its control at that size. Where that font is
// missing, Nimbus Sans Narrow at the same pixel size stands in: of the faces Debian installs, it is
// one in which every caption fits (the widest, "Second Number", takes 65 of its label's 77
// pixels). Qt scales logical pixels to the screen's density.

#include <QColor>
#include <QFont>
#include <QWidget>

namespace quorvane::ui {

// The desktop colours the forms name; those with a palette role follow the desktop's palette.
namespace SystemColour {
QColor BtnFace();
QColor BtnShadow();
QColor BtnHighlight();
QColor Window();
QColor WindowText();
// The main window's background: the colour of an inactive title bar's text. No Qt palette role
// holds it, so it is a fixed light grey.
QColor InactiveCaptionText();
}  // namespace SystemColour

QFont FormFont();

// Gives a form its font, its text colour and its background colour; every control inherits them.
void applyFormLook(QWidget& form, const QColor& background);

}  // namespace quorvane::ui
