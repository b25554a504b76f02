# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of a program: its accessible objects on the AT-SPI bus of an
XSession, with their roles, names and descriptions."""

import dbus

from x_session import wait_until

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
# The bit of AT-SPI's state set that says an object is on the screen.
STATE_SHOWING = 25


class AccessibleNode:
    def __init__(self, bus, name, path):
        self.bus = bus
        self.owner = name
        self._object = bus.get_object(name, path, introspect=False)

    def _property(self, key):
        return str(self._object.Get(ACCESSIBLE, key, dbus_interface=PROPERTIES))

    @property
    def name(self):
        return self._property("Name")

    @property
    def description(self):
        return self._property("Description")

    @property
    def role(self):
        return str(self._object.GetRoleName(dbus_interface=ACCESSIBLE))

    def text(self):
        return str(self._object.GetText(0, -1, dbus_interface="org.a11y.atspi.Text"))

    def set_text(self, text):
        """Replaces the text, as a screen reader user's text entry does."""
        self._object.SetTextContents(text, dbus_interface="org.a11y.atspi.EditableText")

    def press(self):
        """The object's first action (a button's click). The reply is not awaited: a click that
        opens a modal window returns only when that window closes."""
        self._object.DoAction(0, dbus_interface="org.a11y.atspi.Action", ignore_reply=True)

    def showing(self):
        states = self._object.GetState(dbus_interface=ACCESSIBLE)
        return bool(states[STATE_SHOWING // 32] & (1 << STATE_SHOWING % 32))

    def extents(self):
        """left, top, width, height on the screen."""
        return tuple(int(v) for v in
                     self._object.GetExtents(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component"))

    def children(self):
        return [AccessibleNode(self.bus, str(name), str(path))
                for name, path in self._object.GetChildren(dbus_interface=ACCESSIBLE)]

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()


class AccessibilityBus:
    def __init__(self, session):
        session_bus = dbus.bus.BusConnection(session.bus_address)
        launcher = session_bus.get_object("org.a11y.Bus", "/org/a11y/bus")
        self.bus = dbus.bus.BusConnection(str(launcher.GetAddress(dbus_interface="org.a11y.Bus")))

    def application(self, pid):
        """The accessible application object of the process, once it has registered."""
        return wait_until(lambda: self._find_application(pid), f"process {pid} on the a11y bus")

    def _find_application(self, pid):
        for child in AccessibleNode(self.bus, *REGISTRY).children():
            if self._process_of(child.owner) == pid:
                return child
        return None

    def _process_of(self, bus_name):
        daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        return int(daemon.GetConnectionUnixProcessID(bus_name, dbus_interface="org.freedesktop.DBus"))

    def window(self, pid, title):
        """The top-level accessible object of the process's window with that title."""
        return wait_until(lambda: [w for w in self.application(pid).children() if w.name == title],
                          f'the window "{title}" on the a11y bus')[0]

    def showing_windows(self, pid, title):
        """The process's windows with that title that are on the screen."""
        return [w for w in self.application(pid).children() if w.name == title and w.showing()]

    def edit_fields(self, pid, title):
        """The window's edit fields in the order the form creates them."""
        return [node for node in self.window(pid, title).descendants() if node.role == "text"]

    def button(self, pid, title, caption):
        return [node for node in self.window(pid, title).descendants()
                if node.role == "push button" and node.name == caption][0]
