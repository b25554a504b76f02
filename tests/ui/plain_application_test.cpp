// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error display under a plain QApplication, as in a tool built on these windows: a handler's
// error is shown all the same, captioned with the executable's title, although there is no
// application object of the program's own to ask for it.

#include <QApplication>
#include <QtTest>

#include "engine/errors.h"
#include "tests/ui/test_support.h"
#include "ui/shell/application.h"

using namespace quorvane;
using namespace quorvane::ui;

class PlainApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void handlerErrorIsShownWithoutTheProgramsApplicationObject() {
    QCOMPARE(Application::instance(), nullptr);
    const auto box = test::answerMessageBox([] { runHandler([] { throw EZeroDivide(); }); });
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("quorvane_plain_application_tests"));
    QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
  }
};

QTEST_MAIN(PlainApplicationTest)
#include "plain_application_test.moc"
