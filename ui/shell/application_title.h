// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application title, made from the executable's path:
//   1. the first 255 characters of the path;
//   2. (a conversion between character sets that plain text does not need here);
//   3. everything up to and including the last path separator dropped ("/", or "\" of a
//      Windows path);
//   4. the rest cut at its first ".";
//   5. every character but the first lower-cased.
// So CALC.EXE gives Calc, zCalc.Final.exe gives zcalc and MyCalc.exe gives Mycalc.

#include <QString>

namespace quorvane::ui {

QString applicationTitle(const QString& executablePath);

}  // namespace quorvane::ui
