#!/usr/bin/env python3
"""Refuses a window text that is laid out without the one bound.

A window lays out what it is given whole: a text of megabytes (a file read
by mistake, a line of a file without line breaks, a list of a million
lines) holds the program while it is laid out. So every text a window's
control is given that is not harmless goes through the bound,
text::TextoParaJanela (src/platform/text/TextoNaJanela.h), or, in a box the
user edits and saves, through ui::PoeTextoEditavel (src/platform/ui/
CaixaEditavel.h), which is then called in place of the box's setPlainText.

The calls looked at, outside the platform folder (which holds the bound
itself), on an object or on the box itself (in its own member): setText, setPlainText, insertPlainText, appendPlainText,
setToolTip, addItem, addItems, insertItem, insertItems, setItemText and
new QTableWidgetItem / QListWidgetItem / QStandardItem (...). Of each, the
argument that is the text:

- setText, setPlainText, insertPlainText, appendPlainText, setToolTip: the
  only one, or the second of two (a tree item's column and text);
- addItem, addItems, the items' constructors: the first, or the second when
  the first is an icon (QIcon, an icon's name); the user data after the
  text is not shown;
- insertItem, insertItems, setItemText: the one after the index (after the
  icon, when one comes first);
- an item made by its own constructor (addItem(new QListWidgetItem(...)),
  left to that constructor's check) or taken from a list to be put back
  (insertItem(i, lista->takeItem(j))) is not a text.

A text argument passes when it is harmless or bounded, as a whole or as
each part of a concatenation ("+", "%") and each branch of a "?:":

- harmless: a literal ("...", u"...", QStringLiteral, QLatin1String,
  QString("..."), tr("..."), translate("...", "..."), a braced list of
  them), a function of the file that gives back the literal it is given
  (QString S(const char* t) { return QString::fromUtf8(t); }), a
  character, a number, an empty QString() or {}, QString::number(...), a
  harmless text's arg(...) of harmless arguments or of a number (the
  overloads taking a base, a third argument that is a number, or four
  arguments and more, take only numbers), the program's number and date
  formatters (FORMATTERS below: what they give back is a number, an amount
  or a date, short whatever they are given), a text's left(n) or mid(i, n)
  with n a literal within the window's line width;
- bounded: text::TextoParaJanela, ui::TextoParaCaixa, text::CitaComando,
  text::TextoDasLinhasOmitidas, the items of a list text::ItensParaJanela
  (src/platform/text/ItensNaJanela.h), and the rows kept by
  text::LinhasParaJanela (LinhasParaJanela(...).linhas or .fim, or the
  .linhas or .fim of a text::LinhasNaJanela declared in the file).

A setText whose receiver is a line box passes too: a QLineEdit (or a class
of the tree built on it) holds at most its maxLength characters, 32767
unless lowered, laid out as one line. The receiver is the name before
"->setText" / ".setText"; it is a line box when the file and the files
that may declare its names (its header, or its source for a header, and
the headers of the tree it includes) declare that name as a QLineEdit
(QLineEdit* name, QLineEdit *a, *name, QLineEdit name, name = new
QLineEdit, name = qobject_cast<QLineEdit*>(...)) and as nothing else.

The check follows no variable: a text held in a variable is not harmless
whatever it was given, however short it is. A call the check cannot see to
be bounded but that is (a fixed text of the file held in a constant, a
line box it cannot resolve) passes with a marker on one of its lines
naming why: // janela: <reason>. A marker without its reason is refused.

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
SINK = re.compile(r"(?:->|\.|(?<![\w.>:~]))\s*(setPlainText|appendPlainText|insertPlainText|setText|setToolTip"
                  r"|addItems?|insertItems?|setItemText|setHtml|insertHtml|appendHtml|setWindowTitle|showMessage"
                  r"|insertText|setData|setPlaceholderText|setTabText|setTitle|setHorizontalHeaderLabels"
                  r"|setVerticalHeaderLabels|setStatusTip|setWhatsThis|setInformativeText|setDetailedText"
                  r"|setLabelText)\s*\("
                  r"|\bnew\s+(QTableWidgetItem|QListWidgetItem|QStandardItem)\s*\(")
# What comes before a call made on the object itself (setPlainText(t) in a
# box's own member); before a declaration of such a member comes its type.
CALL_BEFORE = re.compile(r"(?:[;{}()=?:!&|,]|\breturn|\belse|\bdo)\s*$")
SINGLE_TEXT = {"setPlainText", "appendPlainText", "insertPlainText", "setText", "setToolTip", "setHtml", "insertHtml",
               "appendHtml", "setWindowTitle", "setPlaceholderText", "setTitle", "setStatusTip", "setWhatsThis",
               "setInformativeText", "setDetailedText", "setLabelText"}
AFTER_INDEX = {"insertItem", "insertItems", "setItemText", "setTabText"}
# The text first, what follows it not shown (a status bar's time, a
# cursor's format).
TEXT_FIRST = {"showMessage", "insertText", "setHorizontalHeaderLabels", "setVerticalHeaderLabels"}
# A model's or an item's value: the second of its arguments (the index or
# the role before it, the role after it), looked at only when it is shown
# (the display, edit or tip role, or no role named).
SECOND = {"setData"}
ROLE = re.compile(r"^(?:Qt\s*::\s*)?\w*Role\b|^k[A-Z]\w*$")
SHOWN_ROLE = re.compile(r"\b(?:Qt\s*::\s*)?(?:DisplayRole|EditRole|ToolTipRole)\b")
# A box made outside the dialog service (src/platform/ui/Dialogs.h), which
# bounds every text it shows: refused wherever it is named.
OWN_BOX = re.compile(r"\b(QMessageBox|QInputDialog|QErrorMessage|QProgressDialog)\b")
# The bound, under any of its names.
BOUND_CALL = re.compile(r"^(?:(?:text|ui)\s*::\s*)?(TextoParaJanela|TextoDasLinhasOmitidas|CitaComando"
                        r"|TextoParaCaixa|ItensParaJanela)\s*\(")
KEPT_ROWS = re.compile(r"^(?:text\s*::\s*)?LinhasParaJanela\s*\(")
KEPT_LINES = re.compile(r"\btext::LinhasNaJanela\s+(\w+)\b")
# What the kept rows are read with.
ROWS_READ = re.compile(r"^\.\s*(?:linhas|fim)\s*(?:$|\[.*\]$|\.\s*(?:at|value|first|last|mid)\s*\(.*\)$)", re.S)
# A caught exception's text.
EXCEPTION_TEXT = re.compile(r"\b(TextoDoErro|TextoExcecao)\s*\(|\.\s*what\s*\(\s*\)|\b\w+\s*\.\s*message\s*\(\s*\)")
# The program's formatters of numbers, amounts and dates: whatever they are
# given, what they give back is a number or a date.
FORMATTERS = {
    "QString::number", "text::FormatFloat", "FormatFloat", "text::FormatDateTime", "FormatDateTime",
    "text::DateToStr", "DateToStr", "text::TimeToStr", "TimeToStr", "text::DateTimeToStr", "DateTimeToStr",
    "Str", "FormataValor", "TextoValorTruncado", "TextoValorGravado", "NomeMes", "DataAtualTexto",
    "HoraAtualTexto",
}
# The program's own captions: its name and version, the current audit's line
# (company, establishment and year, each of its column's width) and the
# waiting window's count of the lines it left out.
FORMATTERS |= {"Rotinasgerais::TextoVersao", "TextoVersao", "Rotinasgerais::NomeExecutavel", "NomeExecutavel",
               "LinhasAnterioresOmitidas", "TFrAguarde::LinhasAnterioresOmitidas"}
SERVICE_LINE = re.compile(r"^servico\s*\.\s*TextoServico\s*\(\s*\)$")
FORMATTERS |= {"Rotinasgerais::" + f for f in ("Str", "FormataValor", "TextoValorTruncado", "TextoValorGravado",
                                                "NomeMes", "DataAtualTexto", "HoraAtualTexto")}
# A literal's wrappers: harmless when all they are given is literals.
LITERAL_WRAPPERS = {
    "QStringLiteral", "QLatin1String", "QLatin1StringView", "QStringView", "QString", "QString::fromUtf8",
    "QString::fromLatin1", "QLatin1Char", "QChar", "tr", "QObject::tr", "QCoreApplication::translate",
    "QApplication::translate", "translate", "u8", "QByteArray",
}
ICON = re.compile(r"^(QIcon\b|\w*[Ii]con[ea]?\w*\s*(\(|$)|style\s*\(\s*\)\s*->\s*standardIcon)")
STRING = re.compile(r'^(?:u8|u|U|L)?"(?:[^"\\]|\\.)*"')
NUMBER = re.compile(r"^[-+]?(?:0[xX][0-9a-fA-F']+|\d[\d']*(?:\.\d*)?(?:[eE][-+]?\d+)?|\.\d+)[uUlLfF]*$")
CHAR = re.compile(r"^'(?:[^'\\]|\\.)+'$")
NAME = re.compile(r"^((?:\w+\s*::\s*)*\w+)\s*(\(|$)")
LINE_WIDTH = 2000
# The file's own wrappers of a literal (literal_wrappers), of the file looked at.
LOCAL_WRAPPERS = set()
MARKER = re.compile(r"//\s*janela\s*:(.*)$")
EDIT_CLASSES = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+QLineEdit\b")


def matching(text, start):
    """The index of the bracket closing the one opened at start - 1."""
    opening = {"(": ")", "[": "]", "{": "}"}
    stack, i, n = [")" if start == 0 or text[start - 1] not in opening else opening[text[start - 1]]], start, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c in opening:
            stack.append(opening[c])
        elif c in ")]}":
            stack.pop()
            if not stack:
                return i
        i += 1
    return n


def argument(text, start):
    """The text between the parenthesis at start - 1 and its match."""
    return text[start:matching(text, start)]


def top_level(expr):
    """The positions of expr that are outside every bracket and literal, as
    a list of (index, character)."""
    out, depth, i, n = [], 0, 0, len(expr)
    while i < n:
        c = expr[i]
        if c in "\"'":
            j = i + 1
            while j < n and expr[j] != c:
                j += 2 if expr[j] == "\\" else 1
            i = j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0:
            out.append((i, c))
        i += 1
    return out


def split_top(expr, separators):
    parts, last = [], 0
    for i, c in top_level(expr):
        if c in separators:
            parts.append(expr[last:i])
            last = i + 1
    parts.append(expr[last:])
    return parts


def arguments(arg):
    return [a for a, _, _ in arguments_at(arg, 0)]


def arguments_at(arg, base):
    """The arguments of a call, each as (text, start, end), start and end
    offsets of its text without the spaces around it, from base."""
    out, last = [], 0
    for piece in split_top(arg, ",") if arg.strip() else []:
        start = last + len(piece) - len(piece.lstrip())
        end = last + len(piece.rstrip())
        out.append((piece.strip(), base + start, base + end))
        last += len(piece) + 1
    return out


def ternary(expr):
    """(then, else) of a top-level "c ? a : b", or None."""
    marks = top_level(expr)
    question = next((k for k, (_, c) in enumerate(marks) if c == "?"), None)
    if question is None:
        return None
    depth = 0
    for k in range(question + 1, len(marks)):
        i, c = marks[k]
        if c == "?":
            depth += 1
        elif c == ":" and expr[i - 1:i] != ":" and expr[i + 1:i + 2] != ":":
            if depth == 0:
                return expr[marks[question][0] + 1:i], expr[i + 1:]
            depth -= 1
    return None


def concatenation(expr):
    """The parts of a top-level "a + b" or "a % b" (None for a lone term)."""
    parts, last = [], 0
    for i, c in top_level(expr):
        if c not in "+%":
            continue
        before = expr[:i].rstrip()[-1:]
        if not before or before in "+-*/%=(,<>!&|?:" or expr[i + 1:i + 2] in ("+", "="):
            continue
        if c == "+" and before in "eE" and re.search(r"\d[eE]$", expr[:i].rstrip()):
            continue
        parts.append(expr[last:i])
        last = i + 1
    if not parts:
        return None
    parts.append(expr[last:])
    return parts


def unwrap(expr):
    expr = expr.strip()
    while expr.startswith("(") and matching(expr, 1) == len(expr) - 1:
        expr = expr[1:-1].strip()
    return expr


def call_and_rest(expr):
    """(name, arguments, rest) of an expression starting with a call."""
    m = NAME.match(expr)
    if not m or m.group(2) != "(":
        return None
    name = re.sub(r"\s+", "", m.group(1))
    close = matching(expr, m.end())
    return name, expr[m.end():close], expr[close + 1:].strip()


def numeric_arg(args):
    """Whether arg(...) is given a number by its overload: only the number
    overloads take a base (third, a number) or more than three arguments;
    the others are harmless."""
    return (len(args) >= 4 or (len(args) == 3 and bool(NUMBER.match(args[2])))) and \
        all(harmless(a) for a in args[1:])


def short_suffix(rest):
    """Whether rest is a chain of left(n) / mid(i, n) / arg(...) of harmless
    arguments, each keeping a text short."""
    while rest:
        m = re.match(r"^\.\s*(arg|left|mid|trimmed|simplified|toUpper|toLower)\s*\(", rest)
        if not m:
            return False
        close = matching(rest, m.end())
        args = arguments(rest[m.end():close])
        if m.group(1) == "arg" and not (all(harmless(a) for a in args) or numeric_arg(args)):
            return False
        if m.group(1) in ("left", "mid"):
            width = args[-1] if args else ""
            if not (NUMBER.match(width) and len(args) == (1 if m.group(1) == "left" else 2)
                    and 0 <= int(width.replace("'", "")) <= LINE_WIDTH):
                return False
        rest = rest[close + 1:].strip()
    return True


def harmless(expr, kept=frozenset()):
    expr = unwrap(expr)
    if not expr or expr in ("{}", "QString{}", "nullptr"):
        return True
    branches = ternary(expr)
    if branches:
        return all(harmless(b, kept) for b in branches)
    parts = concatenation(expr)
    if parts:
        return all(harmless(p, kept) for p in parts)
    if NUMBER.match(expr) or CHAR.match(expr):
        return True
    braced = re.match(r"^(?:QStringList\s*)?\{", expr)
    if braced and matching(expr, braced.end()) == len(expr) - 1:
        return all(harmless(a, kept) for a in arguments(expr[braced.end():-1]))
    rest = expr
    if STRING.match(rest):
        while STRING.match(rest):
            rest = rest[STRING.match(rest).end():].strip()
        return not rest
    if BOUND_CALL.match(expr):
        return matching(expr, BOUND_CALL.match(expr).end()) == len(expr) - 1
    rows = KEPT_ROWS.match(expr)
    if rows:
        return bool(ROWS_READ.match(expr[matching(expr, rows.end()) + 1:].strip()))
    head = re.match(r"^(\w+)\s*(?=\.)", expr)
    if head and head.group(1) in kept:
        return bool(ROWS_READ.match(expr[head.end():].strip()))
    if SERVICE_LINE.match(expr):
        return True
    call = call_and_rest(expr)
    if call is None:
        left = re.match(r"^(\w+)\s*(?=\.\s*(?:left|mid)\s*\()", expr)
        return bool(left) and short_suffix(expr[left.end():].strip()) and "arg" not in expr[left.end():]
    name, args, rest = call
    if name in FORMATTERS:
        return short_suffix(rest)
    if name in LITERAL_WRAPPERS or name in LOCAL_WRAPPERS:
        return all(harmless(a) for a in arguments(args)) and short_suffix(rest)
    # Any other text's left(n) / mid(i, n) is short, but no arg() makes it so.
    tail = re.match(r"^\.\s*(left|mid)\s*\(", rest)
    return bool(tail) and short_suffix(rest)


MOVED_ITEM = re.compile(r"^(?:new\s+(?:QTableWidgetItem|QListWidgetItem|QStandardItem)\b|.*(?:->|\.)\s*takeItem\s*\()", re.S)


def text_arguments(call, args):
    """The arguments of a call that are texts laid out, as (text, start,
    end) of args, the (text, start, end) of the call's arguments. An item
    made by its own constructor, or taken from a list to be put back, is
    not a text."""
    if call in SINGLE_TEXT:
        chosen = args[-1:] if len(args) == 2 else args[:1]
    elif call in TEXT_FIRST:
        chosen = args[:1]
    elif call in SECOND:
        if args and ROLE.match(args[0][0]):
            shown = bool(SHOWN_ROLE.search(args[0][0]))
        else:
            shown = len(args) < 3 or bool(SHOWN_ROLE.search(args[2][0]))
        chosen = args[1:2] if shown else []
    else:
        first = 1 if call in AFTER_INDEX else 0
        if len(args) > first + 1 and ICON.match(args[first][0]):
            first += 1
        chosen = args[first:first + 1]
    return [a for a in chosen if not MOVED_ITEM.match(a[0])]


def receiver(text, start):
    """The name of the object a call at start (its "->" or ".") is made on."""
    m = re.search(r"(\w+)\s*$", text[max(0, start - 200):start])
    return m.group(1) if m else None


def declared_line_boxes(texts, edit_classes):
    """The names the texts declare as line boxes, and only as those."""
    kinds = "|".join(sorted(edit_classes))
    box = re.compile(r"\b(?:" + kinds + r")\s*(?:\*\s*(?:const\s+)?)?(\w+)\s*[;=(){,\[]"
                     r"|\b(\w+)\s*=\s*(?:new\s+|(?:qobject|dynamic|static)_cast\s*<\s*(?:const\s+)?)(?:" + kinds + r")\b")
    other = re.compile(r"\b(Q\w+|[A-Z]\w*)\s*\*\s*(?:const\s+)?(\w+)\s*[;=(),]"
                       r"|\b(\w+)\s*=\s*(?:new\s+|(?:qobject|dynamic|static)_cast\s*<\s*(?:const\s+)?)(\w+)\b")
    # The names after the first of one declaration: QLineEdit *a = nullptr, *b = nullptr;
    more = re.compile(r"\b(?:" + kinds + r")\s*\*\s*\w+\s*(?:=\s*nullptr\s*|\{\s*\}\s*)?((?:,\s*\*\s*\w+\s*"
                      r"(?:=\s*nullptr\s*|\{\s*\}\s*)?)+);")
    boxes, others = set(), set()
    for text in texts:
        for m in box.finditer(text):
            boxes.add(m.group(1) or m.group(2))
        for m in more.finditer(text):
            boxes.update(re.findall(r"\*\s*(\w+)", m.group(1)))
        for m in other.finditer(text):
            kind, name = (m.group(1), m.group(2)) if m.group(1) else (m.group(4), m.group(3))
            if kind not in edit_classes and kind != "auto":
                others.add(name)
    return boxes - others


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def declaring_files(path, text, root):
    """The files that may declare a file's boxes: its header (its source,
    for a header) and the headers of the tree it includes."""
    stem, ext = os.path.splitext(path)
    found = [stem + (".h" if ext == ".cpp" else ".cpp")]
    for name in INCLUDE.findall(text):
        found += [os.path.join(root, name), os.path.join(os.path.dirname(path), name)]
    seen, out = set(), []
    for f in found:
        f = os.path.normpath(f)
        if f != os.path.normpath(path) and f not in seen and os.path.exists(f):
            seen.add(f)
            out.append(f)
    return out


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


STRIPPED = {}


def stripped(path, source=None):
    """The file's text with its comments blanked, made once a file."""
    if path not in STRIPPED:
        STRIPPED[path] = strip_comments(read(path) if source is None else source)
    return STRIPPED[path]


