// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace quorvane::ui {

namespace {

void print(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const QString program =
      arguments.isEmpty() ? QStringLiteral("quorvane") : QFileInfo(arguments.first()).fileName();

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Desktop calculator for complex numbers."));
  // Qt's own options come with one dash and a word (-platform, -reverse, -stylesheet): read as
  // one word each they are unknown and ignored, not taken apart into -h or -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Unknown options are no error: they are ignored, as is everything else on the line.
  parser.parse(arguments);

  // Qt adds --help-all for its own options too; the program answers it as --help.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    QString text = parser.helpText();
    // The usage line names the program as it was started, without the application object that
    // would otherwise supply the name.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    text.replace(0, end, QStringLiteral("Usage: %1 [options]").arg(program));
    print(text);
    return 0;
  }
  if (parser.isSet(version)) {
    print(QStringLiteral("%1 %2\n").arg(program, QStringLiteral(QUORVANE_VERSION)));
    return 0;
  }
  return std::nullopt;
}

}  // namespace quorvane::ui
