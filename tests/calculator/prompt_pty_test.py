#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The interactive prompt of quorvane-calc on a real terminal: a pseudo-terminal that is the
tool's controlling terminal, so that Ctrl+C would raise a signal if the prompt did not take it
as a key. Types expressions, reads the answers, recalls a line with the Up key, abandons a line
with Ctrl+C, leaves with Ctrl+D, and finds the history file, which the next run recalls; the
history file beside other prompts, on a full disk, and where a file that is not ours stands.

    prompt_pty_test.py QUORVANE_CALC
"""

import os
import pty
import resource
import select
import signal
import stat
import sys
import tempfile
import termios
import time
import unittest

TOOL = None
PATIENCE = 20  # seconds: a guard against a hang, not a speed target
UP = b"\x1b[A"
CTRL_C = b"\x03"
CTRL_D = b"\x04"


class Terminal:
    """The tool running on the slave side of a pseudo-terminal; we hold the master side."""

    def __init__(self, env, before_exec=None):
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            if before_exec:
                before_exec()
            os.execve(TOOL, [TOOL], env)
        self.seen = b""  # everything the tool wrote so far

    def type(self, keys):
        """Types `keys`, reading what the tool writes meanwhile: a tool that writes while the
        keys arrive (a bell for each key it refuses) would otherwise fill the terminal both
        ways, each side waiting for the other."""
        pending = memoryview(keys)
        deadline = time.monotonic() + PATIENCE
        os.set_blocking(self.master, False)
        try:
            while pending:
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    raise AssertionError(f"the tool takes no more keys; it shows {self.seen[-200:]!r}")
                readable, writable, _ = select.select([self.master], [self.master], [], remaining)
                if readable:
                    self._take_output()
                if writable:
                    try:
                        pending = pending[os.write(self.master, pending[:1024]):]
                    except BlockingIOError:
                        pass
        finally:
            os.set_blocking(self.master, True)

    def wait_for(self, text, after=0):
        """Reads until `text` appears past offset `after`; returns the offset just past it."""
        deadline = time.monotonic() + PATIENCE
        while True:
            found = self.seen.find(text, after)
            if found >= 0:
                return found + len(text)
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not self._read(remaining):
                raise AssertionError(f"{text!r} never came; the terminal shows {self.seen!r}")

    def _read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return False
        return self._take_output()

    def _take_output(self):
        try:
            chunk = os.read(self.master, 4096)
        except BlockingIOError:
            return True
        except OSError:  # the tool has ended and closed the terminal
            return False
        self.seen += chunk
        return bool(chunk)

    def prompt(self, after=0):
        """Waits for the prompt and for the line editor to take the terminal out of line mode:
        keys typed before that would be the terminal's own (echoed by it, Ctrl+C a signal)."""
        at = self.wait_for(b"> ", after)
        deadline = time.monotonic() + PATIENCE
        while termios.tcgetattr(self.master)[3] & termios.ICANON:
            if time.monotonic() > deadline:
                raise AssertionError("the terminal stays in line mode")
            time.sleep(0.01)
        return at

    def answer(self, text, after):
        """Waits for the answer line `text` and then the next prompt; returns the offset after it."""
        return self.prompt(self.wait_for(text + b"\r\n", after))

    def finish(self):
        """Reads what is left and returns the exit status."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline and self._read(deadline - time.monotonic()):
            pass
        os.close(self.master)
        _, status = os.waitpid(self.pid, 0)
        return os.waitstatus_to_exitcode(status)


def environment(**extra):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm", "LC_ALL": "C"}
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    env.update(extra)
    return env


class Prompt(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.home = os.path.join(self.dir.name, "home")
        os.mkdir(self.home)

    def tearDown(self):
        self.dir.cleanup()

    def test_session_and_history(self):
        state = os.path.join(self.dir.name, "state")
        term = Terminal(environment(HOME=self.home, XDG_STATE_HOME=state))
        at = term.prompt()
        term.type(b"(1+2i)/(3+4i)\r")
        at = term.answer(b"0.44+0.08i", at)
        # Up recalls the line just typed; Enter evaluates it again.
        term.type(UP)
        at = term.wait_for(b"(1+2i)/(3+4i)", at)
        term.type(b"\r")
        at = term.answer(b"0.44+0.08i", at)
        # A syntax error: a caret under its column, below the prompt's line, then the message.
        term.type(b"1+*2\r")
        at = term.wait_for(b"    ^\r\nSyntax error at column 3: found \"*\" where an operand "
                           b"was expected.\r\n", at)
        at = term.prompt(at)
        # Ctrl+C abandons the line: no answer for it, the tool still runs, ans is unchanged.
        term.type(b"5*5")
        at = term.wait_for(b"5*5", at)
        term.type(CTRL_C)
        at = term.prompt(at)
        term.type(b"ans*2\r")
        end = term.answer(b"0.88+0.16i", at)
        self.assertNotIn(b"25", term.seen[at:end])
        term.type(b"7*6\r")
        term.answer(b"42", end)
        term.type(CTRL_D)
        self.assertEqual(term.finish(), 0)

        history = os.path.join(state, "quorvane", "history")
        with open(history, "rb") as file:
            kept = file.read()
        for line in (b"(1+2i)/(3+4i)", b"1+*2", b"ans*2", b"7*6"):
            self.assertIn(line, kept)
        self.assertNotIn(b"5*5", kept)
        # Directories it had to make are the user's alone.
        for directory in (state, os.path.dirname(history)):
            self.assertEqual(os.stat(directory).st_mode & 0o777, 0o700)

        # The next run recalls the last line of this one.
        term = Terminal(environment(HOME=self.home, XDG_STATE_HOME=state))
        at = term.prompt()
        term.type(UP + b"\r")
        term.answer(b"42", at)
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)

    def test_tab_completes_names_and_help_summarises(self):
        term = Terminal(environment(HOME=self.home, XDG_STATE_HOME=self.dir.name))
        at = term.prompt()
        # A function's name is completed with its parenthesis.
        term.type(b"sq\t")
        at = term.wait_for(b"sqrt(", at)
        term.type(b"4)\r")
        at = term.answer(b"2", at)
        # Variables are completed too, after the digits of a number.
        term.type(b"velocity = 3i\r")
        at = term.answer(b"3i", at)
        term.type(b"2vel\t")
        at = term.wait_for(b"ocity", at)
        term.type(b"\r")
        at = term.answer(b"6i", at)
        # Of several names, the part they share; a second Tab lists them.
        term.type(b"as\t")
        at = term.wait_for(b"asin", at)
        term.type(b"\t")
        at = term.wait_for(b"asin asinh", at)
        term.type(b"h(0)\r")
        at = term.answer(b"0", at)
        term.type(b"help\r")
        at = term.prompt(term.wait_for(b"Variables", at))
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)

    def test_comments_and_exit(self):
        term = Terminal(environment(HOME=self.home, XDG_STATE_HOME=self.dir.name))
        at = term.prompt()
        term.type(b"1+1 # two\r")
        at = term.answer(b"2", at)
        term.type(b"# nothing to answer\r")
        at = term.prompt(at)
        term.type(b"exit\r")
        self.assertEqual(term.finish(), 0)
        self.assertNotIn(b"Syntax", term.seen)

    def test_history_under_home_when_state_home_is_relative(self):
        term = Terminal(environment(HOME=self.home, XDG_STATE_HOME="relative/state"))
        at = term.prompt()
        term.type(b"2i*2i\r")
        term.answer(b"-4", at)
        term.type(CTRL_D)
        self.assertEqual(term.finish(), 0)
        history = os.path.join(self.home, ".local", "state", "quorvane", "history")
        with open(history, "rb") as file:
            self.assertIn(b"2i*2i", file.read())

    def test_unwritable_history_is_reported_and_the_prompt_carries_on(self):
        blocker = os.path.join(self.dir.name, "file")
        with open(blocker, "w"):
            pass
        # The state directory would have to be made inside a plain file.
        term = Terminal(environment(HOME=self.home, XDG_STATE_HOME=blocker))
        at = term.prompt()
        term.type(b"1+1\r")
        at = term.wait_for(b"The history cannot be written to", at)
        term.answer(b"2", at)
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)
    @unittest.skipIf(os.environ.get("QUORVANE_SANITIZED"),
                     "the sanitizers' shadow memory needs more address space than the limit leaves")
    def test_line_out_of_memory_is_answered_and_the_prompt_goes_on(self):
        def start(limit_kb):
            def limit():
                resource.setrlimit(resource.RLIMIT_AS, (limit_kb << 10, limit_kb << 10))
            term = Terminal(environment(), limit)
            at = term.prompt()
            term.type(b"1+1\r")
            return term, term.answer(b"2", at)

        # 3 MB above what the prompt needs to start and answer (found in steps of 1 MB): room for
        # the line itself, not for its parse, which needs some 5 MB more.
        for base in range(4000, 200000, 1000):
            try:
                term, at = start(base + 3000)
                break
            except AssertionError:
                pass
        long_sum = b"+".join([b"1"] * 60000)
        for start_of_chunk in range(0, len(long_sum), 4096):
            term.type(long_sum[start_of_chunk:start_of_chunk + 4096])
            term._read(0.001)
        term.type(b"\r")
        at = term.wait_for(b"\r\nOut of memory.\r\n", at)
        at = term.prompt(at)
        term.type(b"2+2\r")
        at = term.answer(b"4", at)
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)


HEADER = b"# quorvane-calc history 1\n"


class History(unittest.TestCase):
    """The history file under a temporary XDG_STATE_HOME."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.state = os.path.join(self.dir.name, "state")
        self.history = os.path.join(self.state, "quorvane", "history")
        os.makedirs(os.path.dirname(self.history))

    def tearDown(self):
        self.dir.cleanup()

    def start(self, before_exec=None):
        term = Terminal(environment(HOME=self.dir.name, XDG_STATE_HOME=self.state), before_exec)
        return term, term.prompt()

    def read_history(self):
        with open(self.history, "rb") as file:
            return file.read()

    def test_two_prompts_keep_every_line(self):
        first, at_first = self.start()
        second, at_second = self.start()
        for term, line, at in ((first, b"1+1", at_first), (first, b"2+2", None),
                               (second, b"3+3", at_second), (second, b"4+4", None),
                               (first, b"5+5", None)):
            term.type(line + b"\r")
            at = term.answer(str(eval(line)).encode(), at or 0)
        for term in (first, second):
            term.type(b"quit\r")
            self.assertEqual(term.finish(), 0)
        self.assertEqual(self.read_history(), HEADER + b"1+1\n2+2\n3+3\n4+4\n5+5\nquit\nquit\n")

    def test_files_that_are_not_ours_are_left_alone(self):
        notes = os.path.join(self.dir.name, "notes.txt")
        with open(notes, "wb") as file:
            file.write(b"my notes\n1+1\n")
        os.chmod(notes, 0o644)
        # The plain text is the notes under a second name: a write to it would show in them.
        cases = {
            "plain text": (lambda: os.link(notes, self.history), stat.S_ISREG),
            "link to a text": (lambda: os.symlink(notes, self.history), stat.S_ISLNK),
            "FIFO": (lambda: os.mkfifo(self.history), stat.S_ISFIFO),
            "directory": (lambda: os.mkdir(self.history), stat.S_ISDIR),
        }
        for name, (make, is_kind) in cases.items():
            with self.subTest(name):
                make()
                term, at = self.start()
                at = term.wait_for(b" is not a quorvane-calc history: it is left as it is, and "
                                   b"the lines typed now are not kept.\r\n", 0)
                term.type(b"6*7\r")
                at = term.answer(b"42", at)
                term.type(b"quit\r")
                self.assertEqual(term.finish(), 0)
                self.assertEqual(term.seen.count(b"quorvane-calc history"), 1)
                with open(notes, "rb") as file:
                    self.assertEqual(file.read(), b"my notes\n1+1\n")
                self.assertEqual(os.stat(notes).st_mode & 0o777, 0o644)
                self.assertTrue(is_kind(os.lstat(self.history).st_mode))
                if is_kind is stat.S_ISDIR:
                    os.rmdir(self.history)
                else:
                    os.unlink(self.history)

    def test_huge_file_is_read_from_its_end_and_its_long_line_reported(self):
        with open(self.history, "wb") as file:
            file.write(HEADER + b"1+1\n")
            file.truncate(8 << 30)  # a hole of NULs, a line of 8 GiB
            file.seek(0, os.SEEK_END)
            file.write(b"\n6*7\n")
        term, at = self.start()
        term.wait_for(b"holds a line longer than 4194304 bytes: it is not recalled.\r\n")
        term.type(UP + b"\r")
        at = term.answer(b"42", at)
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)
        self.assertEqual(self.read_history(), HEADER + b"6*7\n6*7\nquit\n")

    def test_nowhere_to_keep_the_history_is_said_once(self):
        term = Terminal(environment())
        at = term.prompt()
        term.type(b"6*7\r")
        at = term.answer(b"42", at)
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)
        self.assertEqual(term.seen.count(b"The history is not kept: neither XDG_STATE_HOME nor "
                                         b"HOME names an absolute directory.\r\n"), 1)

    def test_libedit_history_is_read_and_rewritten(self):
        with open(self.history, "wb") as file:
            file.write(b"_HiStOrY_V2_\n2\\040*\\0403\n7*6\n")
        term, at = self.start()
        term.type(UP + UP + b"\r")
        at = term.answer(b"6", at)
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)
        self.assertEqual(self.read_history(), HEADER + b"2 * 3\n7*6\n2 * 3\nquit\n")

    def test_full_disk_keeps_the_lines_whole_and_says_so_once(self):
        kept = HEADER + b"1+1\n"
        with open(self.history, "wb") as file:
            file.write(kept)
        limit = len(kept) + 10

        def small_disk():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

        term, at = self.start(small_disk)
        term.type(b"2*3\r")  # fits
        at = term.answer(b"6", at)
        term.type(b"100000+200000\r")  # would end past the limit
        at = term.wait_for(b"The history cannot be written to " + self.history.encode() +
                           b": File too large.\r\n", at)
        at = term.answer(b"300000", at)
        term.type(b"111111*3\r")
        at = term.answer(b"333333", at)
        term.type(b"quit\r")  # fits again
        self.assertEqual(term.finish(), 0)
        self.assertEqual(term.seen.count(b"cannot be written"), 1)
        self.assertEqual(self.read_history(), kept + b"2*3\nquit\n")

    def test_line_with_a_byte_that_is_not_utf8_is_refused(self):
        term, at = self.start()
        term.type(b"1\xff2*2\r")
        at = term.wait_for(b"Syntax error at column 2: found byte 0xFF where an operator was "
                           b"expected.\r\n", at)
        at = term.prompt(at)
        term.type(b"ans\r")
        at = term.answer(b"0", at)
        term.type(b"quit\r")
        self.assertEqual(term.finish(), 0)
        self.assertNotIn(b"24", term.seen)
        self.assertEqual(self.read_history(), HEADER + b"ans\nquit\n")


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
