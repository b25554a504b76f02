// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the windows go on their screen.
//
// A window placed where it does not fit on its screen (a stored position on a small or scaled
// screen) would hide controls beyond the screen's edge. Such a window is moved just enough to
// fit the screen's available area, its top-left corner first: where the window is larger than
// the area, its top-left corner goes to the area's and it is made as small as the area, so that
// scroll bars reach the rest. A window that fits keeps its place.
//
// A dialog first appears centred on the screen of the window that is active (on the primary
// screen when none is), frame included, then moved and if need be shrunk to fit the screen's
// available area as above. QDialog centres on its parent instead, and the About box has none.

#include <QRect>
#include <QWidget>

namespace quorvane::ui {

// The outer rectangle, frame included, that `outer` becomes on `available`.
QRect fittedOuterRect(const QRect& outer, const QRect& available);

// Moves (and if need be shrinks) the top-level `window` onto its screen's available area.
void keepOnScreen(QWidget& window);

void centreOnActiveScreen(QWidget& dialog);

}  // namespace quorvane::ui
