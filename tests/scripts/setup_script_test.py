#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/setup.sh against stand-ins for apt-get, dpkg, dpkg-query and sudo: which packages each
mode asks for, and how it waits for a package lock that another package manager holds."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

SETUP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "setup.sh")

# Each stand-in logs its command line. apt-get fails as a missing package makes it fail when the
# file apt_error exists, and as a held lock makes it fail, with apt-get's own words, for as many
# tries as the file lock_update or lock_install says.
FAKES = {
    "apt-get": r"""#!/bin/sh
echo "apt-get $*" >> "$FAKE_DIR/log"
if [ -f "$FAKE_DIR/apt_error" ]; then
  echo "E: Unable to locate package nonesuch" >&2
  exit 100
fi
case "$*" in *" update "*) command=update ;; *) command=install ;; esac
tries=$(cat "$FAKE_DIR/lock_$command" 2>/dev/null || echo 0)
if [ "$tries" -gt 0 ]; then
  echo $((tries - 1)) > "$FAKE_DIR/lock_$command"
  if [ $command = update ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
  else
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  fi
  exit 100
fi
echo "apt-get did its work"
""",
    "dpkg": r"""#!/bin/sh
echo "dpkg $*" >> "$FAKE_DIR/log"
if [ "$1" = --print-foreign-architectures ]; then cat "$FAKE_DIR/foreign"; fi
""",
    "dpkg-query": r"""#!/bin/sh
for last; do :; done
if grep -qxF "$last" "$FAKE_DIR/installed"; then printf 'install ok installed'; else exit 1; fi
""",
    "sudo": """#!/bin/sh
exec "$@"
""",
}

TEST_ONLY = {"weston", "lintian", "qemu-user", "g++-aarch64-linux-gnu", "g++-i686-linux-gnu",
             "libgtest-dev", "libbenchmark-dev", "python3-mpmath", "clang"}


class SetupScriptTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorvane-setup-")
        self.addCleanup(shutil.rmtree, self.dir)
        bin_dir = os.path.join(self.dir, "bin")
        os.mkdir(bin_dir)
        for name, text in FAKES.items():
            path = os.path.join(bin_dir, name)
            with open(path, "w", encoding="utf-8") as script:
                script.write(text)
            os.chmod(path, 0o755)
        self.env = dict(os.environ, FAKE_DIR=self.dir,
                        PATH=bin_dir + os.pathsep + os.environ["PATH"])
        self.write("installed", "")
        self.write("foreign", "")

    def write(self, name, text):
        with open(os.path.join(self.dir, name), "w", encoding="utf-8") as file:
            file.write(text)

    def setup(self, *args, lock_wait=60):
        """Runs the script; returns it and the stand-ins' command lines."""
        self.write("log", "")
        env = dict(self.env, QUORVANE_APT_LOCK_WAIT=str(lock_wait))
        completed = subprocess.run(["bash", SETUP, *args], env=env, capture_output=True,
                                   text=True, timeout=120)
        with open(os.path.join(self.dir, "log"), encoding="utf-8") as log:
            return completed, log.read().splitlines()

    def asked_for(self, *args):
        completed, log = self.setup(*args)
        self.assertEqual(completed.returncode, 0, completed.stderr)
        installs = [line for line in log if line.startswith("apt-get") and " install " in line]
        self.assertEqual(len(installs), 1, log)
        packages = installs[0].split(" --no-install-recommends ", 1)[1].split()
        return set(packages), log

    def test_run_asks_for_building_and_running_only_test_for_everything(self):
        run, run_log = self.asked_for("run")
        self.assertLessEqual({"cmake", "qt6-base-dev", "libmpfr-dev", "libmpc-dev", "libedit-dev",
                              "xvfb", "openbox"}, run)
        self.assertFalse(run & TEST_ONLY)
        self.assertFalse([p for p in run if ":" in p])
        self.assertFalse([line for line in run_log if "--add-architecture" in line])

        self.write("foreign", "i386\n")
        everything, test_log = self.asked_for("test")
        self.assertLessEqual(run | TEST_ONLY | {"libmpc-dev:arm64", "libmpc-dev:i386"},
                             everything)
        self.assertEqual(self.asked_for()[0], everything)
        # Only the foreign architecture that is missing is added, before apt reads the lists.
        added = [i for i, line in enumerate(test_log) if "--add-architecture" in line]
        self.assertEqual([test_log[i] for i in added], ["dpkg --add-architecture arm64"])
        # The lock's timeout is what is left of the wait when apt runs, a second less on a slow run.
        update = next(i for i, line in enumerate(test_log)
                      if line.startswith("apt-get -o DPkg::Lock::Timeout=") and " update " in line)
        self.assertLess(added[0], update)

    def test_nothing_is_asked_for_what_is_installed(self):
        run, _ = self.asked_for("run")
        self.write("installed", "\n".join(sorted(run - {"cmake"})) + "\n")
        self.assertEqual(self.asked_for("run")[0], {"cmake"})
        self.write("installed", "\n".join(sorted(run)) + "\n")
        completed, log = self.setup("run")
        self.assertEqual((completed.returncode, log), (0, []))

    def test_waits_for_a_held_lock_and_tries_again(self):
        self.write("lock_update", "1")
        self.write("lock_install", "1")
        completed, log = self.setup("run", lock_wait=60)
        self.assertEqual(completed.returncode, 0, completed.stderr)
        apt_calls = [line for line in log if line.startswith("apt-get")]
        self.assertEqual([line.split()[3] for line in apt_calls],
                         ["update", "update", "install", "install"])
        # apt-get install waits for dpkg's lock itself, for what is left of the time.
        for line in apt_calls:
            timeout = int(line.split()[2].removeprefix("DPkg::Lock::Timeout="))
            self.assertTrue(0 < timeout <= 60, line)
        self.assertIn("waiting", completed.stderr)

    def test_gives_up_on_a_lock_that_stays_held_and_says_what_to_do(self):
        self.write("lock_install", "1000")
        start = time.monotonic()
        completed, log = self.setup("run", lock_wait=2)
        self.assertLess(time.monotonic() - start, 30)
        self.assertEqual(completed.returncode, 100)
        self.assertIn("Unable to acquire the dpkg frontend lock", completed.stderr)
        self.assertIn("run scripts/setup.sh run again", completed.stderr.replace("\n", " "))
        self.assertIn("QUORVANE_APT_LOCK_WAIT", completed.stderr)
        self.assertGreater(len([line for line in log if " install " in line]), 1)

    def test_another_apt_failure_is_not_waited_for(self):
        self.write("apt_error", "")
        completed, log = self.setup("run")
        self.assertEqual(completed.returncode, 100)
        self.assertIn("Unable to locate package", completed.stderr)
        self.assertNotIn("lock", completed.stderr)
        self.assertEqual(len(log), 1)

    def test_an_unknown_mode_is_a_usage_error(self):
        completed, log = self.setup("everything")
        self.assertEqual(completed.returncode, 2)
        self.assertIn("usage", completed.stderr)
        self.assertEqual(log, [])


if __name__ == "__main__":
    unittest.main()
