// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application_title.h"

#include <algorithm>

namespace quorvane::ui {

namespace {
// Derives a short display title from an executable's path by cutting the text in stages, without
// touching the file system.
constexpr qsizetype kMaxPathLength = 255;
}

QString applicationTitle(const QString& executablePath) {
  const QString path = executablePath.left(kMaxPathLength);
  // With no separator both searches give -1, so mid(0) keeps the whole path.
  const qsizetype lastSeparator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  QString name = path.mid(lastSeparator + 1);
  const qsizetype firstDot = name.indexOf(u'.');
  if (firstDot >= 0) name.truncate(firstDot);
  return name.left(1) + name.mid(1).toLower();
}

}  // namespace quorvane::ui
