#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when clang-format (with the project's .clang-format) would change any C++ file that git
# tracks, and says how to fix it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# One run over every file; each file it would change is named in a "code should be
# clang-formatted" line.
mapfile -t unformatted < <(clang-format --dry-run -Werror "${files[@]}" 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)

if ((${#unformatted[@]} > 0)); then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  echo "Fix with: clang-format -i ${unformatted[*]}" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
