#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build tree with CPack and checks that it holds the programs,
# the desktop entry, the AppStream metadata, the icon in every size, the compressed man pages,
# the changelog and the copyright file, that it depends on the libraries the programs link and
# on the window's font, and that lintian finds no error and no warning in it.
# Usage: check_package.sh <build-dir> <output-dir>
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || {
  cat "$out.log"
  exit 1
}
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
status=0
expected=(
  ./usr/bin/quorvane
  ./usr/bin/quorvane-calc
  ./usr/share/applications/org.example.Quorvane.desktop
  ./usr/share/metainfo/org.example.Quorvane.metainfo.xml
  ./usr/share/man/man1/quorvane.1.gz
  ./usr/share/man/man1/quorvane-calc.1.gz
  ./usr/share/doc/quorvane/changelog.gz
  ./usr/share/doc/quorvane/copyright
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.example.Quorvane.png")
done
for file in "${expected[@]}"; do
  if ! grep -qxF "$file" <<<"$contents"; then
    echo "missing from $deb: $file"
    status=1
  fi
done
depends=$(dpkg-deb -f "$deb" Depends)
# libqt6gui6 ships the JPEG plugin that reads the About box's logo.
for library in libqt6widgets6 libqt6gui6 libmpfr6 libpng16-16 fonts-urw-base35; do
  if ! grep -q "\b$library\b" <<<"$depends"; then
    echo "$deb does not depend on $library (Depends: $depends)"
    status=1
  fi
done
recommends=$(dpkg-deb -f "$deb" Recommends)
if ! grep -q '\bqt6-wayland\b' <<<"$recommends"; then
  echo "$deb does not recommend qt6-wayland (Recommends: $recommends)"
  status=1
fi
# The changelog's latest entry is this very version.
package_version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quorvane/changelog.gz |
  gzip -dc | sed -n '1s/^quorvane (\([^)]*\)).*/\1/p')
if [[ $changelog_version != "$package_version" ]]; then
  echo "the changelog's latest entry is $changelog_version, the package $package_version"
  status=1
fi
if ((status == 0)); then echo "$deb holds ${#expected[@]} expected files"; fi

# Errors and warnings fail; information and pedantic notes are shown.
echo "lintian --display-info --pedantic $deb:"
lintian --display-info --pedantic --fail-on error,warning "$deb" || status=1
exit $status
