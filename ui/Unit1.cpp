// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <string>

#include "Unit3.h"
#include "complex/arithmetic_from_texts.h"
#include "controls/edit_fields.h"
#include "forms/form_look.h"
#include "plot/draw_click.h"
#include "shell/handler_dispatch.h"
#include "trig/trig_form.h"

namespace quorvane::ui {

TForm1* Form1 = nullptr;
CalcState calcState;

namespace {

// The four operand texts, owned for as long as the engine reads them.
struct OperandStrings {
  std::string num1Re;
  std::string num1Im;
  std::string num2Re;
  std::string num2Im;

  OperandTexts views() const { return {num1Re, num1Im, num2Re, num2Im}; }
};

OperandStrings operandStrings(const TForm1& form) {
  return {form.Num1Re->text().toStdString(), form.Num1Im->text().toStdString(),
          form.Num2Re->text().toStdString(), form.Num2Im->text().toStdString()};
}

// Both result fields are written only once both parts have been computed and printed.
void showArithmetic(TForm1& form, ArithmeticOperator op) {
  const ResultTexts result = calculateFromTexts(calcState, operandStrings(form).views(), op);
  writeFieldText(*form.ResultRe, QString::fromStdString(result.re));
  writeFieldText(*form.ResultIm, QString::fromStdString(result.im));
}

}  // namespace

TForm1::TForm1() {
  applyFormLook(*ClientArea(), SystemColour::InactiveCaptionText());
  setupUi(ClientArea());
  adoptDescription();
  connectHandler(ButtonPlus, this, &TForm1::ButtonPlusClick);
  connectHandler(ButtonMinus, this, &TForm1::ButtonMinusClick);
  connectHandler(ButtonMul, this, &TForm1::ButtonMulClick);
  connectHandler(ButtonDiv, this, &TForm1::ButtonDivClick);
  connectHandler(Button1, this, &TForm1::Button1Click);
  connectHandler(DrawButton, this, &TForm1::DrawButtonClick);
  connectHandler(Button2, this, &TForm1::Button2Click);
}

void TForm1::ButtonPlusClick(QObject* /*Sender*/) {
  showArithmetic(*this, ArithmeticOperator::Add);
}

void TForm1::ButtonMinusClick(QObject* /*Sender*/) {
  showArithmetic(*this, ArithmeticOperator::Subtract);
}

void TForm1::ButtonMulClick(QObject* /*Sender*/) {
  showArithmetic(*this, ArithmeticOperator::Multiply);
}

void TForm1::ButtonDivClick(QObject* /*Sender*/) {
  showArithmetic(*this, ArithmeticOperator::Divide);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  const std::string re = Num1Re->text().toStdString();
  const std::string im = Num1Im->text().toStdString();
  writeFieldText(*TrigResult1, QString::fromStdString(trigFormFromTexts(calcState, re, im)));
}

// The frame, axes and tick marks are drawn before any field is converted, so they stay on the
// picture whatever error a field brings.
void TForm1::DrawButtonClick(QObject* /*Sender*/) {
  const int width = Image1->width();
  const int height = Image1->height();
  quorvane::Canvas& canvas = Image1->Canvas();
  drawClick(calcState, canvas, width, height, operandStrings(*this).views());
}

void TForm1::Button2Click(QObject* /*Sender*/) {
  AboutBox->ShowModal();
}

}  // namespace quorvane::ui
