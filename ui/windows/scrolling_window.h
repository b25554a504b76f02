// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of a sizeable window whose controls sit at fixed pixel places: a top-level scroll area
// over a client area that holds the controls where the Designer description puts them. The client
// area never shrinks below the rectangle that holds all controls, so a smaller window brings
// scroll bars, and no control moves or resizes when the window is resized or maximized.
//
// Qt has the scroll area but not the rest, which this class adds: the description gives the
// window's outer size, frame and caption included, and the position of its outer frame (dynamic
// properties "left" and "top" on the described widget), while Qt sizes and places the inside. When
// the window first becomes active, the focus goes to the first control in tab order as if it had
// been tabbed to, so an edit field there has its text selected. A stored position where the window
// would not fit on its screen gives way as screen_fit.h says.

#include <QScrollArea>

namespace quorvane::ui {

class ScrollingWindow : public QScrollArea {
  Q_OBJECT

 public:
  ScrollingWindow();

  QWidget* clientArea() const { return client_; }

 protected:
  // Takes over what the description set on the client area: caption, outer size and
  // position; fixes the scrolling extent to the controls' rectangle; prepares the edit fields
  // (controls/edit_fields.h).
  void adoptDescription();

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitOuterSize();

  QWidget* client_;
  QSize outerSize_;
  QPoint storedPlace_;
  bool outerSizeFitted_ = false;
  bool activatedBefore_ = false;
};

// The first control of the window's tab order that can take the focus, or nullptr.
QWidget* firstTabStop(QWidget& window);

}  // namespace quorvane::ui
