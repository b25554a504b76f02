#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the optimized build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the cross builds for aarch64 and i686 under
# qemu-user with their answers compared to the native ones, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)

echo "== optimized build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_BUILD_BENCHMARKS=ON
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$jobs" -LE 'slow'

echo "== sanitizer build (ASan, UBSan)"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
cmake --build build/sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -LE 'slow|nosanitize'

echo "== cross builds for aarch64 and i686 under qemu-user"
scripts/cross-check.sh --native-build build/release

if [[ -f fuzz/CMakeLists.txt ]]; then
  echo "== fuzzers (short runs)"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUORVANE_BUILD_FUZZERS=ON -DQUORVANE_BUILD_TESTS=OFF
  cmake --build build/fuzz --target quorvane_fuzzers
  ctest --test-dir build/fuzz --output-on-failure -L fuzz
fi
