// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: two complex numbers typed as four texts, the four arithmetic buttons with
// their two result fields, "Trigonometric" with its text field, "Draw" with its picture area,
// and "About". The layout is the stored description Unit1.ui; the handlers read the operand
// texts, let the engine compute, and write the results back. They catch nothing: an error ends a
// handler where it arises, and the shell's dispatch reports it (shell/handler_dispatch.h).

#include "complex/calc_state.h"
#include "forms/scrolling_form.h"
#include "ui_Unit1.h"

namespace quorvane::ui {

class TForm1 : public TScrollingForm, public ::Ui::TForm1 {
  Q_OBJECT

 public:
  TForm1();

  void ButtonPlusClick(QObject* Sender);
  void ButtonMinusClick(QObject* Sender);
  void ButtonMulClick(QObject* Sender);
  void ButtonDivClick(QObject* Sender);
  void Button1Click(QObject* Sender);
  void DrawButtonClick(QObject* Sender);
  void Button2Click(QObject* Sender);
};

extern TForm1* Form1;

// The handlers' shared scratch record; every handler fills afresh what it uses.
extern CalcState calcState;

}  // namespace quorvane::ui