def literal_wrappers(text):
    """The file's own functions that give back the literal they are given
    (QString S(const char* t) { return QString::fromUtf8(t); })."""
    return set(re.findall(r"\bQString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*return\s+"
                          r"QString::fromUtf8\s*\(\s*\2\s*\)\s*;\s*\}", text))


def refusals(path, shown, edit_classes, root):
    """The calls of a file that lay out a text without the bound, each as
    (message, [(start, end) of each text not bounded]), offsets in the
    file's text."""
    source = read(path)
    if not SINK.search(source) and not OWN_BOX.search(source):
        return []
    text = stripped(path, source)
    lines = source.split("\n")
    own_boxes = []
    for m in OWN_BOX.finditer(text):
        line = text.count("\n", 0, m.start())
        found = MARKER.search(lines[line]) if line < len(lines) else None
        if found and found.group(1).strip():
            continue
        own_boxes.append((f"{shown}:{line + 1}: {m.group(1)}: a box of its own, its texts shown without the "
                          f"dialog service's bound", [(m.start(), m.end())]))
    kept = frozenset(KEPT_LINES.findall(text))
    LOCAL_WRAPPERS.clear()
    LOCAL_WRAPPERS.update(name for name, _ in literal_wrappers(text))
    boxes = None
    faults = []
    for m in SINK.finditer(text):
        call = m.group(1) or m.group(2)
        if m.group(1) and not m.group(0).lstrip().startswith(("->", ".")) and \
                not CALL_BEFORE.search(text[max(0, m.start(1) - 40):m.start(1)]):
            continue
        close = matching(text, m.end())
        arg = text[m.end():close]
        at = m.start(1) if m.group(1) else m.start()
        first = text.count("\n", 0, at)
        last = first + text.count("\n", at, close)
        where = f"{shown}:{first + 1}: {call}({' '.join(arg.split())[:80]})"
        marker = None
        for k in range(first, last + 1):
            found = MARKER.search(lines[k]) if k < len(lines) else None
            if found:
                marker = found.group(1).strip()
        if marker is not None:
            if not marker:
                faults.append((f"{where}: a // janela: marker without its reason", []))
            continue
        texts = [a for a in text_arguments(call, arguments_at(arg, m.end())) if not harmless(a[0], kept)]
        if not texts:
            continue
        if call == "setText" and m.group(0).startswith(("->", ".")):
            if boxes is None:
                boxes = declared_line_boxes([text] + [stripped(f) for f in declaring_files(path, source, root)],
                                            edit_classes)
            if receiver(text, m.start()) in boxes:
                continue
        spans = [(start, end) for _, start, end in texts]
        if any(EXCEPTION_TEXT.search(a[0]) for a in texts):
            faults.append((f"{where}: an exception's text shown without text::TextoParaJanela", spans))
        else:
            faults.append((f"{where}: a text that is not a literal shown without text::TextoParaJanela", spans))
    return own_boxes + faults


def sources(root):
    files = []
    for folder, dirs, names in os.walk(root):
        dirs.sort()
        for name in sorted(names):
            if name.endswith(SOURCES):
                files.append(os.path.join(folder, name))
    return files


def line_box_classes(files):
    """QLineEdit and the classes of the tree built on it."""
    classes = {"QLineEdit"}
    for path in files:
        classes.update(EDIT_CLASSES.findall(read(path)))
    return classes


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src"))
    files = sources(root)
    edit_classes = line_box_classes(files)
    faults = []
    for path in files:
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        if relative.startswith("platform/"):
            continue
        faults += [message for message, _ in refusals(path, relative, edit_classes, root)]
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
