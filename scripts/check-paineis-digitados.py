#!/usr/bin/env python3
"""Refuses a window with a save of its own that no typed-panel walk reaches.

A window class of src/ (a class TFr...) that makes a button captioned as a
panel's save ("Salva", "Salvar", "Grava", "Gravar", "Confirma", an "&"
anywhere, alone or opening the caption) holds a panel whose typing every way out must ask about. The walks
that take every way out under every answer find the panels from the
window's widgets (saidasdigitadas::Paineis, VerificaPaginas,
VerificaPainelDeArquivo in tests/); this check makes sure each such window
is handed to one of them:

- its class is named in a test source that runs one of the walks, or
- it is one of the windows of a program's own table of windows
  (Entrada<T> / SobDemanda<T> in a Janelas*.cpp), walked whole by a test
  that reads the table (JanelasPranchelo::Tabela).

The windows not walked yet are in NOT_YET_WALKED, each with why; an entry
that no longer names a window with such a save is refused too, so the list
only shrinks.

Usage: check-paineis-digitados.py [SOURCE_ROOT [TESTS_ROOT]] (defaults: src
and tests beside this script's folder). Exit status 0 when every window is
walked, 1 otherwise; every refusal names the class and the file and line of
its save.
"""

import os
import re
import sys

SAVES = {"SALVA", "SALVAR", "GRAVA", "GRAVAR", "CONFIRMA"}
WALKS = ("saidasdigitadas::Paineis", "VerificaPaginas", "VerificaPainelDeArquivo")
TABLE_WALK = "JanelasPranchelo::Tabela"

# Windows with a save of their own that no walk reaches yet.
NOT_YET_WALKED = {
    "TFrTelaOpcoesResAntec": "the anticipation summary options: its Confirma sits beside check boxes only, no box typed in",
    "TFrConverteMovimProd": "the stock movement converter: its Confirma sits beside labels and product pickers, no box typed in",
    "TFrImportaRelatVorn": "the report import: its Salva writes the pairs of its lists (put there by Ajunta), none of the boxes beside it; the lists stay in the window, made once, and are asked for at the program's close, walked by the window's own tests",
    "TFrIntima": "the notice window: its Salva is disabled and has no action, nothing it could write",
    "TFrIniDllXmlNfe2": "the NF-e import window's ICMS tags page: its grava is disabled and has no action, beside a list only, no box typed in",
}

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
MEMBER = re.compile(r"\b(TFr\w+)::")
BUTTON = re.compile(r"bot[aã]o|button|btn|QPushButton|Botao", re.IGNORECASE)


def is_save(text):
    # The caption itself, or its first word ("Salva Texto", "Salvar em forma
    # de texto"), but for a save of what is chosen as a model ("Salva como
    # padrão"), as the windows' own rule takes it.
    words = text.replace("&", "").strip().upper().split()
    if not words or words[0] not in SAVES:
        return False
    return len(words) == 1 or words[1] != "COMO"


def window_of(path, lines, index, declared):
    """The window class a line of a source belongs to: the class of the
    nearest member defined above it; else the class the file is named after
    (the longest declared class its name starts with); else the window the
    file names most (a page built for a window by a helper of its own)."""
    cls = None
    for i in range(index, -1, -1):
        m = re.match(r"^\S.*?\b(TFr\w+)::\w+\s*\(", lines[i])
        if m:
            cls = m.group(1)
            break
    if cls is None:
        base = os.path.splitext(os.path.basename(path))[0]
        if base.startswith("TFr"):
            cls = base
    if cls is None:
        counts = {}
        for name in re.findall(r"\b(TFr\w+)\b", "".join(lines)):
            counts[name] = counts.get(name, 0) + 1
        if counts:
            cls = max(sorted(counts), key=lambda n: counts[n])
    if cls is not None and cls not in declared:
        prefixes = [d for d in declared if cls.startswith(d)]
        if prefixes:
            cls = max(prefixes, key=len)
    return cls


def declared_classes(src_root):
    out = set()
    for folder, _, files in os.walk(src_root):
        for f in files:
            if f.endswith(".h"):
                with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as h:
                    out |= set(re.findall(r"^class\s+(TFr\w+)\b[^;]*$", h.read(), re.MULTILINE))
    return out


def saves(src_root):
    """{class: (file, line)} of every window making a save button."""
    found = {}
    declared = declared_classes(src_root)
    for folder, _, files in os.walk(src_root):
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, f)
            with open(path, encoding="utf-8", errors="replace") as h:
                lines = h.readlines()
            for i, line in enumerate(lines):
                if not BUTTON.search(line):
                    continue
                if not any(is_save(t) for t in LITERAL.findall(line)):
                    continue
                cls = window_of(path, lines, i, declared)
                if cls and cls.startswith("TFr"):
                    found.setdefault(cls, (os.path.relpath(path, src_root), i + 1))
    return found


def table_windows(src_root):
    """The windows of the programs' own tables of windows."""
    out = set()
    for folder, _, files in os.walk(src_root):
        for f in files:
            if f.startswith("Janelas") and f.endswith(".cpp"):
                with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as h:
                    out |= set(re.findall(r"\b(?:Entrada|SobDemanda)<(\w+)>", h.read()))
    return out


def walked(tests_root, src_root):
    names = set()
    table = False
    for folder, _, files in os.walk(tests_root):
        for f in files:
            if not f.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as h:
                text = h.read()
            if TABLE_WALK in text:
                table = True
            if any(w + "(" in text for w in WALKS):
                names |= set(re.findall(r"\b(TFr\w+)\b", text))
    if table:
        names |= table_windows(src_root)
    return names


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    src_root = argv[1] if len(argv) > 1 else os.path.join(here, "..", "src")
    tests_root = argv[2] if len(argv) > 2 else os.path.join(here, "..", "tests")
    found = saves(src_root)
    reached = walked(tests_root, src_root)
    refused = []
    for cls, (path, line) in sorted(found.items()):
        if cls in reached or cls in NOT_YET_WALKED:
            continue
        refused.append(f"{path}:{line}: {cls} has a save of its own that no typed-panel walk reaches")
    for cls in sorted(NOT_YET_WALKED):
        if cls not in found:
            refused.append(f"NOT_YET_WALKED: {cls} has no save of its own any more: take it off the list")
        elif cls in reached:
            refused.append(f"NOT_YET_WALKED: {cls} is walked now: take it off the list")
    for r in refused:
        print(r)
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
