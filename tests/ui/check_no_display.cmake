# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where no display can be opened; it must say so on standard error and end
# with exit code 1 (not abort). Run as: cmake -DPROGRAM=<quorvane> -P check_no_display.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
          ${PROGRAM}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors
  TIMEOUT 60)
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "exit code ${result}, expected 1; standard error:\n${errors}")
endif()
if(NOT errors MATCHES "quorvane: cannot open a display")
  message(FATAL_ERROR "standard error does not say why:\n${errors}")
endif()
