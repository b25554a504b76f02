// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the logo, the product's name and version, the maker's copyright notice and
// e-mail address, and "OK". It has no code of its own beyond giving the logo its picture: the
// layout is the stored description Unit3.ui, and showing, closing and placing it are the dialog
// form's behaviour (forms/dialog_form.h).

#include "forms/dialog_form.h"
#include "ui_Unit3.h"

namespace quorvane::ui {

class TAboutBox : public TDialogForm, public ::Ui::TAboutBox {
  Q_OBJECT

 public:
  TAboutBox();
};

extern TAboutBox* AboutBox;

}  // namespace quorvane::ui
