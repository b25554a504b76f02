// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QResource>

#include "ui/controls/picture_view.h"
#include "ui/windows/active_window.h"
#include "ui/windows/screen_fit.h"
#include "ui/windows/scrolling_window.h"
#include "ui/windows/window_look.h"

namespace quorvane::ui {

namespace {

// The logo's bytes stay where the resource system keeps them, to be read when first shown.
std::span<const unsigned char> logoData() {
  const QResource logo(QStringLiteral(":/quorvane/logo.jpg"));
  return {logo.data(), static_cast<std::size_t>(logo.size())};
}

// The labels size themselves to their text, in the window's font.
void autoSizeLabels(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    label->resize(label->sizeHint().width(), label->height());
  }
}

}  // namespace

AboutBox::AboutBox() {
  // A fixed dialog's frame: the title with the close box and the window menu, nothing to minimize
  // or maximize it with. Openbox adds its own minimize box to every titled window regardless.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  applyWindowLook(*this, faceColour());
  setupUi(this);
  setFixedSize(size());
  autoSizeLabels(*this);
  programIcon->setPicture(std::make_unique<JpegPicture>(logoData()));
}

int AboutBox::exec() {
  if (isVisible()) throw EInvalidOperation("Cannot make a visible window modal");
  if (!shownBefore_) {
    centreOnActiveScreen(*this);
    shownBefore_ = true;
  }
  if (QWidget* first = firstTabStop(*this)) first->setFocus(Qt::TabFocusReason);
  const ActiveWindowKeeper activeWindow;
  return QDialog::exec();
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quorvane::ui
