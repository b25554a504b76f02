# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reference checks' side of the engine's answer tool (function_answers.cpp): the requests
sent as lines of 16-hex-digit doubles, the answers read back and held against a reference."""
import struct
import subprocess
import sys

SHOWN_DIFFERENCES = 20


def hex_of(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def check_answers(tool, requests, reference, reference_name):
    """Sends `requests`, each a name and a list of (re, im) arguments, to `tool` and compares each
    answer line with reference(name, arguments); prints the first differences and their count,
    and exits 1 when any differ, else 0."""
    lines = "".join(
        name + " " + " ".join(hex_of(part) for z in arguments for part in z) + "\n"
        for name, arguments in requests
    )
    result = subprocess.run([tool], input=lines, capture_output=True, text=True, check=True)
    answers = result.stdout.splitlines()
    if len(answers) != len(requests):
        sys.exit("%d answers for %d requests" % (len(answers), len(requests)))
    failures = 0
    for (name, arguments), answer in zip(requests, answers):
        want = reference(name, arguments)
        if answer != want:
            failures += 1
            if failures <= SHOWN_DIFFERENCES:
                print("%s%r: engine %s, %s %s" % (name, arguments, answer, reference_name, want))
    print("%d cases, %d differ" % (len(requests), failures))
    sys.exit(1 if failures else 0)
