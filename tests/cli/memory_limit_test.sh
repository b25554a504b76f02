#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch under a 40 MB address-space limit (ulimit -v): a line of 100 MB of "[" and one of
# 4 MB nested too deeply are refused within it, and a line whose parse needs more memory than the
# limit leaves gets an EOutOfMemory answer; every line before and after is answered, where the
# process once aborted with the answers before it unwritten. Pipe mode and eval answer such a
# line with "Out of memory." in the same way.
#
#   memory_limit_test.sh QUORVANE_CALC
set -eu
calc=$1
good='{"op":"add","texts":["1","2","3","4"]}'
answer='{"ok":true,"re":"4","im":"6"}'

requests() {
  echo "$good"
  head -c 104857600 /dev/zero | tr '\0' '['
  echo
  echo "$good"
  head -c 4194000 /dev/zero | tr '\0' '['
  echo
  echo "$good"
  # 1,390,000 strings: some 45 MB of views and texts once read, over the limit.
  printf '{"op":"add","texts":['
  yes '"",' | head -n 1390000 | tr -d '\n'
  printf '"\\u0041"]}\n'
  echo "$good"
}

expected="$answer
{\"ok\":false,\"error\":\"request\",\"message\":\"a request line holds at most 4194304 bytes\"}
$answer
{\"ok\":false,\"error\":\"request\",\"message\":\"objects and arrays nest at most 32 deep\"}
$answer
{\"ok\":false,\"error\":\"EOutOfMemory\",\"message\":\"Out of memory\"}
$answer"

actual=$(requests | (ulimit -v 40000 && exec "$calc" --batch))
if [ "$actual" != "$expected" ]; then
  printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual" >&2
  exit 1
fi

# Pipe mode under a 30 MB limit: a line of a megabyte whose parse needs more than that gets "Out
# of memory." with its line number, and the lines around it are answered, where the process
# once aborted with no answer at all.
long_sum=$(yes 1 | head -n 500000 | paste -sd+)
set +e
actual=$(printf '1+1\n%s\n2+2\n' "$long_sum" | (ulimit -v 30000 && exec "$calc" 2>&1))
code=$?
set -e
if [ $code -ne 1 ] || [ "$actual" != "$(printf '2\nline 2: Out of memory.\n4')" ]; then
  printf 'pipe mode under the limit: exit %s\n%s\n' $code "$actual" >&2
  exit 1
fi

# eval: an argument holds at most 128 KiB, whose parse needs a few megabytes, so the limit is
# set just above what the tool needs to start: the lowest limit, in steps of 1 MB, at which it
# answers "1+1".
base=4000
until (ulimit -v $base && exec "$calc" eval 1+1 >/dev/null 2>&1); do
  base=$((base + 1000))
  if [ $base -gt 200000 ]; then echo "the tool never starts under a limit" >&2; exit 1; fi
done
set +e
actual=$( (ulimit -v $((base + 1000)) && exec "$calc" eval 1+1 "$(yes 1 | head -n 60000 | paste -sd+)") 2>&1)
code=$?
set -e
if [ $code -ne 1 ] || [ "$actual" != "$(printf '2\nOut of memory.')" ]; then
  printf 'eval under a limit of %s kB: exit %s\n%s\n' $((base + 1000)) $code "$actual" >&2
  exit 1
fi
echo "every line answered"
