// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/message_box_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

namespace quorvane::ui {

void enableCopy(QMessageBox& box, const QString& message) {
  // A shortcut of the box's window goes before the key handling of whatever has the focus there.
  auto* copy = new QShortcut(QKeySequence::Copy, &box);
  QObject::connect(copy, &QShortcut::activated, &box, [&box, message] {
    QGuiApplication::clipboard()->setText(box.windowTitle() + u'\n' + message + u'\n');
  });
}

}  // namespace quorvane::ui
