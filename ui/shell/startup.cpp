// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/startup.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ui/shell/error_text.h"

namespace quorvane::ui {

namespace {

void print(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}

QtMessageHandler previousHandler = nullptr;

void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (previousHandler != nullptr) previousHandler(type, context, text);
    return;
  }
  std::fprintf(stderr, "quorvane: cannot open a display, so the program cannot start: %s\n",
               qPrintable(text));
  std::fflush(stderr);
  std::_Exit(kStartupFailureExitCode);
}

// The write end of the watcher's pipe, for the signal handler.
volatile sig_atomic_t signalPipe = -1;

extern "C" void onTerminate(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a pending end; nothing more to say.
  [[maybe_unused]] const ssize_t written = write(signalPipe, &byte, 1);
  errno = savedErrno;
}

struct FaultLocation {
  QString moduleName;
  std::uintptr_t offset;
};

// Where the error was met: the module holding this code and the code's offset in it. A C++
// exception carries no fault address, so the place that reports it stands in.
[[gnu::noinline]] FaultLocation faultLocation() {
  const void* here = __builtin_return_address(0);
  Dl_info info{};
  if (dladdr(here, &info) == 0 || info.dli_fname == nullptr) {
    return {QCoreApplication::applicationName(), reinterpret_cast<std::uintptr_t>(here)};
  }
  return {
      QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName(),
      reinterpret_cast<std::uintptr_t>(here) - reinterpret_cast<std::uintptr_t>(info.dli_fbase)};
}

void showApplicationError(const std::exception& error) {
  const FaultLocation location = faultLocation();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                  startupErrorText(identifyError(error), location.moduleName, location.offset),
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

class QuitOnClose : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) QCoreApplication::quit();
    return QObject::eventFilter(watched, event);
  }
};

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

NoDisplayGuard::NoDisplayGuard() {
  previousHandler = qInstallMessageHandler(endWithoutDisplay);
}

NoDisplayGuard::~NoDisplayGuard() {
  qInstallMessageHandler(previousHandler);
}

SessionEndWatcher::SessionEndWatcher() {
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then SIGTERM keeps its default
  signalPipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEndWatcher::sessionEnded);
  struct sigaction action {};
  action.sa_handler = onTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

SessionEndWatcher::~SessionEndWatcher() {
  if (notifier_ == nullptr) return;
  signal(SIGTERM, SIG_DFL);
  signalPipe = -1;
  delete notifier_;
  close(pipe_[0]);
  close(pipe_[1]);
}

void SessionEndWatcher::sessionEnded() {
  char bytes[16];
  while (read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  // Every loop ends, a modal one (the About box, an error box) as well as the main loop.
  QCoreApplication::exit(0);
}

int runStartupSequence(const std::function<int()>& sequence) {
  try {
    return sequence();
  } catch (const std::exception& error) {
    showApplicationError(error);
    return kStartupFailureExitCode;
  }
}

int runMainWindow(QWidget& mainWindow) {
  QuitOnClose quitOnClose;
  mainWindow.installEventFilter(&quitOnClose);
  mainWindow.show();
  const int exitCode = QApplication::exec();
  mainWindow.removeEventFilter(&quitOnClose);
  return exitCode;
}

}  // namespace quorvane::ui
