#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every expression example of README.md, docs/expressions.md, the man page and the `help`
summary runs as shown.

An example block is marked: in Markdown by the line `<!-- expression examples -->` right before
its fence, in the man page by the comment `.\\" expression examples`, up to the end of its `.nf`
block; `help` marks its own with "Examples:". In a block,
  $ quorvane-calc ARGS...          runs the tool with those arguments;
  $ printf 'TEXT' | quorvane-calc  and  $ echo 'TEXT' | quorvane-calc ARGS...  feed it TEXT;
  $ quorvane-calc                  starts a prompt, whose "> LINE" lines follow;
and the lines after a command or a "> LINE" are what it prints, standard error included. A
prompt runs on a pseudo-terminal (prompt_pty_test.py's Terminal), its lines typed one at a time,
and the whole screen must read as the block shows it: the echoed "> LINE", each caret under its
column, the answers and messages; "quit" is typed at the end when the block does not show it. A
"  # comment" ends a line of a block.

    doc_examples_test.py QUORVANE_CALC SOURCE_DIR
"""

import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prompt_pty_test  # noqa: E402  (its Terminal, beside this file)

TOOL = None
SOURCE = None
COMMENT = re.compile(r"\s{2,}#.*$")
QUIT = "> quit"


def markdown_blocks(text):
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if line.strip() == "<!-- expression examples -->":
            end = lines.index("```", i + 2)
            yield lines[i + 2:end]


def man_blocks(text):
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if line.strip() == '.\\" expression examples':
            end = lines.index(".fi", i)
            yield [l.replace("\\-", "-").replace("\\e", "\\") for l in lines[i + 1:end]]


def help_block():
    out = subprocess.run([TOOL], input=b"help\n", capture_output=True, check=True).stdout.decode()
    examples = out.split("Examples:\n", 1)[1]
    yield [line[2:] for line in examples.splitlines()]


def run(args, stdin):
    done = subprocess.run([TOOL, *args], input=stdin.encode(), stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=60, env={"LC_ALL": "C"})
    return done.stdout.decode().splitlines()


def on_terminal(transcript):
    """The screen of a prompt that is typed the "> LINE" lines of `transcript`, as lines."""
    with tempfile.TemporaryDirectory() as state:
        # A UTF-8 locale, in which the line editor echoes typeset signs as they are.
        env = prompt_pty_test.environment(HOME=state, XDG_STATE_HOME=state, LC_ALL="C.UTF-8")
        term = prompt_pty_test.Terminal(env)
        at = term.prompt()
        for line in transcript:
            if not line.startswith("> "):
                continue
            term.type(line[2:].encode() + b"\r")
            if line != QUIT:
                at = term.prompt(at)
        code = term.finish()
    return code, term.seen.decode().replace("\r\n", "\n").splitlines()


def unescape(text):
    return text.encode().decode("unicode_escape")


class Example:
    """One command of a block, with what it should print."""

    def __init__(self, command):
        self.command = command
        self.prompt = False
        self.shown = []  # for a prompt: its typed "> LINE" lines too

    def check(self, test):
        words = shlex.split(self.command, comments=True)
        stdin = ""
        if "|" in words:
            bar = words.index("|")
            feeder, text = words[0], words[1]
            stdin = unescape(text) if feeder == "printf" else text + "\n"
            words = words[bar + 1:]
        test.assertEqual(words[0], "quorvane-calc", self.command)
        if self.prompt:
            test.assertEqual(words, ["quorvane-calc"], "a prompt takes no arguments here")
            transcript = self.shown if self.shown[-1] == QUIT else self.shown + [QUIT]
            code, screen = on_terminal(transcript)
            test.assertEqual(screen, transcript)
            test.assertEqual(code, 0)
            return
        test.assertEqual(run(words[1:], stdin), self.shown, self.command)


def examples(block):
    """The commands of a block; a block of bare "> LINE" lines is one prompt."""
    current = None
    found = []
    for raw in block:
        line = COMMENT.sub("", raw)
        if line.startswith("$ "):
            current = Example(line[2:])
            found.append(current)
        elif line.startswith("> "):
            if current is None:
                current = Example("quorvane-calc")
                found.append(current)
            current.prompt = True
            current.shown.append(line)
        elif current is not None:
            current.shown.append(line)
    return found


class DocumentExamples(unittest.TestCase):
    def check_blocks(self, blocks, minimum):
        count = 0
        for block in blocks:
            for example in examples(block):
                example.check(self)
                count += 1
        self.assertGreaterEqual(count, minimum, "fewer examples than marked")

    def read(self, path):
        with open(os.path.join(SOURCE, path), encoding="utf-8") as file:
            return file.read()

    def test_readme(self):
        self.check_blocks(markdown_blocks(self.read("README.md")), 3)

    def test_expressions_page(self):
        self.check_blocks(markdown_blocks(self.read("docs/expressions.md")), 4)

    def test_man_page(self):
        self.check_blocks(man_blocks(self.read("packaging/man/quorvane-calc.1")), 3)

    def test_help(self):
        self.check_blocks(help_block(), 1)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    SOURCE = sys.argv.pop(1)
    prompt_pty_test.TOOL = TOOL
    unittest.main()
