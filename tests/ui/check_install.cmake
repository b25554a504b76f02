# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh folder and checks that the programs, the icon, the desktop
# entry, the AppStream metadata and the shell completions are there.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(installed
    bin/quorvane
    bin/quorvane-calc
    share/applications/invalid.quorvane.Quorvane.desktop
    share/metainfo/invalid.quorvane.Quorvane.metainfo.xml
    share/icons/hicolor/32x32/apps/invalid.quorvane.Quorvane.png
    share/icons/hicolor/scalable/apps/invalid.quorvane.Quorvane.svg
    share/bash-completion/completions/quorvane-calc)
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/invalid.quorvane.Quorvane.desktop entry)
foreach(line "Name=Quorvane" "Exec=quorvane" "Icon=invalid.quorvane.Quorvane")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(READ ${PREFIX}/share/metainfo/invalid.quorvane.Quorvane.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the AppStream metadata lacks version ${VERSION}")
endif()
