#!/usr/bin/env python3
"""Refuses a text file read around the one reading of src/platform/text.

Every text file the programs read goes through text::LeitorLinhas (a line at
a time), text::LeArquivoTexto (a whole file) or text::SeparaLinhas (bytes
read whole), which give the lines together with what the reading found (a
last line cut, the lines holding a NUL, blank lines, the line ends), or
through a reader built on them. Outside src/platform/text this check
refuses:

- a line read from a device or stream by itself: readLine, QTextStream;
- the bytes of a device read whole (readAll) and then cut at line ends by
  hand: a split, SeparaTexto or SeparaLinhas-like cut on LF of those bytes
  or of their decoding, in the same statement or through the variable that
  holds them;
- a file that reads through the routine but never says its report: each
  file naming LeitorLinhas, LeArquivoTexto, SeparaLinhas or LeLinhasArquivo
  must also use what the report holds (Relatorio, Aviso, Avisos,
  LinhasComNul, TemNul, LinhaTemNul, UltimaSemFim, FimDeLinha).

Every refusal names the file and line. A line marked with the comment
"leitura: <reason>" is let through (a binary file, a text that is not a
file); the reason is required.

Usage: check-leituras.py [SOURCE_ROOT]   (default: the src folder beside this
script's folder). Exit status 0 when every reading keeps the rule, 1
otherwise.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fontecpp import strip_comments  # noqa: E402

SOURCES = (".h", ".hpp", ".cpp", ".cc")
OWN_FOLDER = os.path.join("platform", "text")

LINE_BY_LINE = re.compile(r"\breadLine\s*\(")
STREAM = re.compile(r"\bQTextStream\s+(\w+)")
READ_ALL = re.compile(r"\breadAll\s*\(\s*\)")
# A cut at line ends: split on LF (as a char, a string or a pattern holding
# one), SeparaTexto with an LF separator.
CUT_AT_LF = re.compile(
    r"""\.split\(\s*(?:QLatin1Char\s*\(|QChar\s*\(|QStringLiteral\s*\(|QString\s*\(|QRegularExpression\s*\(|QByteArray\s*\()?\s*(?:QStringLiteral\s*\()?\s*['"][^'"]*\\[nr]"""
    r"""|SeparaTexto\s*\([^;]*['"]\\n['"]""",
    re.S,
)
ASSIGNED = re.compile(r"(\w+)\s*(?:=|\()\s*[^;]*?\breadAll\s*\(\s*\)")
ROUTINE = re.compile(r"\btext::(LeitorLinhas|LeArquivoTexto|SeparaLinhas)\b|\b(LeLinhasArquivo)\s*\(")
REPORT = re.compile(r"\b(Relatorio|Aviso|Avisos|LinhasComNul|TemNul|LinhaTemNul|UltimaSemFim|FimDeLinha)\b")
ALLOWED = re.compile(r"//\s*leitura:\s*\S")




def statements(code):
    """(first line, text) of each statement, cut at ';', '{' and '}'."""
    start, line = 0, 1
    first = 1
    for i, c in enumerate(code):
        if c in ";{}":
            yield first, code[start : i + 1]
            start = i + 1
            first = line
        if c == "\n":
            line += 1
            if code[start:i].strip() == "":
                first = line


def check_file(path, shown):
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    raw_lines = raw.split("\n")
    code = strip_comments(raw)

    def allowed(number, text):
        last = number + text.count("\n")
        return any(ALLOWED.search(raw_lines[k - 1]) for k in range(number, min(last, len(raw_lines)) + 1))

    refusals = []
    streams = set(STREAM.findall(code))
    reads_stream = re.compile(
        r"\b(" + "|".join(map(re.escape, streams)) + r")\s*(>>|\.\s*(readAll|read|readLineInto)\s*\()"
    ) if streams else None
    for number, line in enumerate(code.split("\n"), 1):
        if (LINE_BY_LINE.search(line) or (reads_stream and reads_stream.search(line))) and not allowed(number, ""):
            refusals.append(f"{shown}:{number}: a text read line by line outside text::LeitorLinhas")
    whole = set()
    for number, st in statements(code):
        if READ_ALL.search(st):
            if CUT_AT_LF.search(st) and not allowed(number, st):
                refusals.append(f"{shown}:{number}: bytes read whole cut at line ends by hand")
            m = ASSIGNED.search(st)
            if m:
                whole.add(m.group(1))
    for number, st in statements(code):
        if READ_ALL.search(st) or not CUT_AT_LF.search(st):
            continue
        for var in whole:
            if re.search(r"\b" + re.escape(var) + r"\b", st) and not allowed(number, st):
                refusals.append(f"{shown}:{number}: bytes read whole ({var}) cut at line ends by hand")
                break
    # Headers only declare readers; the files that read say the report.
    if path.endswith((".cpp", ".cc")):
        m = ROUTINE.search(code)
        if m and not REPORT.search(code):
            number = code.count("\n", 0, m.start()) + 1
            refusals.append(
                f"{shown}:{number}: reads a text through {m.group(1) or m.group(2)} without saying what the reading found"
            )
    return refusals


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    root = os.path.normpath(root)
    refusals = []
    for folder, _dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative == OWN_FOLDER or relative.startswith(OWN_FOLDER + os.sep):
            continue
        for name in sorted(files):
            if name.endswith(SOURCES):
                path = os.path.join(folder, name)
                refusals += check_file(path, os.path.relpath(path, os.path.dirname(root)))
    for r in sorted(refusals):
        print(r)
    return 1 if refusals else 0


if __name__ == "__main__":
    sys.exit(main())
