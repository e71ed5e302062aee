#!/usr/bin/env python3
"""Checks that no folder of the program or the framework includes a header
from a folder above it (scripts/layers.txt gives the order and the few
allowed exceptions), and that nothing outside platform/ includes a
framework room's private/ header. Usage: check-layers.py [SOURCE-DIR].
Prints each offending include (file, line, header) and exits 1 when there
is one, or when an allowed exception is no longer needed."""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
CHECKED = ("platform", "model", "browser", "filelist", "shell")


def read_layers(path):
    step, allowed = {}, {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "layer" and len(words) > 1:
                for room in words[1:]:
                    step[room] = len(set(step.values()))
            elif words[0] == "allow" and len(words) == 3:
                allowed[(words[1], words[2])] = number
            else:
                sys.exit(f"{path}:{number}: neither 'layer ROOM...' nor 'allow FROM TO'")
    return step, allowed


def room_of(path):
    """The room a file (or an included path) belongs to, or None outside
    the checked folders."""
    parts = path.split("/")
    if parts[0] not in CHECKED:
        return None
    if parts[0] == "platform":
        return "platform/" + parts[1] if len(parts) > 2 else None
    return parts[0]


def sources():
    for top in CHECKED:
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def main():
    step, allowed = read_layers(os.path.join(ROOT, "scripts", "layers.txt"))
    problems, used = [], set()
    for source in sorted(sources()):
        here = room_of(source)
        if here not in step:
            problems.append(f"{source}: its room {here} has no layer in scripts/layers.txt")
            continue
        with open(os.path.join(ROOT, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                there = room_of(match.group(1)) if match else None
                if there is None or there == here:
                    continue
                where = f"{source}:{number}: includes {match.group(1)}"
                if "/private/" in match.group(1) and not here.startswith("platform/"):
                    problems.append(f"{where}, a framework-internal header, from outside platform/")
                if there not in step:
                    problems.append(f"{where}, from {there}, which has no layer")
                elif step[there] >= step[here]:
                    if (here, there) in allowed:
                        used.add((here, there))
                    else:
                        problems.append(f"{where}: {there} is not below {here}")
    for pair, number in sorted(allowed.items()):
        if pair not in used:
            problems.append(f"scripts/layers.txt:{number}: nothing includes {pair[1]} from {pair[0]} any more")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"layers: every include goes down ({len(used)} allowed pairs used)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
