// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: two complex numbers typed as four texts, the four arithmetic buttons with
// their two result fields, "Trigonometric" with its text field, "Draw" with its picture area,
// and "About". The layout is the Designer description main_window.ui; the handlers read the
// operand texts, let the engine compute, and write the results back. They catch nothing: an error
// ends a handler where it arises, and the shell's dispatch reports it (shell/application.h).

#include <memory>

#include "ui/about_box.h"
#include "ui/windows/scrolling_window.h"
#include "ui_main_window.h"

namespace quorvane::ui {

class MainWindow : public ScrollingWindow, public ::Ui::MainWindow {
  Q_OBJECT

 public:
  MainWindow();

  // The one About box, made after the main window's first paint, or here if asked for sooner.
  AboutBox& aboutBox();

 private:
  // The buttons' handlers, in the order of the buttons.
  void showSum();
  void showDifference();
  void showProduct();
  void showQuotient();
  void showTrigonometricForm();
  void drawNumbers();
  void showAboutBox();

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Destroyed before the main window's own controls, as it was made after them.
  std::unique_ptr<AboutBox> aboutBox_;
};

}  // namespace quorvane::ui
