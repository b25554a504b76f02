// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' colours and font, in one place.
//
// The windows are laid out in pixels for "MS Sans Serif" with a character height of 11 pixels at
// 96 pixels per inch, and every caption must fit its control at that size. Where that font is
// missing, Nimbus Sans Narrow at the same pixel size stands in: of the faces Debian installs, it
// is one in which every caption fits (the widest, "Second Number", takes 65 of its label's 77
// pixels). Qt scales logical pixels to the screen's density.

#include <QColor>
#include <QFont>
#include <QWidget>

namespace quorvane::ui {

// The desktop palette's colours of a button's face and of its shaded and lit edges, and of text.
QColor faceColour();
QColor shadowColour();
QColor highlightColour();
QColor windowTextColour();

// The main window's background, the desktop's colour for the text of inactive window captions,
// for which Qt's palette has no role of its own. Under a light palette it is that colour's classic
// light grey, against which the white picture area and the bevels stand out; under a dark palette
// (text lighter than the window) it is the palette's window colour, so that the labels, which
// take the palette's text colour, stay legible.
QColor mainWindowBackground();

QFont windowFont();

// While it lives, the application's font is the windows' font. A line edit lays its text out once
// in the application's font before it takes its parent's, so that building a window of line edits
// would load that font too, as slow as loading the window's own, for text that is never shown.
// The application's font is given back when the guard ends; Qt then counts it as set by the
// program, so a change of the desktop's font while the program runs no longer replaces it.
class WindowFontAsApplicationFont {
 public:
  WindowFontAsApplicationFont();
  ~WindowFontAsApplicationFont();
  WindowFontAsApplicationFont(const WindowFontAsApplicationFont&) = delete;
  WindowFontAsApplicationFont& operator=(const WindowFontAsApplicationFont&) = delete;

 private:
  QFont applicationFont_;
};

// Gives a window its font, its text colour and its background colour; every control inherits them.
void applyWindowLook(QWidget& window, const QColor& background);

}  // namespace quorvane::ui
