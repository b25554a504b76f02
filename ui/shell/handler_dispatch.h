// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binding a button's click to a form's handler. This is the one place where an error that a
// handler lets escape is caught: Qt cannot carry an exception through its event loop, so the
// dispatch hands it to the application object's error display, and the program carries on with
// the window as the failed handler left it.

#include <QAbstractButton>
#include <QObject>
#include <functional>

namespace quorvane::ui {

// A click handler of a form: it receives the control that raised the event.
template <class Form>
using TNotifyEvent = void (Form::*)(QObject* Sender);

// Runs the handler; an error it lets escape goes to Application->HandleException.
void dispatchHandler(const std::function<void()>& handler);

template <class Form>
void connectHandler(QAbstractButton* button, Form* form, TNotifyEvent<Form> handler) {
  QObject::connect(button, &QAbstractButton::clicked, form, [button, form, handler] {
    dispatchHandler([button, form, handler] { (form->*handler)(button); });
  });
}

}  // namespace quorvane::ui
