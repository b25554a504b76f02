# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private Wayland session for end-to-end tests: weston's headless back end with its desktop
shell on a socket of its own, in a runtime directory of its own, and a private D-Bus session bus
through which the accessibility bus starts. No X server is about: a program that runs here runs
natively on Wayland.

Every wait polls with a deadline."""

import os
import shutil
import subprocess
import tempfile

from x_session import start_session_bus, stop_processes, wait_until

SOCKET = "wayland-quorvane"


class WaylandSession:
    def __init__(self):
        # Wayland wants the runtime directory private to the user.
        self.home = tempfile.mkdtemp(prefix="quorvane-wayland-")
        os.chmod(self.home, 0o700)
        self.bus_address = None
        self._compositor = None
        self._bus = None
        self._log_path = os.path.join(self.home, "weston.log")

    def start(self):
        try:
            self._start_compositor()
            self._start_session_bus()
        except BaseException:
            self.stop()
            raise
        return self

    def stop(self):
        stop_processes(self._bus, self._compositor)
        if self._bus:
            self._bus.stdout.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def compositor_log(self):
        with open(self._log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def env(self, **extra):
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_SOCKET"):
            env.pop(name, None)
        env.update(HOME=self.home, XDG_CONFIG_HOME=self.home, XDG_RUNTIME_DIR=self.home,
                   WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8",
                   # Qt speaks to screen readers only when one is running or when asked to.
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        env.update(extra)
        return env

    def _start_compositor(self):
        with open(self._log_path, "wb") as log:
            self._compositor = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--no-config",
                 "--idle-time=0", "--width=1280", "--height=1024"],
                env=self.env(), stdout=log, stderr=subprocess.STDOUT)

        def listening():
            if self._compositor.poll() is not None:
                raise AssertionError(f"weston ended ({self._compositor.returncode}): "
                                     f"{self.compositor_log()}")
            return os.path.exists(os.path.join(self.home, SOCKET))

        wait_until(listening, "weston to listen on its socket")

    def _start_session_bus(self):
        self._bus, self.bus_address = start_session_bus(self.env())
