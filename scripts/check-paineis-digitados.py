#!/usr/bin/env python3
"""Refuses a window with a save of its own that no typed-panel walk reaches.

A window class of src/ (a class TFr..., or any class made from a dialog or a
main window) that gives a save's caption ("Salva", "Salvar", "Grava",
"Gravar", "Confirma", "OK" but in a window marked as one that only asks
for an answer, an "&" anywhere, alone or opening the caption, with
dots or a colon after it, "Salvar como ..." but not "Salva como padrão") to
a button, an action, a caption set later, a constant or a table's entry, or
that makes a button box's Save, holds a panel whose typing every way out
must ask about. The walks find the panels from the window's widgets at run
time (saidasdigitadas::Paineis, VerificaPaginas, VerificaPainelDeArquivo,
and ForaDaPergunta, which names every panel of a built window that keeps
typing off the question, by what the window holds); this check makes sure
each such window is built by a test that runs one of them:

- the test (or the fixture of the tests folder it includes) makes the
  window: make_unique, new, a local of its class or its global made on
  first use, not a class only named beside another window's walk, or
- it is one of the windows of a program's own table of windows
  (Entrada<T> / SobDemanda<T> in a Janelas*.cpp), walked whole by a test
  that reads the table (JanelasPranchelo::Tabela).

It still catches what the run-time search cannot: a window no test builds.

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

SAVES = {"SALVA", "SALVAR", "GRAVA", "GRAVAR", "CONFIRMA", "OK"}
# "OK" saves what was typed, but in a window marked as one that only asks
# for an answer (registros::MarcaComoResposta: a question, a password, a
# folder chosen), whose typing its caller takes.
ANSWER_ONLY = re.compile(r"\bMarcaComoResposta\s*\(\s*this\s*\)")
WALKS = ("saidasdigitadas::Paineis", "VerificaPaginas", "VerificaPainelDeArquivo", "ForaDaPergunta")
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
BUTTON = re.compile(r"bot[aã]o|button|btn|QPushButton|Botao", re.IGNORECASE)
# A line that may give a caption to a save: a button's, a caption set later
# (setText), an action's, a button box's, a constant or a table's entry.
CAPTION = re.compile(r"setText\s*\(|addAction\s*\(|QAction\s*\(|addButton\s*\(|"
                     r"^\s*(?:static\s+|inline\s+)*(?:const|constexpr)\b[^(]*=|\{\s*(?:QStringLiteral\()?\"")
BUTTON_BOX_SAVE = re.compile(r"QDialogButtonBox::(?:Save|SaveAll)\b")
# A window class: named TFr..., or any class made from a dialog or a main
# window.
WINDOW_BASE = re.compile(r"^class\s+(\w+)\b[^;{]*:\s*public\s+(?:\w+::)*(?:QDialog|QMainWindow|JanelaCadastros|TFr\w+)\b",
                         re.MULTILINE)


def is_save(text):
    # The caption itself, or its first word ("Salva Texto", "Salvar em forma
    # de texto", "Salvar...", "Salvar:", "Salvar como texto"), but for a save
    # of what is chosen as a model ("Salva como padrão") and a question.
    words = text.replace("&", "").strip().upper().split()
    if not words or text.rstrip().endswith("?"):
        return False
    first = words[0].rstrip(".:\u2026")
    if first not in SAVES:
        return False
    return not (len(words) > 2 and words[1] == "COMO" and words[2].startswith("PADR"))


def window_of(path, lines, index, declared):
    """The window class a line of a source belongs to: the class of the
    nearest member defined above it; else the class the file is named after
    (the longest declared class its name starts with); else the window the
    file names most (a page built for a window by a helper of its own)."""
    cls = None
    for i in range(index, -1, -1):
        m = re.match(r"^\S.*?\b(\w+)::\w+\s*\(", lines[i])
        if m and (m.group(1) in declared or m.group(1).startswith("TFr")):
            cls = m.group(1)
            break
    if cls is None:
        base = os.path.splitext(os.path.basename(path))[0]
        if base.startswith("TFr") or base in declared:
            cls = base
    if cls is None:
        counts = {}
        for name in re.findall(r"\b(\w+)\b", "".join(lines)):
            if name in declared or name.startswith("TFr"):
                counts[name] = counts.get(name, 0) + 1
        if counts:
            cls = max(sorted(counts), key=lambda n: counts[n])
    if cls is not None and cls not in declared:
        prefixes = [d for d in declared if cls.startswith(d)]
        if prefixes:
            cls = max(prefixes, key=len)
    return cls


def declared_classes(src_root):
    """The window classes of the tree; a class other windows are made from
    (the host of register pages) is no window of its own, unless named
    TFr..."""
    out = set()
    bases = set()
    for folder, _, files in os.walk(src_root):
        for f in files:
            if f.endswith(".h"):
                with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as h:
                    text = h.read()
                out |= set(re.findall(r"^class\s+(TFr\w+)\b[^;]*$", text, re.MULTILINE))
                out |= set(WINDOW_BASE.findall(text))
                bases |= set(re.findall(r"^class\s+\w+\b[^;{]*:\s*public\s+(?:\w+::)*(\w+)", text, re.MULTILINE))
    return {c for c in out if c.startswith("TFr") or c not in bases}


def is_ok(text):
    words = text.replace("&", "").strip().upper().split()
    return bool(words) and words[0].rstrip(".:\u2026") == "OK"


def saves(src_root):
    """{class: (file, line)} of every window making a save button."""
    found = {}
    declared = declared_classes(src_root)
    sources = []
    for folder, _, files in os.walk(src_root):
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8", errors="replace") as h:
                    sources.append((path, h.readlines()))
    answer_only = set()
    for path, lines in sources:
        for i, line in enumerate(lines):
            if ANSWER_ONLY.search(line.split("//", 1)[0]):
                answer_only.add(window_of(path, lines, i, declared))
    for path, lines in sources:
        for i, line in enumerate(lines):
            code = line.split("//", 1)[0] if not line.lstrip().startswith("//") else ""
            if BUTTON_BOX_SAVE.search(code):
                pass
            elif not (BUTTON.search(code) or CAPTION.search(code)):
                continue
            elif not any(is_save(t) for t in LITERAL.findall(code)):
                continue
            cls = window_of(path, lines, i, declared)
            if cls in answer_only and all(is_ok(t) or not is_save(t) for t in LITERAL.findall(code)) \
                    and not BUTTON_BOX_SAVE.search(code):
                continue
            if cls and cls in declared:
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


def builds(text, cls):
    """Whether a test text makes a window of the class: made by make_unique
    or new, held in a local, or made on first use through its global."""
    name = r"(?:\w+::)*" + re.escape(cls)
    patterns = [r"make_unique<" + name + r">", r"\bnew\s+" + name + r"\b",
                r"^\s*" + name + r"\s+\w+\s*[;({]"]
    if cls.startswith("T"):
        patterns.append(r"JanelaSobDemanda\(\s*(?:\w+::)*" + re.escape(cls[1:]) + r"\s*\)")
    return any(re.search(p, text, re.MULTILINE) for p in patterns)


def walked(tests_root, src_root, classes):
    """The classes a test that runs a walk makes (itself, or through the
    fixture of the tests folder it includes); every window of a program's
    table, when a test reads the table."""
    texts = {}
    for folder, _, files in os.walk(tests_root):
        for f in files:
            if f.endswith((".cpp", ".h")):
                with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as h:
                    texts.setdefault(os.path.splitext(f)[0], []).append((f, h.read()))
    names = set()
    table = False
    for stem, entries in texts.items():
        for f, text in entries:
            if TABLE_WALK in text:
                table = True
            if not any(w + "(" in text for w in WALKS):
                continue
            whole = text
            for inc in re.findall(r'^#include\s+"([^"]+)\.h"', text, re.MULTILINE):
                for _, other in texts.get(os.path.basename(inc), []):
                    whole += other
            names |= {c for c in classes if c in whole and builds(whole, c)}
    if table:
        names |= table_windows(src_root)
    return names


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    src_root = argv[1] if len(argv) > 1 else os.path.join(here, "..", "src")
    tests_root = argv[2] if len(argv) > 2 else os.path.join(here, "..", "tests")
    found = saves(src_root)
    reached = walked(tests_root, src_root, set(found) | set(NOT_YET_WALKED))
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
