#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a copy of the source tree, as a distribution would
# (dpkg-buildpackage -us -uc -b, the project's own tests off), and checks them: quorvane holds the
# window with its desktop entry, AppStream data and icons, quorvane-calc the terminal tool with its
# completions and depends on no Qt library, both carry the man pages, changelog and copyright
# file, and lintian finds no error and no warning in either.
# dpkg-buildpackage writes into the parent of the tree it builds: the copy is in <work-dir>.
# Usage: check_debian_package.sh <source-dir> <work-dir> [jobs]
set -euo pipefail
source_dir=$1
work=$2
jobs=${3:-2}
rm -rf "$work"
mkdir -p "$work/quorvane"
# The files a clean checkout has: those under version control, else the whole tree without
# build trees (a source tarball).
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached | while IFS= read -r -d '' file; do
    if [[ -e $file ]]; then cp --parents -t "$work/quorvane" "$file"; fi
  done)
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./out -cf - . | tar -C "$work/quorvane" -xf -
fi

(cd "$work/quorvane" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 || {
  tail -60 "$work/build.log"
  exit 1
}

status=0
deb() { ls "$work"/"$1"_*.deb; }
contents() { dpkg-deb -c "$(deb "$1")" | awk '{print $6}'; }
expect_files() {
  local package=$1 listing
  shift
  listing=$(contents "$package")
  for file in "$@"; do
    if ! grep -qxF "./$file" <<<"$listing"; then
      echo "missing from $package: $file"
      status=1
    fi
  done
}

icon=invalid.quorvane.Quorvane
window_files=(usr/bin/quorvane usr/share/applications/$icon.desktop
  usr/share/metainfo/$icon.metainfo.xml usr/share/icons/hicolor/scalable/apps/$icon.svg
  usr/share/man/man1/quorvane.1.gz usr/share/doc/quorvane/copyright
  usr/share/doc/quorvane/changelog.gz)
for size in 16 24 32 48 64 128 256; do
  window_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$icon.png")
done
expect_files quorvane "${window_files[@]}"
expect_files quorvane-calc usr/bin/quorvane-calc usr/share/man/man1/quorvane-calc.1.gz \
  usr/share/bash-completion/completions/quorvane-calc usr/share/zsh/vendor-completions/_quorvane-calc \
  usr/share/fish/vendor_completions.d/quorvane-calc.fish usr/share/doc/quorvane-calc/copyright \
  usr/share/doc/quorvane-calc/changelog.gz
if contents quorvane-calc | grep -q 'usr/bin/quorvane$'; then
  echo "quorvane-calc carries the window"
  status=1
fi

calc_depends=$(dpkg-deb -f "$(deb quorvane-calc)" Depends)
if grep -qi 'qt' <<<"$calc_depends"; then
  echo "quorvane-calc depends on Qt: $calc_depends"
  status=1
fi
for library in libmpfr6 libmpc3 libpng16-16 libedit2; do
  if ! grep -q "\b$library\b" <<<"$calc_depends"; then
    echo "quorvane-calc does not depend on $library (Depends: $calc_depends)"
    status=1
  fi
done
window_depends=$(dpkg-deb -f "$(deb quorvane)" Depends)
for library in libqt6widgets6 libqt6gui6 libmpfr6 fonts-urw-base35; do
  if ! grep -q "\b$library\b" <<<"$window_depends"; then
    echo "quorvane does not depend on $library (Depends: $window_depends)"
    status=1
  fi
done
recommends=$(dpkg-deb -f "$(deb quorvane)" Recommends)
if ! grep -q '\bquorvane-calc\b' <<<"$recommends" || ! grep -q '\bqt6-wayland\b' <<<"$recommends"; then
  echo "quorvane does not recommend quorvane-calc and qt6-wayland (Recommends: $recommends)"
  status=1
fi
# The packages' version is the project's.
version=$(dpkg-deb -f "$(deb quorvane-calc)" Version)
reported=$(dpkg-deb --fsys-tarfile "$(deb quorvane-calc)" | tar -xOf - ./usr/bin/quorvane-calc >"$work/tool" &&
  chmod +x "$work/tool" && "$work/tool" --version)
if [[ $reported != "quorvane-calc $version" ]]; then
  echo "the package's version is $version, the tool says '$reported'"
  status=1
fi

# Errors and warnings fail; information and pedantic notes are shown.
echo "lintian --display-info --pedantic:"
lintian --display-info --pedantic --fail-on error,warning "$(deb quorvane)" "$(deb quorvane-calc)" ||
  status=1
if ((status == 0)); then echo "both packages built; their files, relations and lintian are clean"; fi
exit $status
