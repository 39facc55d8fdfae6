#!/usr/bin/env python3
"""Refuses an #include or a library link that runs upward in the folder order.

The order is src/layers.txt: one folder a line, bottom to top, with the
libraries the folder builds. A file may include only files of its own folder
or of folders below it; a library may link only libraries of its own folder
or of folders below it; the side programs under tools/ never reach each
other. Every refusal names the file and line and both folders.

Usage: check-layers.py [SOURCE_ROOT]   (default: the src folder beside this
script's folder). Exit status 0 when the tree keeps the order, 1 otherwise.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINK = re.compile(r'target_link_libraries\s*\(([^)]*)\)', re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE"}
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def read_order(root):
    path = os.path.join(root, "layers.txt")
    folders, libraries = [], {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            folder = words[0].strip("/")
            if folder in folders:
                raise SystemExit(f"{path}:{number}: folder {folder} named twice")
            folders.append(folder)
            for lib in words[1:]:
                libraries[lib] = folder
    return folders, libraries


def folder_of(relative, folders):
    """The folder of the order that holds relative (longest match), or None."""
    best = None
    for folder in folders:
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def sibling_tools(a, b):
    return a != b and a.startswith("tools/") and b.startswith("tools/")


def source_files(root):
    for directory, subdirs, files in os.walk(root):
        subdirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def check_includes(root, folders, faults):
    level = {f: i for i, f in enumerate(folders)}
    known = set(source_files(root))
    # Headers of the platform layers are included by their own names ("fb/Query.h").
    platform = {name for name in os.listdir(os.path.join(root, "platform"))} if os.path.isdir(
        os.path.join(root, "platform")) else set()
    for relative in sorted(known):
        here = folder_of(relative, folders)
        if here is None:
            faults.append(f"{relative}: folder not in layers.txt")
            continue
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                if target in known:
                    resolved = target
                else:
                    nearby = os.path.normpath(os.path.join(os.path.dirname(relative), target)).replace(os.sep, "/")
                    if nearby in known:
                        resolved = nearby
                    elif target.split("/")[0] in platform:
                        resolved = "platform/" + target
                    else:
                        continue
                there = folder_of(resolved, folders)
                if there is None:
                    continue
                if level[there] > level[here] or sibling_tools(here, there):
                    faults.append(f"{relative}:{number}: {here} includes {target} of {there}, "
                                  f"which lies above it")


def check_links(root, folders, libraries, faults):
    level = {f: i for i, f in enumerate(folders)}
    for directory, subdirs, files in os.walk(root):
        subdirs.sort()
        if "CMakeLists.txt" not in files:
            continue
        path = os.path.join(directory, "CMakeLists.txt")
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            # Comments go; the lines stay where they were.
            text = re.sub(r"#[^\n]*", "", f.read())
        for m in LINK.finditer(text):
            words = [w for w in m.group(1).split() if w not in LINK_KEYWORDS]
            if not words or words[0] not in libraries:
                continue
            target, here = words[0], libraries[words[0]]
            number = text.count("\n", 0, m.start()) + 1
            for lib in words[1:]:
                there = libraries.get(lib)
                if there is None:
                    continue
                if level[there] > level[here] or sibling_tools(here, there):
                    faults.append(f"{relative}:{number}: {target} of {here} links {lib} of {there}, "
                                  f"which lies above it")


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.join(os.path.dirname(here), "src")
    folders, libraries = read_order(root)
    faults = []
    check_includes(root, folders, faults)
    check_links(root, folders, libraries, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} reach(es) against the order of {os.path.join(root, 'layers.txt')}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
