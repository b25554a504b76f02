// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QEvent>
#include <QTimer>
#include <string>

#include "engine/complex/arithmetic_from_texts.h"
#include "engine/complex/trig_form.h"
#include "engine/plot/draw_click.h"
#include "ui/controls/cut_text_tip.h"
#include "ui/controls/edit_fields.h"
#include "ui/shell/application.h"
#include "ui/windows/window_look.h"

namespace quorvane::ui {

namespace {

// The four operand texts, owned for as long as the engine reads them.
struct OperandStrings {
  std::string num1Re;
  std::string num1Im;
  std::string num2Re;
  std::string num2Im;

  OperandTexts views() const { return {num1Re, num1Im, num2Re, num2Im}; }
};

OperandStrings operandStrings(const MainWindow& window) {
  return {window.num1Re->text().toStdString(), window.num1Im->text().toStdString(),
          window.num2Re->text().toStdString(), window.num2Im->text().toStdString()};
}

// The application's format; the default under a plain QApplication.
NumberFormat numberFormat() {
  const Application* application = Application::instance();
  return application != nullptr ? application->numberFormat() : NumberFormat{};
}

// Both result fields are written only once both parts have been computed and printed.
void showArithmetic(MainWindow& window, ArithmeticOperator op) {
  const ArithmeticResult result =
      calculateFromTexts(operandStrings(window).views(), op, numberFormat());
  writeFieldText(*window.resultRe, QString::fromStdString(result.re));
  writeFieldText(*window.resultIm, QString::fromStdString(result.im));
}

}  // namespace

MainWindow::MainWindow() {
  applyWindowLook(*clientArea(), mainWindowBackground());
  {
    const WindowFontAsApplicationFont onlyTheWindowFont;
    setupUi(clientArea());
  }
  adoptDescription();
  // Results are often longer than their fields; the whole text stays within reach.
  for (QLineEdit* result : {resultRe, resultIm, trigonometricResult}) new CutTextTip(*result);
  connectHandler(plusButton, this, &MainWindow::showSum);
  connectHandler(minusButton, this, &MainWindow::showDifference);
  connectHandler(multiplyButton, this, &MainWindow::showProduct);
  connectHandler(divideButton, this, &MainWindow::showQuotient);
  connectHandler(trigonometricButton, this, &MainWindow::showTrigonometricForm);
  connectHandler(drawButton, this, &MainWindow::drawNumbers);
  connectHandler(aboutButton, this, &MainWindow::showAboutBox);
  // The About box is not needed for the first paint, so it is made right after it (eventFilter)
  // and kept until the main window goes, so that "About" always finds it ready.
  clientArea()->installEventFilter(this);
}

AboutBox& MainWindow::aboutBox() {
  if (aboutBox_ == nullptr) aboutBox_ = std::make_unique<AboutBox>();
  return *aboutBox_;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clientArea() && event->type() == QEvent::Paint) {
    clientArea()->removeEventFilter(this);
    // Once the painted window has reached the screen.
    QTimer::singleShot(0, this, [this] { runHandler([this] { aboutBox(); }); });
  }
  return ScrollingWindow::eventFilter(watched, event);
}

void MainWindow::showSum() {
  showArithmetic(*this, ArithmeticOperator::Add);
}

void MainWindow::showDifference() {
  showArithmetic(*this, ArithmeticOperator::Subtract);
}

void MainWindow::showProduct() {
  showArithmetic(*this, ArithmeticOperator::Multiply);
}

void MainWindow::showQuotient() {
  showArithmetic(*this, ArithmeticOperator::Divide);
}

void MainWindow::showTrigonometricForm() {
  const std::string re = num1Re->text().toStdString();
  const std::string im = num1Im->text().toStdString();
  writeFieldText(*trigonometricResult,
                 QString::fromStdString(trigFormFromTexts(re, im, numberFormat())));
}

// The frame, axes and tick marks are drawn before any field is converted, so they stay on the
// picture whatever error a field brings.
void MainWindow::drawNumbers() {
  const int width = plotArea->width();
  const int height = plotArea->height();
  Canvas& canvas = plotArea->canvas();
  drawClick(canvas, width, height, operandStrings(*this).views(), numberFormat());
}

void MainWindow::showAboutBox() {
  aboutBox().exec();
}

}  // namespace quorvane::ui
