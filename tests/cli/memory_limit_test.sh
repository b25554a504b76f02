#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch under a 40 MB address-space limit (ulimit -v): a line of 100 MB of "[" and one of
# 4 MB nested too deeply are refused within it, and a line whose parse needs more memory than the
# limit leaves gets an EOutOfMemory answer; every line before and after is answered, where the
# process once aborted with the answers before it unwritten.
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
echo "every line answered"
