#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sample of the cross check is fixed by its seed alone, and holds every request kind."""

import json
import os
import subprocess
import sys
import unittest

MAKE_SAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_sample.py")


def sample(seed, count, hash_seed):
    environment = dict(os.environ, PYTHONHASHSEED=str(hash_seed))
    return subprocess.run([sys.executable, MAKE_SAMPLE, "--seed", str(seed), "--count",
                           str(count)], capture_output=True, check=True, env=environment).stdout


class MakeSampleTest(unittest.TestCase):
    def test_the_seed_alone_fixes_the_sample(self):
        # Another string hash seed per process: no set or dict order may leak into the sample.
        first = sample(7, 2000, 1)
        self.assertEqual(first, sample(7, 2000, 2))
        self.assertNotEqual(first, sample(8, 2000, 1))

    def test_every_kind_and_both_separators_appear(self):
        ops, separators, malformed = set(), set(), 0
        for line in sample(7, 2000, 1).decode("utf-8").splitlines():
            try:
                request = json.loads(line)
            except ValueError:
                malformed += 1
                continue
            if isinstance(request, dict):
                ops.add(request.get("op"))
                separators.add(request.get("separator"))
        self.assertLessEqual({"parse", "format", "add", "sub", "mul", "div", "trig", "draw", "eval"}, ops)
        self.assertLessEqual({None, ".", ","}, separators)
        self.assertGreater(malformed, 0)


if __name__ == "__main__":
    unittest.main()
