# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X session for one group of end-to-end tests: Xvfb on a free display, openbox as the
window manager, and the outside tools a person's hands stand in for (xdotool, xclip, import).

Every wait polls with a deadline; nothing relies on a fixed pause being long enough."""

import os
import random
import select
import shutil
import subprocess
import tempfile
import time

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 1024
DEFAULT_TIMEOUT = 10.0
# How long a key or a close request is given to take effect before it counts as dropped and is
# sent again, and how often it is sent at most. Far longer than any handler takes, so that a
# request that is only slow is not doubled.
RESEND_AFTER = 5.0
SENDS = 3


class Timeout(AssertionError):
    pass


def wait_until(condition, what, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Polls condition() until it returns something truthy, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def send_until(send, effect, what, dropped=None, resend_after=RESEND_AFTER, sends=SENDS):
    """Calls send() and waits for effect() to return something truthy, and returns that. On a
    loaded machine the X server or the window manager now and then drops a key or a click on a
    window's frame: when the effect has not come after resend_after seconds, send() runs again,
    up to sends times in all, the last one given the full timeout. A request that must not be
    doubled passes dropped(), true only while nothing shows that it arrived; then it is sent again
    only while that holds."""
    attempt = 1
    send()
    while True:
        try:
            return wait_until(effect, what,
                              timeout=resend_after if attempt < sends else DEFAULT_TIMEOUT)
        except Timeout:
            if attempt == sends:
                raise
        if dropped is None or dropped():
            attempt += 1
            send()


def stop_processes(*processes):
    """Ends the processes that still run, in the order given, each given five seconds."""
    for process in processes:
        if process and process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def start_session_bus(env):
    """A private session bus, through which the accessibility bus is started on demand: the
    process and its address."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if not select.select([bus.stdout], [], [], DEFAULT_TIMEOUT)[0]:
        bus.kill()
        bus.wait()
        raise Timeout("dbus-daemon did not report its address")
    return bus, bus.stdout.readline().strip()


def _unused_display():
    """A display number with no server on it now, far from the low ones that desktops and tools
    with fixed numbers take."""
    while True:
        number = random.randrange(400, 1000)
        if not os.path.exists(f"/tmp/.X{number}-lock") and \
                not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return f":{number}"


