#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release
# Until the window exists, the command-line tool shows the engine at work.
echo "quorvane-calc div 1 2 3 4:"
build/release/cli/quorvane-calc div 1 2 3 4
