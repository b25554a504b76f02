// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binding a button's click to a window's handler. This is the one place where an error that a
// handler lets escape is caught: Qt cannot carry an exception through its event loop, so the
// dispatch hands it to the application's error display, and the program carries on with the
// window as the failed handler left it.

#include <QAbstractButton>
#include <QObject>
#include <functional>

namespace quorvane::ui {

// Runs the handler; an error it lets escape goes to Application::showError.
void runHandler(const std::function<void()>& handler);

template <class Window>
void connectHandler(QAbstractButton* button, Window* window, void (Window::*handler)()) {
  QObject::connect(button, &QAbstractButton::clicked, window,
                   [window, handler] { runHandler([window, handler] { (window->*handler)(); }); });
}

}  // namespace quorvane::ui
