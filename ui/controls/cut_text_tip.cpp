// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/cut_text_tip.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quorvane::ui {

namespace {

// QLineEdit keeps this many pixels free on either side of the text inside its contents rectangle.
constexpr int kLineEditTextMargin = 2;

}  // namespace

CutTextTip::CutTextTip(QLineEdit& field)
    : QObject(&field), field_(field), description_(field.accessibleDescription()) {
  connect(&field, &QLineEdit::textChanged, this, &CutTextTip::update);
  field.installEventFilter(this);
  update();
}

bool CutTextTip::textFits(const QLineEdit& field) {
  // The rectangle the line edit paints its text into, found as the line edit itself finds it.
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = field.contentsRect();
  option.lineWidth = field.hasFrame()
                         ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = field.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                             .marginsRemoved(field.textMargins());
  const int room = contents.width() - 2 * kLineEditTextMargin;
  return field.fontMetrics().horizontalAdvance(field.text()) <= room;
}

bool CutTextTip::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange) {
    update();
  }
  return QObject::eventFilter(watched, event);
}

void CutTextTip::update() {
  const bool fits = textFits(field_);
  const QString tip = fits ? QString() : field_.text();
  if (field_.toolTip() != tip) field_.setToolTip(tip);
  const QString description = fits ? description_ : description_ + QStringLiteral(": ") + tip;
  if (field_.accessibleDescription() != description) field_.setAccessibleDescription(description);
}

}  // namespace quorvane::ui
