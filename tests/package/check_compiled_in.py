#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when code compiled into the programs from another project's headers has no licence in
the copyright file.

Reads from the build tree's dependency log (`ninja -t deps`) every header outside the project
that the programs' own objects include, and finds the Debian package of each. A package that
ships a library to link (libmpfr-dev, qt6-base-dev, libstdc++) only declares what the program
calls in that library, which the distribution ships with its own copyright file; a package of
headers alone (CLI11, nlohmann/json) is compiled into the program, so its licence and notice
must be in ours, naming the package.

Usage: check_compiled_in.py <build-dir> <copyright-file>
"""

import re
import subprocess
import sys

# Objects of the programs, not of their tests, benchmarks or fuzzers.
PROGRAM_OBJECTS = re.compile(r"^(engine|cli|ui)/")
# Header packages that hold only interface definitions of the system beneath, with no code to
# compile in: the kernel's user-space API (under its syscall note) and the X protocol's
# constants and structure layouts.
DEFINITIONS_ONLY = {"linux-libc-dev", "x11proto-dev"}
LIBRARY_FILE = re.compile(r"/lib[^/]*\.(so(\.[0-9.]+)?|a)$")


def included_headers(build_dir):
    log = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], capture_output=True,
                         text=True, check=True).stdout
    headers, keep = set(), False
    for line in log.splitlines():
        if line and not line.startswith(" "):
            keep = bool(PROGRAM_OBJECTS.match(line.split(":")[0]))
        elif keep and line.strip().startswith("/usr/"):
            headers.add(line.strip())
    return headers


def packages_of(paths):
    owners = subprocess.run(["dpkg", "-S", *sorted(paths)], capture_output=True,
                            text=True).stdout
    packages = set()
    for line in owners.splitlines():
        names, _, _ = line.partition(": ")
        # Multi-arch packages come with their architecture (libc6-dev:amd64), as dpkg -L wants.
        packages.update(name.strip() for name in names.split(","))
    return packages


def ships_library(package):
    files = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True,
                           check=True).stdout
    return any(LIBRARY_FILE.search(path) for path in files.splitlines())


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    headers = included_headers(sys.argv[1])
    if not headers:
        raise SystemExit(f"{sys.argv[1]}: no dependency log of the programs' objects")
    compiled_in = sorted(p.split(":")[0] for p in packages_of(headers)
                         if p.split(":")[0] not in DEFINITIONS_ONLY and not ships_library(p))
    with open(sys.argv[2], encoding="utf-8") as copyright_file:
        copyright_text = copyright_file.read()
    missing = [p for p in compiled_in if not re.search(rf"\b{re.escape(p)}\b", copyright_text)]
    print(f"compiled in from headers alone: {', '.join(compiled_in) or 'nothing'}")
    if missing:
        raise SystemExit(f"{sys.argv[2]} names no licence for code compiled in from "
                         f"{', '.join(missing)}: add its notice to packaging/notices/ and run "
                         "packaging/make_copyright.py")


if __name__ == "__main__":
    main()
