#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the optimized build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the cross builds for aarch64 and i686 under
# qemu-user with their answers compared to the native ones, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

echo "== formatting"
scripts/check-format.sh

jobs=$(nproc)

echo "== optimized build"
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$jobs"

echo "== sanitizer build (ASan, UBSan)"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$jobs"

echo "== cross builds for aarch64 and i686 under qemu-user"
scripts/cross-check.sh --native-build build/release

if [[ -f fuzz/CMakeLists.txt ]]; then
  echo "== fuzzers (short runs)"
  cmake --preset fuzz
  cmake --build --preset fuzz
  ctest --preset fuzz
fi
