#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Quorvane needs, only those that are missing:
#   scripts/setup.sh run    what building and running the window and quorvane-calc need
#   scripts/setup.sh test   that and everything the tests need (the default): the test libraries,
#                           the cross compilers with the foreign architectures' libraries, qemu,
#                           weston, the distributions' checks
# Another package manager at work (apt, unattended-upgrades, a software centre) holds the package
# lock: this waits for it up to QUORVANE_APT_LOCK_WAIT seconds (default 600), then stops and says
# what to do.
set -euo pipefail

mode=${1:-test}
if [[ $mode != run && $mode != test ]]; then
  echo "usage: $0 [run|test]" >&2
  exit 2
fi

run_packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config
  # engine and command-line tool
  libmpfr-dev libgmp-dev libmpc-dev libcli11-dev nlohmann-json3-dev libpng-dev
  # the functions' middle stage: Arb's ball arithmetic
  libflint-arb-dev
  # quorvane-calc's interactive prompt: line editing and history
  libedit-dev
  # quorvane-calc's shell completions are written at build time from its help, by a script
  python3
  # desktop program; its form font stands in from fonts-urw-base35, its start-up probe uses Xlib;
  # Qt's GUI library ships the JPEG plugin that reads the About box's logo; the launcher icon's
  # sizes are rendered from its SVG drawing
  qt6-base-dev qt6-base-dev-tools libqt6gui6 fonts-urw-base35 libx11-dev librsvg2-bin
  # the window on Wayland
  qt6-wayland
  # scripts/run.sh on a machine without a display: a virtual X server, a window manager, and the
  # tools that find the window and take its screenshot
  xvfb openbox xdotool x11-utils imagemagick
)
test_packages=(
  # compilers and tools of the sanitizer, fuzz and format checks
  clang libclang-rt-14-dev libfuzzer-14-dev clang-format
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev python3-mpmath
  # the proofs of the fast functions' error bounds (scripts/check-proofs.sh)
  gappa sollya
  xclip x11-apps locales
  # end-to-end tests: Debian's Python with D-Bus bindings, a session bus and the accessibility bus
  python3 python3-dbus dbus-daemon at-spi2-core
  # weston's headless compositor for the Wayland test
  weston
  # the distributions' checks: licences, the Debian packages, the desktop entry and the AppStream
  # data, and the shells whose completions are checked
  reuse lintian debhelper desktop-file-utils appstream zsh fish
  # cross builds for aarch64 and 32-bit x86 (scripts/cross-check.sh), run under qemu-user. The
  # i686 cross compiler rather than g++-multilib, which conflicts with the other cross compilers.
  g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user
)
# The cross builds' target libraries come from Debian multiarch: the same packages for each
# foreign architecture.
# Arb's runtime library only: its -dev package needs libflint-dev, which is not Multi-Arch and so
# cannot sit beside the build machine's; the cross builds use the build machine's Arb headers.
cross_packages=(libmpfr-dev libgmp-dev libmpc-dev libpng-dev libedit-dev libgtest-dev libgmock-dev
  libflint-arb2)
cross_architectures=(arm64 i386)

packages=("${run_packages[@]}")
if [[ $mode == test ]]; then
  packages+=("${test_packages[@]}")
  for arch in "${cross_architectures[@]}"; do
    for p in "${cross_packages[@]}"; do
      packages+=("$p:$arch")
    done
  done
else
  cross_architectures=()
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi

lock_wait=${QUORVANE_APT_LOCK_WAIT:-600}
deadline=$((SECONDS + lock_wait))

remaining() {
  local left=$((deadline - SECONDS))
  echo $((left > 0 ? left : 0))
}

# apt-get install waits for dpkg's lock by itself when told how long; apt-get update (the lock of
# the package lists) and dpkg do not, so until_unlocked tries them again.
apt_get() {
  "${sudo[@]}" apt-get -o "DPkg::Lock::Timeout=$(remaining)" "$@"
}

as_root() {
  "${sudo[@]}" "$@"
}

# What apt-get and dpkg say when a lock is held: apt-get about dpkg's lock once its timeout has
# passed, about the package lists' and the archives' lock at once; dpkg about its own lock.
lock_errors='could not get lock|unable to lock|unable to acquire the dpkg frontend lock'
lock_errors+='|locked by another'

# Runs the command, passing its output through; while it fails because another package manager
# holds a lock, runs it again, until the deadline.
until_unlocked() {
  local errors status
  errors=$(mktemp)
  while true; do
    status=0
    { "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2; } 3>&1 || status=$?
    if ((status == 0)) || ! grep -qiE "$lock_errors" "$errors"; then
      rm -f "$errors"
      return "$status"
    fi
    if (($(remaining) == 0)); then
      rm -f "$errors"
      cat >&2 <<EOF
Another package manager (apt, dpkg, unattended-upgrades, a software centre) has held the
package lock for more than ${lock_wait} s. Let it finish (ps -C apt,apt-get,dpkg,unattended-upgr
shows it), then run scripts/setup.sh $mode again; QUORVANE_APT_LOCK_WAIT=SECONDS waits longer.
EOF
      return "$status"
    fi
    echo "Another package manager holds the package lock; waiting for it ($(remaining) s left)" >&2
    local pause
    pause=$(remaining)
    sleep $((pause < 2 ? pause : 2))
  done
}

if ((${#cross_architectures[@]} > 0)); then
  foreign=$(dpkg --print-foreign-architectures)
  for arch in "${cross_architectures[@]}"; do
    if ! grep -qx "$arch" <<<"$foreign"; then
      until_unlocked as_root dpkg --add-architecture "$arch"
    fi
  done
fi
echo "Installing: ${missing[*]}"
until_unlocked apt_get update -qq
DEBIAN_FRONTEND=noninteractive until_unlocked apt_get install -y -qq --no-install-recommends \
  "${missing[@]}"
