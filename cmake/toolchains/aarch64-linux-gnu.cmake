# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit ARM (Debian arm64). Needs g++-aarch64-linux-gnu, qemu-user and the :arm64 libraries
# that scripts/setup.sh lists.
set(QUORVANE_TARGET_TRIPLET aarch64-linux-gnu)
set(QUORVANE_TARGET_MULTIARCH aarch64-linux-gnu)
set(QUORVANE_TARGET_PROCESSOR aarch64)
set(QUORVANE_TARGET_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-multiarch.cmake)
