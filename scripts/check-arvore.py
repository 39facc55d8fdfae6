#!/usr/bin/env python3
"""Refuses files of a run left in the source tree.

A sanitizer or a crash handler writes its log as "<prefix>.<pid>" (".20384"
when its prefix is empty, "asan.20384" otherwise) into the folder it was
started from; a core dump is "core" or "core.<pid>". None of them belongs
to the tree. The check walks the tree given (leaving out .git and the build
folders) and names each such file, with its size.

Usage: check-arvore.py [ROOT]   (default: the folder above this script's).
Exit status 0 when no such file is there, 1 otherwise.
"""

import os
import re
import sys

# "<prefix>.<pid>": no dot in the prefix, so "libmdb.so.3" or "v1.2" are
# not taken; a pid has at least three digits.
LOG = re.compile(r"^(?:[A-Za-z_-]*)\.\d{3,}$")
CORE = re.compile(r"^core(?:\.\d+)?$")
SKIPPED = {".git"}


def build_folder(name):
    return name == "build" or name.startswith("build-") or name.startswith("build_")


def stray_files(root):
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED and not build_folder(d))
        for name in sorted(files):
            if LOG.match(name) or CORE.match(name):
                found.append(os.path.join(folder, name))
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = stray_files(root)
    for path in found:
        print(f"{os.path.relpath(path, root)}: log or dump of a run ({os.path.getsize(path)} bytes); "
              "remove it (it is no part of the tree)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
