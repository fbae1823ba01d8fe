#!/usr/bin/python3
"""Fails when a source file includes a header of a folder above its own.

The order of the folders is the numbered list under "Layers" in
docs/layout.md: a folder includes its own headers and those of the folders
listed before it. The list names top folders, and a sub-folder that stands
at a place of its own (it then counts apart from its top folder). Tests
(any file under a tests/ folder) may include anything. Prints each include that runs up the order and exits 1 when there
is one, 2 when the order cannot be read.

usage: check-layers.py [SOURCE_ROOT]
"""

import os
import re
import sys

LAYER_LINE = re.compile(r"^\d+\.\s+`([^`]+)/`")
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".cxx")


def read_order(layout_path):
    """The folders in the order docs/layout.md lists them, lowest first."""
    order = []
    in_layers = False
    with open(layout_path, encoding="utf-8") as layout:
        for line in layout:
            if line.startswith("## "):
                in_layers = line.strip() == "## Layers"
                continue
            match = LAYER_LINE.match(line) if in_layers else None
            if match:
                order.append(match.group(1))
    return order


def layer_of(path, rank):
    """The listed folder that holds the path most closely; None when none does."""
    parts = path.split("/")
    for length in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:length])
        if folder in rank:
            return folder
    return None


def source_files(root, folder, rank):
    """The sources of the folder, without its tests and its sub-folders listed apart."""
    top = os.path.join(root, folder)
    for directory, subdirectories, files in os.walk(top):
        relative = os.path.relpath(directory, root).replace(os.sep, "/")
        subdirectories[:] = sorted(
            d for d in subdirectories if d != "tests" and f"{relative}/{d}" not in rank)
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(directory, name)


def upward_includes(root, order):
    rank = {folder: index for index, folder in enumerate(order)}
    for folder in order:
        for path in source_files(root, folder, rank):
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE_LINE.match(line)
                    if not match:
                        continue
                    target = layer_of(match.group(1), rank)
                    if target is not None and rank[target] > rank[folder]:
                        yield os.path.relpath(path, root), number, match.group(1)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    layout_path = os.path.join(root, "docs", "layout.md")
    order = read_order(layout_path)
    if not order:
        print(f"{layout_path}: no numbered list of folders under \"## Layers\"", file=sys.stderr)
        return 2
    found = 0
    for path, number, header in upward_includes(root, order):
        print(f"{path}:{number}: includes {header}, of a folder above its own in docs/layout.md")
        found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
