// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include <QLabel>
#include <QResource>

#include "controls/graphics.h"
#include "forms/form_look.h"

namespace quorvane::ui {

TAboutBox* AboutBox = nullptr;

namespace {

// The logo's bytes stay where the resource system keeps them; only the header is read now.
std::span<const unsigned char> logoData() {
  const QResource logo(QStringLiteral(":/quorvane/logo.jpg"));
  return {logo.data(), static_cast<std::size_t>(logo.size())};
}

// The labels size themselves to their text, in the form's font.
void autoSizeLabels(QWidget& form) {
  for (QLabel* label : form.findChildren<QLabel*>()) {
    label->resize(label->sizeHint().width(), label->height());
  }
}

}  // namespace

TAboutBox::TAboutBox() {
  applyFormLook(*this, SystemColour::BtnFace());
  setupUi(this);
  setFixedSize(size());
  autoSizeLabels(*this);
  ProgramIcon->setPicture(std::make_unique<TJPEGImage>(logoData()));
}

}  // namespace quorvane::ui
