#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata as the distributions' own validators see them:
# desktop-file-validate must have nothing at all to say, and appstreamcli (pedantic, offline)
# nothing beyond information and pedantic notes, no error and no warning.
# Usage: check_metadata.sh <desktop-entry> <metainfo>
set -euo pipefail
desktop=$1
metainfo=$2
status=0

report=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [[ -n $report ]]; then
  echo "desktop-file-validate $desktop:"
  echo "$report"
  status=1
fi

report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || status=1
echo "appstreamcli validate --pedantic --no-net $metainfo:"
echo "$report"
if grep -qE '^[EW]:' <<<"$report"; then status=1; fi
exit $status
