# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared part of the cross toolchains: Debian's cross compilers for the target triplet, the
# target's libraries from Debian multiarch (libmpfr-dev:<arch> and friends under
# /usr/lib/<multiarch>), and qemu-user to run the target's programs on the build machine, so that
# gtest_discover_tests and ctest work as in a native build.
#
# The including file sets QUORVANE_TARGET_TRIPLET (compiler prefix), QUORVANE_TARGET_MULTIARCH
# (Debian's library directory name), QUORVANE_TARGET_PROCESSOR and QUORVANE_TARGET_QEMU.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUORVANE_TARGET_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${QUORVANE_TARGET_MULTIARCH})

set(CMAKE_C_COMPILER ${QUORVANE_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVANE_TARGET_TRIPLET}-g++)

# Multiarch packages install into the build machine's own /usr: search there, but only in the
# target's library directory, never the build machine's (CMAKE_LIBRARY_ARCHITECTURE picks it).
set(CMAKE_FIND_ROOT_PATH /usr/${QUORVANE_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config must see the target's .pc files only; the build machine's would hand over host
# libraries that the target linker cannot use.
set(ENV{PKG_CONFIG_LIBDIR}
    "/usr/lib/${QUORVANE_TARGET_MULTIARCH}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The target's dynamic loader and libraries come from the multiarch packages (libc6:<arch>), so
# qemu needs no sysroot of its own. A packager may point QUORVANE_TARGET_EMULATOR elsewhere.
set(QUORVANE_TARGET_EMULATOR ${QUORVANE_TARGET_QEMU}
    CACHE STRING "Runs the target's programs on the build machine")
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVANE_TARGET_EMULATOR})
