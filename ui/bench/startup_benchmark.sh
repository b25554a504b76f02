#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: time from launch to the main window being shown, and peak memory, of the
# calculator next to two minimal Qt Widgets windows, an empty one and one with 20 widgets with
# text, under a real X server (Xvfb, no window manager). Goal: at most 1.05 times the time and the
# peak memory of the window with 20 widgets.
#
# Usage: ui/bench/startup_benchmark.sh [build-dir] [runs]
# The build needs -DQUORVANE_BUILD_BENCHMARKS=ON. Uses $DISPLAY if set, else starts Xvfb.
set -euo pipefail
build=${1:-build/release}
runs=${2:-20}

xvfb_pid=
cleanup() { if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  for n in $(seq 90 120); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then break; fi
  done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
fi
export QT_QPA_PLATFORM=xcb

"$build/ui/bench/quorvane-startup-probe" "$runs" "$build/ui/quorvane" \
  "$build/ui/bench/quorvane-minimal-window" "$build/ui/bench/quorvane-minimal-text-window"
