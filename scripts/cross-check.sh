#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the engine and quorvane-calc for aarch64 and for 32-bit x86 with the toolchain files in
# cmake/toolchains/, runs the unit tests of both under qemu-user, and feeds one deterministic
# sample of batch requests to the native and to both cross-built tools: every answer must be
# identical, byte for byte.
#
#   scripts/cross-check.sh [--count N] [--seed N] [--native-build DIR] [--full]
#
#   --count N           requests in the sample (default 50000)
#   --seed N            the generator's seed (default fixed, printed either way)
#   --native-build DIR  a native build tree that holds cli/quorvane-calc (default build/cross-native,
#                       built here)
#   --full              the long sample: 500000 requests
#
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of build and test jobs (default: one a core).
set -euo pipefail
cd "$(dirname "$0")/.."

count=50000
seed=20251216
native_build=build/cross-native
while (($#)); do
  case $1 in
    --count) count=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --native-build) native_build=$2; shift 2 ;;
    --full) count=500000; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# toolchain file (cmake/toolchains/NAME.cmake) -> the name of its build tree and answers
declare -A targets=([aarch64-linux-gnu]=aarch64 [i686-linux-gnu]=i386)
sample_dir=build/cross-sample
mkdir -p "$sample_dir"

# The suite under qemu leaves out the long sweeps; the end-to-end tests of the tool, which start
# it as a child process (qemu-user cannot do that for a foreign program without binfmt_misc), where
# the sample below checks the cross-built tool instead; and the tests of this check's own scripts,
# which run on the build machine whatever the target.
unit_test_exclusions='^(cli|slow|cross)$'

build_dir() { echo "build/cross-${targets[$1]}"; }

cross_build() {
  local target=$1 dir
  dir=$(build_dir "$target")
  echo "== cross build for $target ($dir)"
  local start=$SECONDS
  # The presets build with the optimization of the native test build (-O2), without its debug
  # information, which would slow the build down by a fifth.
  cmake --preset "cross-${targets[$target]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "   built in $((SECONDS - start)) s"
  echo "== unit tests for $target under qemu"
  start=$SECONDS
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE "$unit_test_exclusions"
  echo "   tested in $((SECONDS - start)) s"
}

# The emulator the toolchain file chose, so that the sample runs the way ctest does.
emulator_of() {
  sed -n 's/^QUORVANE_TARGET_EMULATOR:[A-Z]*=//p' "$(build_dir "$1")/CMakeCache.txt"
}

run_batch() {
  local name=$1 requests=$2
  shift 2
  local answers=$sample_dir/answers-$name.jsonl start=$SECONDS status=0
  LC_ALL=C "$@" --batch <"$requests" >"$answers" || status=$?
  if ((status != 0)); then
    local answered
    answered=$(wc -l <"$answers")
    echo "$name: the tool ended with status $status after $answered answers; the next request:"
    sed -n "$((answered + 1))p" "$requests" | cut -c1-600
    exit 1
  fi
  echo "   $name: $((SECONDS - start)) s"
}

for target in "${!targets[@]}"; do
  cross_build "$target"
done

if [[ $native_build == build/cross-native ]]; then
  echo "== native build of quorvane-calc ($native_build)"
  cmake -S . -B "$native_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON \
    -DQUORVANE_BUILD_GUI=OFF -DQUORVANE_BUILD_BENCHMARKS=OFF -DQUORVANE_BUILD_TESTS=OFF >/dev/null
  cmake --build "$native_build" -j "$jobs" --target quorvane-calc
fi
native_tool=$native_build/cli/quorvane-calc

requests=$sample_dir/requests.jsonl
echo "== sample: $count requests, seed $seed"
python3 tests/cross/make_sample.py --seed "$seed" --count "$count" >"$requests"

run_batch native "$requests" "$native_tool"
answer_files=("native=$sample_dir/answers-native.jsonl")
for target in "${!targets[@]}"; do
  name=${targets[$target]}
  read -ra emulator <<<"$(emulator_of "$target")"
  run_batch "$name" "$requests" "${emulator[@]}" "$(build_dir "$target")/cli/quorvane-calc"
  answer_files+=("$name=$sample_dir/answers-$name.jsonl")
done

echo "== comparing answers"
ops=$(python3 tests/cross/make_sample.py --list-ops)
python3 tests/cross/compare_answers.py "$requests" "$ops" "${answer_files[@]}"

# Phase portraits: the same expression, range and size must give the same PNG bytes everywhere.
echo "== comparing plots"
plots=("sin(z)" "(z^2-1)/(z^2+1)" "exp(1/z)" "ln(z)+z^-3" "atan(z)/(z-0.5i)")
for i in "${!plots[@]}"; do
  args=(plot "${plots[$i]}" --size 64x48 --re -2.5:1.5 --im -1.5:1.5)
  LC_ALL=C "$native_tool" "${args[@]}" --output "$sample_dir/plot-$i-native.png"
  for target in "${!targets[@]}"; do
    name=${targets[$target]}
    read -ra emulator <<<"$(emulator_of "$target")"
    LC_ALL=C "${emulator[@]}" "$(build_dir "$target")/cli/quorvane-calc" "${args[@]}" \
      --output "$sample_dir/plot-$i-$name.png"
    if ! cmp -s "$sample_dir/plot-$i-native.png" "$sample_dir/plot-$i-$name.png"; then
      echo "plot ${plots[$i]}: $name draws other bytes than native"
      exit 1
    fi
  done
done
echo "   ${#plots[@]} plots identical"
