#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes quorvane-calc's shell completions for bash, zsh and fish from the tool's own help.

The commands and options are read from `quorvane-calc --help` and each command's `--help`, so an
option added to the tool is completed as soon as the tool is built. An option's values are
completed where its help names them as a set, `{rect,polar,exp}`; an option whose name or value
says it takes a file (--output, FILE) completes file names.

Usage: make_completions.py <quorvane-calc> <output-dir>
"""

import dataclasses
import pathlib
import re
import subprocess
import sys


@dataclasses.dataclass
class Option:
    short: list
    long: list
    takes_value: bool
    choices: list
    takes_file: bool
    description: str


@dataclasses.dataclass
class Command:
    name: str
    description: str
    options: list


def help_text(tool, *words):
    return subprocess.run([tool, *words, "--help"], capture_output=True, text=True, check=True,
                          env={"LC_ALL": "C"}).stdout


def section(text, title):
    """The entry lines of a help section such as "Options:", up to the next blank line."""
    lines = text.splitlines()
    if f"{title}:" not in lines:
        return []
    start = lines.index(f"{title}:") + 1
    entries = []
    for line in lines[start:]:
        if not line.strip():
            break
        if line.startswith("  ") and not line.startswith("   "):
            entries.append(line.strip())
        elif entries:
            entries[-1] += " " + line.strip()
    return entries


def parse_option(entry):
    head = re.split(r"\s{2,}", entry, maxsplit=1)[0]
    description = entry[len(head):].strip()
    names, _, value = head.partition(" ")
    short, long = [], []
    for name in names.split(","):
        (long if name.startswith("--") else short).append(name)
    choice_set = re.search(r"\{([^}]*)\}", value)
    choices = [c.strip() for c in choice_set.group(1).split(",")] if choice_set else []
    takes_file = bool(re.search(r"FILE|PATH", value)) or any(
        re.search(r"output|file", name) for name in long)
    return Option(short, long, bool(value.strip()), choices, takes_file, description)


def parse_tool(tool):
    top = help_text(tool)
    options = [parse_option(entry) for entry in section(top, "Options")]
    commands = []
    for entry in section(top, "Commands"):
        name, _, description = entry.partition(" ")
        sub = help_text(tool, name)
        commands.append(Command(name, description.strip(),
                                [parse_option(e) for e in section(sub, "Options")]))
    return options, commands


def quoted(text):
    return "'" + text.replace("'", "'\\''") + "'"


def bash_script(options, commands):
    def words(opts):
        return " ".join(n for o in opts for n in o.short + o.long)

    value_cases = []
    for scope, opts in [("", options)] + [(c.name, c.options) for c in commands]:
        for o in opts:
            if not o.takes_value:
                continue
            pattern = "|".join(f"{scope}/{n}" for n in o.short + o.long)
            if o.choices:
                action = f'COMPREPLY=($(compgen -W {quoted(" ".join(o.choices))} -- "$cur"))'
            elif o.takes_file:
                action = 'COMPREPLY=($(compgen -f -- "$cur"))'
            else:
                action = "COMPREPLY=()"
            value_cases.append(f"    {pattern}) {action}; return ;;")
    command_cases = [f"    {c.name}) offered={quoted(words(c.options))} ;;" for c in commands]
    names = "|".join(c.name for c in commands)
    top_words = words(options) + " " + " ".join(c.name for c in commands)
    return f"""\
# bash completion for quorvane-calc, made from its --help by make_completions.py
_quorvane_calc() {{
  local cur=${{COMP_WORDS[COMP_CWORD]}} prev=${{COMP_WORDS[COMP_CWORD - 1]}}
  local command="" offered i
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${{COMP_WORDS[i]}} in
    {names}) command=${{COMP_WORDS[i]}}; break ;;
    esac
  done
  case $command/$prev in
{chr(10).join(value_cases)}
  esac
  case $command in
{chr(10).join(command_cases)}
    *) offered={quoted(top_words)} ;;
  esac
  COMPREPLY=($(compgen -W "$offered" -- "$cur"))
}}
complete -F _quorvane_calc quorvane-calc
"""


def zsh_text(text):
    return text.replace("\\", "\\\\").replace("'", "'\\''").replace("[", "(").replace(
        "]", ")").replace(":", "\\:")


def zsh_specs(opts):
    specs = []
    for o in opts:
        names = o.short + o.long
        action = ""
        if o.takes_value:
            if o.choices:
                action = f":value:({' '.join(o.choices)})"
            elif o.takes_file:
                action = ":file:_files"
            else:
                action = ":value: "
        described = f"[{zsh_text(o.description)}]{action}'"
        if len(names) == 1:
            specs.append(f"'{names[0]}{described}")
        else:
            specs.append(f"'({' '.join(names)})'{{{','.join(names)}}}'{described}")
    return specs


def zsh_script(options, commands):
    described = "\n    ".join(f"'{c.name}:{zsh_text(c.description)}'" for c in commands)
    top = " \\\n    ".join(zsh_specs(options) + ["'1: :->command'", "'*:: :->operands'"])
    cases = "\n".join(
        f"      {c.name}) _arguments {' '.join(zsh_specs(c.options))} '*: :' ;;" for c in commands)
    return f"""\
#compdef quorvane-calc
# zsh completion for quorvane-calc, made from its --help by make_completions.py
_quorvane-calc() {{
  local state
  local -a commands=(
    {described}
  )
  _arguments -C \\
    {top}
  case $state in
    command) _describe -t commands 'quorvane-calc command' commands ;;
    operands)
      case $words[1] in
{cases}
      esac ;;
  esac
}}
_quorvane-calc "$@"
"""


def fish_lines(opts, condition):
    lines = []
    for o in opts:
        flags = " ".join([f"-s {n[1:]}" for n in o.short] + [f"-l {n[2:]}" for n in o.long])
        if o.takes_value and o.choices:
            flags += f" -x -a {quoted(' '.join(o.choices))}"
        elif o.takes_value and o.takes_file:
            flags += " -r -F"
        elif o.takes_value:
            flags += " -x"
        lines.append(f"complete -c quorvane-calc -n {quoted(condition)} {flags} "
                     f"-d {quoted(o.description)}")
    return lines


def fish_script(options, commands):
    names = " ".join(c.name for c in commands)
    lines = ["# fish completion for quorvane-calc, made from its --help by make_completions.py",
             "complete -c quorvane-calc -f"]
    top = f"not __fish_seen_subcommand_from {names}"
    lines += fish_lines(options, top)
    for c in commands:
        lines.append(f"complete -c quorvane-calc -n {quoted(top)} -a {c.name} "
                     f"-d {quoted(c.description)}")
        lines += fish_lines(c.options, f"__fish_seen_subcommand_from {c.name}")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    options, commands = parse_tool(sys.argv[1])
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    (out / "quorvane-calc.bash").write_text(bash_script(options, commands))
    (out / "_quorvane-calc").write_text(zsh_script(options, commands))
    (out / "quorvane-calc.fish").write_text(fish_script(options, commands))


if __name__ == "__main__":
    main()
