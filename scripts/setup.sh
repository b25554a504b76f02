#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, running and testing Quorvane needs.
# Safe to run again: it only asks apt for what is missing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev libfuzzer-14-dev
  clang-format
  # engine and command-line tool
  libmpfr-dev libgmp-dev libmpc-dev libcli11-dev nlohmann-json3-dev libpng-dev
  # quorvane-calc's interactive prompt: line editing and history
  libedit-dev
  # desktop program; its form font stands in from fonts-urw-base35, its start-up probe uses Xlib
  qt6-base-dev qt6-base-dev-tools libjpeg62-turbo-dev fonts-urw-base35 libx11-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the reference of the expression language's functions
  python3-mpmath
  xvfb xdotool xclip openbox x11-utils x11-apps imagemagick locales
  # end-to-end tests: Debian's Python with D-Bus bindings, a session bus and the accessibility bus
  python3 python3-dbus dbus-daemon at-spi2-core
  # the window on Wayland: Qt's Wayland plugin, and weston's headless compositor for its test
  qt6-wayland weston
  # the distributions' checks: licences, the package, the desktop entry and the AppStream data
  reuse lintian desktop-file-utils appstream
  # cross builds for aarch64 and 32-bit x86 (scripts/cross-check.sh), run under qemu-user. The
  # i686 cross compiler rather than g++-multilib, which conflicts with the other cross compilers.
  g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user
)
# The target libraries come from Debian multiarch: the same packages for each foreign architecture.
cross_architectures=(arm64 i386)
for arch in "${cross_architectures[@]}"; do
  for p in libmpfr-dev libgmp-dev libmpc-dev libpng-dev libedit-dev libgtest-dev libgmock-dev; do
    packages+=("$p:$arch")
  done
done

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
foreign=$(dpkg --print-foreign-architectures)
for arch in "${cross_architectures[@]}"; do
  if ! grep -qx "$arch" <<<"$foreign"; then
    "${sudo[@]}" dpkg --add-architecture "$arch"
  fi
done
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
