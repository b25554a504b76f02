// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window placed where it does not fit on its screen (a stored position on a small or scaled
// screen) would hide controls beyond the screen's edge. Such a window is moved just enough to
// fit the screen's available area, its top-left corner first: where the window is larger than
// the area, its top-left corner goes to the area's and it is made as small as the area, so that
// scroll bars reach the rest. A window that fits keeps its place.

#include <QRect>
#include <QWidget>

namespace quorvane::ui {

// The outer rectangle, frame included, that `outer` becomes on `available`.
QRect fittedOuterRect(const QRect& outer, const QRect& available);

// Moves (and if need be shrinks) the top-level `window` onto its screen's available area.
void keepOnScreen(QWidget& window);

}  // namespace quorvane::ui
