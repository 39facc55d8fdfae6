#!/usr/bin/env python3
"""The tree check refuses each kind of file a run leaves, and takes the
names of the tree that look like them."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-arvore.py")


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name in files:
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write("==20384==ERROR: AddressSanitizer\n")
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


failures = []
refused = [".20384", "asan.20384", "fuzz/ubsan.77123", "core", "core.4242", "src/tools/.31337"]
for name in refused:
    code, out = run(["src/a.cpp", name])
    if code != 1 or name not in out:
        failures.append(f"not refused: {name} ({code}: {out.strip()})")
taken = ["libmdb.so.3", "v1.2", "src/a.cpp", "notes.12", "resources/tab.txt", "build/.20384",
         "build-x/core", ".git/.1234", "core.txt"]
code, out = run(taken)
if code != 0:
    failures.append(f"refused a name of the tree: {out.strip()}")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
