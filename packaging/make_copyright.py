#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the package's machine-readable copyright file from the project's REUSE data.

Reads what `reuse spdx` reports for every file of the source tree (its SPDX headers and
.reuse/dep5), groups the files by copyright and licence, and prints the Debian copyright file:
the largest group as "Files: *", every other group with its paths, and one licence paragraph per
licence: a pointer to the full text Debian ships, or the full text from LICENSES/ where Debian
ships none. A notice of a library compiled into the programs (packaging/notices/) gets its
opening paragraph, which names the library and its Debian package, as the paragraph's comment.

Usage: make_copyright.py <source-dir>          prints the file
       make_copyright.py <source-dir> <file>   fails unless <file> holds exactly that text
"""

import collections
import pathlib
import subprocess
import sys

HEADER = """\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quorvane
"""

# What Debian ships of each licence the project uses, and the notice that goes with it; the
# others are written out in full.
LICENSE_TEXTS = {
    "GPL-3.0-or-later": """\
 This program is free software: you can redistribute it and/or modify it under
 the terms of the GNU General Public License as published by the Free Software
 Foundation, either version 3 of the License, or (at your option) any later
 version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT ANY
 WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A
 PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in "/usr/share/common-licenses/GPL-3".""",
    "CC0-1.0": """\
 To the extent possible under law, the authors have dedicated all copyright and
 related and neighboring rights to this software to the public domain worldwide.
 This software is distributed without any warranty.
 .
 On Debian systems, the complete text of the CC0 1.0 Universal licence can be
 found in "/usr/share/common-licenses/CC0-1.0".""",
}


NOTICES_DIR = "packaging/notices/"


def licence_text(source_dir, licence):
    if licence in LICENSE_TEXTS:
        return LICENSE_TEXTS[licence]
    path = pathlib.Path(source_dir, "LICENSES", f"{licence}.txt")
    if not path.exists():
        raise SystemExit(f"no licence paragraph for {licence}")
    # The template's title and copyright line stand for the holders named in the Files paragraphs.
    text = path.read_text(encoding="utf-8")
    lines = [line for line in text.splitlines()
             if "<year>" not in line and line != f"{licence} License"]
    body = "\n".join(lines).strip().splitlines()
    return "\n".join(f" {line}" if line.strip() else " ." for line in body)


def notice_comment(source_dir, paths):
    """The opening paragraph of the notices among paths, after their SPDX lines."""
    comments = []
    for path in sorted(p for p in paths if p.startswith(NOTICES_DIR)):
        lines = pathlib.Path(source_dir, path).read_text(encoding="utf-8").splitlines()
        body = [line for line in lines if not line.startswith("# SPDX-")]
        comments.append(" ".join(body[: body.index("")] if "" in body else body))
    return "".join(f"Comment: {text}\n" for text in comments[:1]) + "".join(
        f" .\n {text}\n" for text in comments[1:])


def file_records(source_dir):
    """(path, copyright lines, licence) of every file that `reuse spdx` describes."""
    report = subprocess.run(["reuse", "--root", source_dir, "spdx"], capture_output=True,
                            text=True, check=True).stdout
    records = []
    for block in report.split("\n\n"):
        fields = collections.defaultdict(list)
        for line in block.splitlines():
            key, _, value = line.partition(": ")
            fields[key].append(value)
        if "FileName" not in fields:
            continue
        path = fields["FileName"][0].removeprefix("./")
        licences = [value for value in fields["LicenseInfoInFile"] if value != "NONE"]
        holders = [_copyright_text(value) for value in fields["FileCopyrightText"]
                   if value != "NONE"]
        if not licences or not holders:
            raise SystemExit(f"{path}: no licence or copyright in the REUSE data")
        records.append((path, tuple(sorted(set(holders))), " AND ".join(sorted(set(licences)))))
    return records


def _copyright_text(value):
    text = value.removeprefix("<text>").removesuffix("</text>")
    # The tag is spelled in two pieces so that this file's own copyright is not read from here.
    return text.removeprefix("SPDX-" "FileCopyrightText: ").strip()


def copyright_file(source_dir):
    groups = collections.defaultdict(list)
    for path, holders, licence in file_records(source_dir):
        groups[(holders, licence)].append(path)
    # The largest group is the rule; the others are its exceptions, listed after it.
    ordered = sorted(groups.items(), key=lambda item: (-len(item[1]), item[0]))
    paragraphs = [HEADER]
    for index, ((holders, licence), paths) in enumerate(ordered):
        files = "*" if index == 0 else "\n ".join(sorted(paths))
        copyright_lines = "\n ".join(holders)
        paragraphs.append(f"Files: {files}\nCopyright: {copyright_lines}\nLicense: {licence}\n"
                          f"{notice_comment(source_dir, paths)}")
    for licence in sorted({licence for (_, licence) in groups}):
        paragraphs.append(f"License: {licence}\n{licence_text(source_dir, licence)}\n")
    return "\n".join(paragraphs)


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    text = copyright_file(sys.argv[1])
    if len(sys.argv) == 2:
        sys.stdout.write(text)
        return
    with open(sys.argv[2], encoding="utf-8") as committed:
        if committed.read() != text:
            raise SystemExit(f"{sys.argv[2]} is not what the REUSE data gives; run "
                             f"packaging/make_copyright.py . > {sys.argv[2]}")


if __name__ == "__main__":
    main()
