// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application_icon.h"

#include <QPixmap>

#include "resources/quorvane.xpm"

namespace quorvane::ui {

QIcon applicationIcon() {
  return QIcon(QPixmap(quorvane_xpm));
}

}  // namespace quorvane::ui
