// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A result field that is narrower than its text shows only the text's beginning; this offers the
// whole text elsewhere. While the text does not fit, it is the field's tooltip and follows the
// field's own accessible description, after a colon, so that a screen reader reads it too; while
// it fits, the field has no tooltip and its own description. It follows every change of the text,
// the field's size and its font. The field's layout and looks stay as they are.

#include <QLineEdit>
#include <QObject>
#include <QString>

namespace quorvane::ui {

class CutTextTip : public QObject {
  Q_OBJECT

 public:
  // Owned by the field; the field's accessible description now is its own one.
  explicit CutTextTip(QLineEdit& field);

  // Whether the field's whole text fits the part of the field that shows text.
  static bool textFits(const QLineEdit& field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void update();

  QLineEdit& field_;
  QString description_;
};

}  // namespace quorvane::ui
