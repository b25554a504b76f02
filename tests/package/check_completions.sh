#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The shell completions made from quorvane-calc's help: bash's completes commands, options, an
# option's set of values and nothing of the tool's options after a command, and offers every
# option and command that `quorvane-calc --help` lists; zsh and fish read their scripts cleanly.
# Usage: check_completions.sh <completions-dir> <quorvane-calc>
set -uo pipefail
dir=$1
tool=$2
status=0

# shellcheck source=/dev/null
source "$dir/quorvane-calc.bash"
# The words bash offers for the command line "quorvane-calc $1" with the cursor at its end.
offered() {
  read -ra COMP_WORDS <<<"quorvane-calc $1"
  if [[ $1 == *' ' || -z $1 ]]; then COMP_WORDS+=(""); fi
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quorvane_calc
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
expect() {
  local line=$1 wanted=$2 got
  got=$(offered "$line" | tr '\n' ' ')
  if [[ $got != "$wanted " ]]; then
    echo "quorvane-calc $line<TAB>: offered '$got', expected '$wanted'"
    status=1
  fi
}
expect "a" "add"
expect "--dec" "--decimal-separator"
expect "add --" "--help"
expect "--decimal-separator , d" "div draw"
expect "--batch --b" "--batch"

help=$(LC_ALL=C "$tool" --help)
top=$(offered "")
for word in $(sed -n '/^Options:/,/^$/p' <<<"$help" | grep -oE '^  (-[a-z],)?--[a-z-]+' | tr ',' ' ') \
  $(sed -n '/^Commands:/,/^$/p' <<<"$help" | awk 'NR > 1 && NF {print $1}'); do
  if ! grep -qxF -- "$word" <<<"$top"; then
    echo "quorvane-calc <TAB> does not offer $word, which --help lists"
    status=1
  fi
done
# Every option whose help names its values as a set completes to exactly that set.
while read -r option values; do
  expect "$option " "$(tr ',' '\n' <<<"$values" | sort | tr '\n' ' ' | sed 's/ $//')"
done < <(grep -oE -- '--[a-z-]+ [A-Z]*:?\{[^}]*\}' <<<"$help" | sed -E 's/ [A-Z]*:?\{/ /; s/\}$//')

if ! zsh -n "$dir/_quorvane-calc"; then status=1; fi
if ! fish --no-execute "$dir/quorvane-calc.fish"; then status=1; fi
((status == 0)) && echo "the completions offer what quorvane-calc --help lists"
exit $status
