# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, where no display can be opened: --help and --version (and -h, -v)
# answer on standard output and end with exit code 0 without needing a window; other arguments
# are ignored, so Qt's one-dash words are not read as -h or -v and the program goes on to start
# (and here fails for want of a display, with exit code 1).
# Run as: cmake -DPROGRAM=<quorvane> -DVERSION=<x.y.z> -P check_command_line.cmake

# arguments, apart by spaces | expected exit code | regular expression the standard output must match
set(cases
  "--help|0|^Usage: quorvane \\[options\\]\nDesktop calculator for complex numbers\\.\n.*-h, --help.*-v, --version"
  "-h|0|^Usage: quorvane \\[options\\]\n"
  "--help-all|0|^Usage: quorvane \\[options\\]\n"
  "--version|0|^quorvane ${VERSION}\n$"
  "-v|0|^quorvane ${VERSION}\n$"
  "--no-such-option --version|0|^quorvane ${VERSION}\n$"
  "a-file --help|0|^Usage: quorvane"
  "-reverse|1|^$"
  "-stylesheet x.qss|1|^$"
  "--no-such-option|1|^$")

foreach(case ${cases})
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" matched "${case}")
  separate_arguments(fields UNIX_COMMAND "${CMAKE_MATCH_1}")
  set(expected_code ${CMAKE_MATCH_2})
  set(pattern "${CMAKE_MATCH_3}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
            ${PROGRAM} ${fields}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
  if(NOT code STREQUAL expected_code)
    message(SEND_ERROR "quorvane ${fields}: exit code ${code}, expected ${expected_code}\n"
                       "standard output:\n${output}\nstandard error:\n${errors}")
  elseif(NOT output MATCHES "${pattern}")
    message(SEND_ERROR "quorvane ${fields}: standard output does not match ${pattern}:\n${output}")
  endif()
endforeach()
