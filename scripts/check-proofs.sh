#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the proofs of the fast stage's error bounds (engine/functions/kernels/): every Gappa
# script (.g) must prove its goal, with hints that are identities; every Sollya script (.sollya)
# must print "proven"; each bound a script proves ("Proven: kName = 2^-N") must be the constant
# the source states ("kName = 0x1p-N;") and its goal (a script that proves steps of other proofs
# says "Proven exact:" or "Proven steps:" and what), and each edge of a domain it names
# ("Domain: kName = V", in a Gappa or a Sollya script) the constant the source states
# ("kName = V;"); and the kernels' constants (hexadecimal doubles: coefficients, reduction
# constants) must be the same in the sources and the scripts.
#
#   scripts/check-proofs.sh [DIR]   (default engine/functions/kernels)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-engine/functions/kernels}
status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
}

for tool in gappa sollya; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh test installs it)" >&2; exit 1; }
done

shopt -s nullglob
scripts=("$dir"/*.g "$dir"/*.sollya)
sources=("$dir"/*.h "$dir"/*.cpp "$dir"/../*.h "$dir"/../*.cpp)
((${#scripts[@]} > 0)) || { echo "no proof scripts in $dir" >&2; exit 1; }

# Each edge of a domain a script names must be the constant its source states.
check_domain() {
  while read -r name value; do
    grep -qF "$name = $value;" "${sources[@]}" ||
      fail "$1 takes the domain's edge $name = $value, which no source states"
  done < <(sed -n 's/.*Domain: \(k[A-Za-z]*\) = \([^ ]*\).*/\1 \2/p' "$1")
}

for script in "$dir"/*.g; do
  if output=$(gappa "$script" 2>&1); then
    echo "proven: $script"
    # Gappa only warns when a rewriting hint is no identity, and may then have used it.
    if grep -q 'not trivially equal' <<<"$output"; then
      fail "$script has a hint whose two sides differ"
      grep -A1 'not trivially equal' <<<"$output" >&2
    fi
  else
    fail "$script does not prove its goal"
    grep -v 'maximum number of iterations' <<<"$output" | head -20 >&2
  fi
  while read -r name exponent; do
    grep -q "$name = 0x1p-$exponent;" "${sources[@]}" ||
      fail "$script proves $name = 2^-$exponent, which no source states"
    grep -q "<= 1b-$exponent" "$script" || fail "$script has no goal of 2^-$exponent for $name"
  done < <(sed -n 's/.*Proven: \(k[A-Za-z]*\) = 2^-\([0-9]*\).*/\1 \2/p' "$script")
  grep -q 'Proven: k\|Proven exact: \|Proven steps: ' "$script" || fail "$script names no bound it proves"
  check_domain "$script"
done

for script in "$dir"/*.sollya; do
  if sollya "$script" </dev/null 2>&1 | grep -qx proven; then
    echo "proven: $script"
  else
    fail "$script does not show its bounds"
  fi
  check_domain "$script"
done

# The same constants on both sides: what a script proves is what the source computes.
# (Doubles of 8 hexadecimal digits or more; shorter ones are the proofs' interval ends.)
constants() { grep -oh -- '0x1\.[0-9a-f]\{8,\}p[-+]\?[0-9]*' "$@" | sort -u; }
kernel_sources=("$dir"/*.h "$dir"/*.cpp)
missing_in_scripts=$(comm -23 <(constants "${kernel_sources[@]}") <(constants "${scripts[@]}"))
[[ -z $missing_in_scripts ]] || fail "constants of the sources that no proof uses: $missing_in_scripts"
missing_in_sources=$(comm -13 <(constants "${kernel_sources[@]}") <(constants "${scripts[@]}"))
[[ -z $missing_in_sources ]] || fail "constants of the proofs that no source uses: $missing_in_sources"

exit $status
