// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/scrolling_window.h"

#include <QEvent>
#include <QScrollBar>
#include <QWindow>

#include "ui/controls/edit_fields.h"
#include "ui/windows/screen_fit.h"
#include "ui/windows/window_look.h"

namespace quorvane::ui {

// The client area belongs to the window from the start, so that it goes with the window should the
// building of a derived window fail before adoptDescription hands it to the scroll area.
ScrollingWindow::ScrollingWindow() : client_(new QWidget(this)) {
  // Set before anything measures text, so that no other font is ever loaded for the window.
  setFont(windowFont());
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
}

void ScrollingWindow::adoptDescription() {
  setWindowTitle(client_->windowTitle());
  outerSize_ = client_->size();
  storedPlace_ = QPoint(client_->property("left").toInt(), client_->property("top").toInt());
  move(storedPlace_);
  resize(outerSize_);
  const QRect controls = client_->childrenRect();
  client_->setMinimumSize(controls.right() + 1, controls.bottom() + 1);
  setWidget(client_);
  prepareEditFields(*client_);
}

void ScrollingWindow::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  fitOuterSize();
  keepOnScreen(*this);
}

// The desktop's frame is known only once the window exists; the client area is what the frame
// and caption leave of the stored outer size.
void ScrollingWindow::fitOuterSize() {
  if (outerSizeFitted_ || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  outerSizeFitted_ = true;
  if (windowState() == Qt::WindowNoState) {
    resize(outerSize_.shrunkBy(frame));
    // Fitted again from the stored place now that the frame's size is known, so that a window
    // moved to fit ends right at the screen's edge, frame included.
    move(storedPlace_);
    keepOnScreen(*this);
  }
}

void ScrollingWindow::changeEvent(QEvent* event) {
  QScrollArea::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  fitOuterSize();
  if (activatedBefore_) return;
  activatedBefore_ = true;
  if (QWidget* first = firstTabStop(*this)) first->setFocus(Qt::TabFocusReason);
}

QWidget* firstTabStop(QWidget& window) {
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(&window) && w->isEnabled()) {
      return w;
    }
  }
  return nullptr;
}

}  // namespace quorvane::ui
