#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every build answered the request file byte for byte as the first one did.

Usage: compare_answers.py REQUESTS OPS NAME=ANSWERS NAME=ANSWERS...

The first answer file is the reference. Each file must hold exactly one answer line per request.
On a difference it prints the first differing request and every build's answer to it. It also
fails when one of OPS (comma separated) never succeeded in the reference answers, since identical
answers prove little when every request was refused.
"""

import collections
import json
import sys

SHOWN_CHARACTERS = 600  # of a long request or answer


def read_lines(path):
    with open(path, "rb") as file:
        return file.read().split(b"\n")[:-1]


def shorten(line):
    text = line.decode("utf-8", "backslashreplace")
    return text if len(text) <= SHOWN_CHARACTERS else text[:SHOWN_CHARACTERS] + " ..."


def first_difference(answers):
    """The number of the first request whose answers differ, and the names of those that differ
    from the first build, or None."""
    (_, reference), *others = answers.items()
    for number, expected in enumerate(reference):
        differing = [name for name, lines in others if lines[number] != expected]
        if differing:
            return number, differing
    return None


def request_op(line):
    try:
        request = json.loads(line)
        return request.get("op", "?") if isinstance(request, dict) else "?"
    except ValueError:
        return "?"


def tally(requests, answers):
    """Requests and successful answers per operation."""
    counts = collections.defaultdict(lambda: [0, 0])
    for request, answer in zip(requests, answers):
        entry = counts[request_op(request)]
        entry[0] += 1
        entry[1] += answer.startswith(b'{"ok":true')
    return counts


def main():
    requests = read_lines(sys.argv[1])
    required_ops = [op for op in sys.argv[2].split(",") if op]
    answers = {}
    for argument in sys.argv[3:]:
        name, _, path = argument.partition("=")
        answers[name] = read_lines(path)
        if len(answers[name]) != len(requests):
            print("%s: %d answers to %d requests" % (name, len(answers[name]), len(requests)))
            return 1

    counts = tally(requests, next(iter(answers.values())))
    for op, (sent, succeeded) in sorted(counts.items()):
        print("  %-9s %7d requests, %7d answered ok" % (op, sent, succeeded))
    never = [op for op in required_ops if counts.get(op, (0, 0))[1] == 0]

    difference = first_difference(answers)
    if difference is not None:
        number, differing = difference
        print("FIRST DIFFERENCE at request %d (line %d), in %s:" % (number, number + 1,
                                                                   ", ".join(differing)))
        print("  request: " + shorten(requests[number]))
        for name, lines in answers.items():
            print("  %-8s %s" % (name + ":", shorten(lines[number])))
        return 1
    if never:
        print("no request succeeded for: " + ", ".join(never))
        return 1
    print("%d requests, identical answers from %s" % (len(requests), ", ".join(answers)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
