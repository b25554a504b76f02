// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/handler_dispatch.h"

#include <exception>

#include "ui/shell/application.h"

namespace quorvane::ui {

void runHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Application::instance()->showError(error);
  }
}

}  // namespace quorvane::ui
