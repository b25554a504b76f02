# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit x86 (Debian i386). Needs g++-i686-linux-gnu, qemu-user and the :i386 libraries that
# scripts/setup.sh lists. Debian's i686 cross compiler is used rather than g++ -m32: the multilib
# packages conflict with the other cross compilers.
set(QUORVANE_TARGET_TRIPLET i686-linux-gnu)
set(QUORVANE_TARGET_MULTIARCH i386-linux-gnu)
set(QUORVANE_TARGET_PROCESSOR i686)
set(QUORVANE_TARGET_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-multiarch.cmake)
