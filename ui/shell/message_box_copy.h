// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ctrl+C (the platform's Copy keys) in a message box copies the box as plain text, its caption on
// the first line and its message on the next, so that a user can paste an error into a report.
// Qt does this by itself on some platforms only.

#include <QMessageBox>
#include <QString>

namespace quorvane::ui {

// Copy puts the box's caption and `message` on the clipboard: the message as given, which may
// differ from the text shown (error_text.h's wrappableText).
void enableCopy(QMessageBox& box, const QString& message);

}  // namespace quorvane::ui
