// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of a sizeable form: a top-level scroll area over a client area that holds the
// controls at their stored places. The client area never shrinks below the rectangle that holds
// all controls, so a smaller window brings scroll bars, and no control moves or resizes when the
// window is resized or maximized.
//
// The stored description gives the form's outer size, frame and caption included, and the
// position of its outer frame (dynamic properties "Left" and "Top" on the described widget). When
// the window first becomes active, the focus goes to the first control in tab order as if it had
// been tabbed to, so an edit field there has its text selected. A stored position where the window
// would not fit on its screen gives way as screen_fit.h says.

#include <QScrollArea>

namespace quorvane::ui {

class TScrollingForm : public QScrollArea {
  Q_OBJECT

 public:
  TScrollingForm();

  QWidget* ClientArea() const { return client_; }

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
