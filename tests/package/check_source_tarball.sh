#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source tarball with CPack, checks that it holds the sources and no build tree,
# version control or cache, and that the whole project configures from it alone and the engine
# and the command-line tool build from it and compute.
# Usage: check_source_tarball.sh <build-dir> <work-dir> <version>
set -euo pipefail
build=$1
work=$2
version=$3
rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackSourceConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
name=quorvane-$version
tarball=$work/$name.tar.xz
entries=$(tar -tJf "$tarball")

status=0
unwanted=$(grep -E "^$name/(build[^/]*|out)/|/(\.git|__pycache__|\.cache)(/|$)|\.(pyc|profraw)$" \
  <<<"$entries" || true)
if [[ -n $unwanted ]]; then
  echo "$tarball holds what no build needs:"
  head -20 <<<"$unwanted"
  status=1
fi
for file in CMakeLists.txt LICENSE LICENSES/GPL-3.0-or-later.txt .reuse/dep5 engine/CMakeLists.txt \
  cli/CMakeLists.txt ui/main.cpp resources/logo.jpg debian/copyright debian/rules scripts/setup.sh; do
  if ! grep -qxF "$name/$file" <<<"$entries"; then
    echo "$tarball lacks $file"
    status=1
  fi
done
((status == 0)) || exit $status

tar -xJf "$tarball" -C "$work"
# Every part is configured, so that a source file missing from the tarball shows; only the
# engine and the tool are built, without optimization, to keep the test short.
cmake -S "$work/$name" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE= -DQUORVANE_WERROR=ON \
  -DQUORVANE_BUILD_BENCHMARKS=ON >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log"
  exit 1
}
cmake --build "$work/build" --target quorvane-calc -j 2 >"$work/build.log" 2>&1 || {
  tail -50 "$work/build.log"
  exit 1
}
tool=$work/build/cli/quorvane-calc
answer=$(LC_ALL=C "$tool" div 1 2 3 4)
if [[ $answer != "0.44 0.08" ]]; then
  echo "quorvane-calc div 1 2 3 4 from the tarball's build: '$answer', expected '0.44 0.08'"
  exit 1
fi
reported=$("$tool" --version)
if [[ $reported != "quorvane-calc $version" ]]; then
  echo "quorvane-calc --version from the tarball's build: '$reported'"
  exit 1
fi
echo "$tarball: $(wc -l <<<"$entries") entries; the engine and quorvane-calc build from it"