class XSession:
    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="quorvane-e2e-")
        self.display = None
        self.bus_address = None
        self._xvfb = None
        self._wm = None
        self._bus = None

    def start(self):
        try:
            self._start_xvfb()
            self._start_session_bus()
            self._start_window_manager()
        except BaseException:
            self.stop()
            raise
        return self

    def stop(self):
        stop_processes(self._wm, self._bus, self._xvfb)
        if self._bus:
            self._bus.stdout.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def env(self, **extra):
        env = dict(os.environ)
        env.update(DISPLAY=self.display, HOME=self.home, XDG_CONFIG_HOME=self.home,
                   XDG_RUNTIME_DIR=self.home, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   # Qt speaks to screen readers only when one is running or when asked to.
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("WAYLAND_DISPLAY", None)
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        env.update(extra)
        return env

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", _unused_display(), "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-dpi", "96", "-nolisten", "tcp",
             # No server reset when the last client leaves, so that no client meets one.
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                raise Timeout("Xvfb did not report its display number")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise AssertionError("Xvfb ended before reporting its display number")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        wait_until(lambda: subprocess.run(["xprop", "-root", "-len", "0"], env=self.env(),
                                          capture_output=True).returncode == 0,
                   "Xvfb to accept clients")

    def _start_session_bus(self):
        self._bus, self.bus_address = start_session_bus(self.env())

    def _start_window_manager(self):
        log_path = os.path.join(self.home, "openbox.log")
        with open(log_path, "wb") as log:
            self._wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                        stdout=log, stderr=subprocess.STDOUT)

        def managing():
            if self._wm.poll() is not None:
                with open(log_path, encoding="utf-8", errors="replace") as log:
                    raise AssertionError(f"openbox ended ({self._wm.returncode}): {log.read()}")
            return "window id #" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                              check=False)

        wait_until(managing, "openbox to manage the screen")

    def run(self, command, check=True, input=None):
        completed = subprocess.run(command, env=self.env(), input=input, capture_output=True,
                                   text=True, timeout=DEFAULT_TIMEOUT)
        if check and completed.returncode != 0:
            raise AssertionError(f"{command} failed: {completed.stderr.strip()}")
        return completed.stdout

    # The hands.

    def key(self, *keys):
        self.run(["xdotool", "key", "--clearmodifiers", *keys])

    def key_until(self, key, effect, what):
        """One key, sent again while it shows no effect (send_until)."""
        return send_until(lambda: self.key(key), effect, what)

    def close_with_key(self, key, pid, name):
        """A key that closes the window of that name, such as Return on its default button."""
        self.key_until(key, lambda: not self.window_named(pid, name),
                       f'the window "{name}" to close on {key}')

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "5", "--", text])

    def click(self, x, y):
        self.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def drag(self, start, end):
        self.run(["xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1"])
        steps = 10
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            self.run(["xdotool", "mousemove", str(x), str(y)])
        self.run(["xdotool", "mouseup", "1"])

    # The eyes.

    def visible_windows(self, pid):
        """(window id, name) of the process's mapped top-level windows."""
        found = self.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                          "--name", ""], check=False).split()
        return [(int(wid), self.run(["xdotool", "getwindowname", wid], check=False).strip())
                for wid in found]

    def window_named(self, pid, name):
        return [wid for wid, title in self.visible_windows(pid) if title == name]

    def wait_for_window(self, pid, name, timeout=DEFAULT_TIMEOUT):
        return wait_until(lambda: self.window_named(pid, name), f'a window "{name}"', timeout)[0]

    def wait_active(self, wid, what):
        wait_until(lambda: self.active_window() == wid, f"{what} to become active")

    def wait_window_gone(self, pid, name):
        wait_until(lambda: not self.window_named(pid, name), f'the window "{name}" to close')

    def active_window(self):
        return int(self.run(["xdotool", "getactivewindow"], check=False).strip() or 0)

    def geometry(self, wid):
        """Absolute position and size of a window's client area."""
        info = self.run(["xwininfo", "-id", str(wid)])
        fields = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def property_values(self, wid, name):
        """A window property's values as xprop prints them, or [] when it is not set."""
        text = self.run(["xprop", "-id", str(wid), name], check=False)
        _, equals, values = text.partition("=")
        return [value.strip() for value in values.split(",")] if equals else []

    def frame_extents(self, wid):
        """left, right, top, bottom widths of the window manager's frame."""
        text = self.run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"])
        return tuple(int(v) for v in text.split("=")[1].split(","))

    def frame(self, wid):
        """Absolute position and size of the window with the window manager's frame."""
        x, y, width, height = self.geometry(wid)
        left, right, top, bottom = self.frame_extents(wid)
        return x - left, y - top, width + left + right, height + top + bottom

    def click_close_box(self, wid):
        """The close box, at the right end of the title bar in openbox's default layout."""
        x, y, width, _ = self.frame(wid)
        _, _, top, _ = self.frame_extents(wid)
        self.click(x + width - 11, y + top // 2)

    def title_bar_point(self, wid):
        x, y, width, _ = self.frame(wid)
        _, _, top, _ = self.frame_extents(wid)
        return x + width // 2, y + top // 2

    def screenshot(self, path):
        self.run(["import", "-window", "root", path])
        return path

    def screen_pixels(self, left, top, width, height):
        """The pixels of a rectangle of the screen."""
        return Pixels.from_image(self, ["import", "-window", "root", "-crop",
                                        f"{width}x{height}+{left}+{top}", "+repage",
                                        "-depth", "8", "ppm:-"])

    # The clipboard.

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env(),
                              capture_output=True, timeout=DEFAULT_TIMEOUT).stdout.decode()

    def clear_clipboard(self, sentinel):
        # xclip keeps owning the selection in the background until someone else takes it.
        subprocess.Popen(["xclip", "-i", "-selection", "clipboard"],
                         env=self.env(), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL).communicate(sentinel.encode())
        wait_until(lambda: self.clipboard() == sentinel, "the clipboard to be cleared")


class Pixels:
    """An RGB picture read from a binary PPM."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def from_image(session, command):
        return Pixels.parse(subprocess.run(command, env=session.env(), capture_output=True,
                                           check=True, timeout=DEFAULT_TIMEOUT).stdout)

    @staticmethod
    def from_file(path):
        return Pixels.parse(subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                                           capture_output=True,
                                           check=True, timeout=DEFAULT_TIMEOUT).stdout)

    @staticmethod
    def parse(ppm):
        fields = []
        position = 0
        while len(fields) < 4:
            while ppm[position:position + 1].isspace():
                position += 1
            if ppm[position:position + 1] == b"#":
                position = ppm.index(b"\n", position)
                continue
            end = position
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise AssertionError(f"not an 8-bit binary PPM: {fields}")
        width, height = int(fields[1]), int(fields[2])
        data = ppm[position + 1:position + 1 + width * height * 3]
        return Pixels(width, height, data)

    def at(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.data[offset:offset + 3])
