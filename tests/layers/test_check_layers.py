#!/usr/bin/env python3
"""The folder-order check on a small tree: sound as it is, refused with each
reach against the order put into it."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-layers.py")
TREE = os.path.join(HERE, "arvore")


def run(root):
    r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return r.returncode, r.stdout


class OrderCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.root = os.path.join(self.tmp, "src")
        shutil.copytree(TREE, self.root)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, relative, text):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_the_sound_tree_passes(self):
        self.assertEqual(run(self.root), (0, ""))

    def test_each_reach_against_the_order_is_refused_naming_file_line_and_both_folders(self):
        cases = [
            ("base/Outra.h", "#pragma once\n#include \"topo/Topo.h\"\n",
             "base/Outra.h:2: base includes topo/Topo.h of topo, which lies above it"),
            ("base/Outra.h", "#pragma once\n\n#include \"../topo/Topo.h\"\n",
             "base/Outra.h:3: base includes ../topo/Topo.h of topo, which lies above it"),
            ("base/CMakeLists.txt", "add_library(lib_base Base.cpp)\ntarget_link_libraries(lib_base PRIVATE\n  lib_topo)\n",
             "base/CMakeLists.txt:2: lib_base of base links lib_topo of topo, which lies above it"),
            ("tools/dois/Dois.h", "#pragma once\n#include \"tools/um/Um.h\"\n",
             "tools/dois/Dois.h:2: tools/dois includes tools/um/Um.h of tools/um, which lies above it"),
            ("tools/um/Um.h", "#pragma once\n#include \"tools/dois/Dois.h\"\n",
             "tools/um/Um.h:2: tools/um includes tools/dois/Dois.h of tools/dois, which lies above it"),
            ("extra/X.h", "#pragma once\n", "extra/X.h: folder not in layers.txt"),
        ]
        for relative, text, fault in cases:
            with self.subTest(fault=fault):
                original = os.path.join(self.root, relative)
                saved = open(original, encoding="utf-8").read() if os.path.exists(original) else None
                self.write(relative, text)
                code, out = run(self.root)
                self.assertEqual(code, 1)
                lines = out.splitlines()
                self.assertEqual(lines[0], fault)
                self.assertEqual(len(lines), 2, out)
                if saved is None:
                    os.remove(original)
                else:
                    self.write(relative, saved)
        self.assertEqual(run(self.root), (0, ""))

    def test_a_downward_include_and_link_and_comments_pass(self):
        self.write("topo/CMakeLists.txt",
                   "# target_link_libraries(lib_base PUBLIC lib_topo) in a comment is no link\n"
                   "add_library(lib_topo Topo.cpp)\ntarget_link_libraries(lib_topo PUBLIC lib_base Qt6::Widgets)\n")
        self.write("tools/um/Um.h", "#pragma once\n#include \"topo/Topo.h\"\n#include <vector>\n#include \"nao/Existe.h\"\n")
        self.assertEqual(run(self.root), (0, ""))


if __name__ == "__main__":
    unittest.main()
