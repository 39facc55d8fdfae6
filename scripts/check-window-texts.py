#!/usr/bin/env python3
"""Refuses a window text that is laid out without the one bound.

Every text a window shows of a failure goes through text::TextoParaJanela
(src/platform/text/TextoNaJanela.h), which cuts it before it is laid out.
Two places are checked, where the rule holds without exception:

- the message windows (TFrMensBrevanton2 and every window built on it):
  each text they put in a text box or a grid cell is a literal, a number, or
  passes through the bound, since all they show comes from their callers;
- any window: a text box, label, list or grid cell given the text of a
  caught exception (TextoDoErro, TextoExcecao, what(), message()) passes it
  through the bound.

Texts a user edits (a script, a register's memo) are not window texts of
this kind and are not looked at. The platform folder, which holds the bound
itself, is not looked at either.

Usage: check-window-texts.py [SOURCE_ROOT]   (default: the src folder beside
this script's folder). Exit status 0 when every such text is bounded, 1
otherwise; each refusal names the file, the line and the call.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fontecpp import strip_comments  # noqa: E402

SOURCES = (".cpp", ".h")
# The calls that put a text in a window's control.
SINK = re.compile(r"(?:->|\.)\s*(setPlainText|appendPlainText|insertPlainText|setText|setToolTip|addItem)\s*\("
                  r"|new\s+(QTableWidgetItem|QListWidgetItem|QStandardItem)\s*\(")
# The bound, under any of its names.
BOUND = re.compile(r"\b(TextoParaJanela|TextoDasLinhasOmitidas|CitaComando|TextoParaCaixa)\s*\(")
# A caught exception's text.
EXCEPTION_TEXT = re.compile(r"\b(TextoDoErro|TextoExcecao)\s*\(|\.\s*what\s*\(\s*\)|\b\w+\s*\.\s*message\s*\(\s*\)")
# What a message window may show as it is: a literal, a number, nothing.
HARMLESS = re.compile(r'^\s*(QStringLiteral\s*\(\s*"[^"]*"\s*\)|u?"[^"]*"|QString::number\s*\(.*\)|QString\s*\(\s*\)'
                      r'|tr\s*\(\s*"[^"]*"\s*\))\s*$', re.S)
BASE_WINDOW = "TFrMensBrevanton2"
DERIVED = re.compile(r"class\s+\w+\s*(?:final\s*)?:\s*public\s+" + BASE_WINDOW + r"\b")
KEPT_LINES = re.compile(r"\btext::LinhasNaJanela\s+(\w+)\b")




def argument(text, start):
    """The text between the parenthesis at start - 1 and its match."""
    depth, i, n = 1, start, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return text[start:i]
        i += 1
    return text[start:]


def message_window_files(root):
    """The sources of the message windows: the base window's and those of the
    classes built on it (a header declaring one brings its .cpp along)."""
    files = set()
    for folder, _, names in os.walk(root):
        for name in names:
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            stem = os.path.splitext(path)[0]
            if os.path.basename(stem) == BASE_WINDOW:
                files.update(stem + ext for ext in SOURCES)
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                if DERIVED.search(f.read()):
                    files.update(stem + ext for ext in SOURCES)
    return {f for f in files if os.path.exists(f)}


def check_file(path, shown, message_window):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip_comments(f.read())
    kept = set(KEPT_LINES.findall(text))
    faults = []
    for m in SINK.finditer(text):
        call = m.group(1) or m.group(2)
        arg = argument(text, m.end())
        if BOUND.search(arg):
            continue
        line = text.count("\n", 0, m.start()) + 1
        where = f"{shown}:{line}: {call}({' '.join(arg.split())[:80]})"
        if EXCEPTION_TEXT.search(arg):
            faults.append(f"{where}: an exception's text shown without text::TextoParaJanela")
            continue
        if not message_window or HARMLESS.match(arg):
            continue
        # The rows kept of a list by the bound (text::LinhasNaJanela r; r.linhas...).
        head = re.match(r"\s*(\w+)\s*\.", arg)
        if head and head.group(1) in kept:
            continue
        faults.append(f"{where}: a message window shows a text without text::TextoParaJanela")
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src"))
    windows = message_window_files(root)
    faults = []
    for folder, dirs, names in os.walk(root):
        dirs.sort()
        relative = os.path.relpath(folder, root)
        if relative == "platform" or relative.startswith("platform" + os.sep):
            continue
        for name in sorted(names):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            shown = os.path.relpath(path, root).replace(os.sep, "/")
            faults += check_file(path, shown, path in windows)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
