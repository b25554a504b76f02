// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application_icon.h"

#include <QPixmap>

#include "quorvane.xpm"

namespace quorvane::ui {

QIcon applicationIcon() {
  return QIcon(QPixmap(quorvane_xpm));
}

}  // namespace quorvane::ui
