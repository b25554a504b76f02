#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need and is missing, builds the window and quorvane-calc in
# the release tree (build/release, the test command's main build), and opens the calculator
# window. On a machine without a display it starts the window on a virtual X server instead,
# saves a screenshot of the screen and says where it is, then closes the window.
#   QUORVANE_SCREENSHOT       where the screenshot goes (default build/release/quorvane-window.png)
#   CMAKE_BUILD_PARALLEL_LEVEL  how many compiler jobs the build runs at once
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
scripts/setup.sh run
cmake --preset release
# The man pages too, so that `cmake --install build/release` has everything it installs.
cmake --build --preset release --target quorvane quorvane-calc quorvane_documents
program=$build/ui/quorvane

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec "$program"
fi

screenshot=${QUORVANE_SCREENSHOT:-$build/quorvane-window.png}
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the pipe once it takes clients.
exec {display_fd}< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 2>/dev/null)
pids+=($!)
read -r -t 10 -u "$display_fd" number || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

# Polls a command for up to ten seconds.
wait_for() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# A window manager, for the window's frame and caption.
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || true

"$program" &
pids+=($!)
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "${pids[-1]}" --name '^Quorvane$' 2>/dev/null | head -1) || true
  [[ -n $window ]] && break
  sleep 0.1
done
if [[ -z $window ]]; then
  echo "The calculator window did not appear on the virtual display." >&2
  exit 1
fi
# Mapped is not yet painted: wait until the window shows more than its background colour.
wait_for sh -c "test \$(import -window $window -format %k info:) -gt 16" || true
import -window root "$screenshot"
echo "No display here: the calculator ran on a virtual X server (Xvfb $DISPLAY)."
echo "Screenshot of its window: $(realpath "$screenshot")"
