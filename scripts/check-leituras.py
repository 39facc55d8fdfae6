#!/usr/bin/env python3
"""Refuses a file read around the one reading of src/platform/text.

Every text file the programs read goes through text::LeitorLinhas (a line at
a time), text::LeArquivoTexto (a whole file) or text::SeparaLinhas (bytes
read whole), which give the lines together with what the reading found (a
last line cut, the lines holding a NUL, blank lines, the line ends), or
through a reader built on them. Outside src/platform/text this check
refuses:

- every opening of a file for reading: a device opened to read (ReadOnly or
  ReadWrite, or a mode held in a variable; a QTemporaryFile opened without
  one), an ifstream or fstream, fopen with a mode that reads, and the
  conveniences that open a file and read it whole themselves (QFile::copy,
  an image loaded from its path, QImageReader, a document or XML reader given
  the device, QSettings on a file); unless, in the function opening it (in
  the whole file for a member), the device goes to text::LeitorLinhas, or
  its bytes read whole (readAll, or the variable that holds them) go to
  text::LeitorLinhas or text::SeparaLinhas, by themselves or through a
  reader built on them: a function or class of the tree taking a device or
  bytes that it hands on to the routine (or to such a reader), known by its
  name (a short name only with what qualifies it);
- a line read from a device or stream by itself: readLine, readLineInto,
  getline, fgets, the reads of a QTextStream;
- the bytes of a device read whole (readAll, read) and then cut at line ends
  by hand: a split, a tokenize, SeparaTexto, indexOf or a search for LF or
  CR (as a char, a string, QChar::LineFeed, a pattern holding one) of those
  bytes or of anything made from them in the same function (in the whole
  file for a member);
- a .cpp that reads through LeitorLinhas, SeparaLinhas, LeArquivoTexto or
  LeLinhasArquivo but never uses what a reading of it found, taken on the
  reading's own object: Relatorio, LinhaTemNul, FimDeLinha on a reader it
  made; Relatorio on what SeparaLinhas or LeArquivoTexto gave; the members
  of a RelatorioLeitura it holds. A word Aviso of something else is no
  report.

- the lines of a file cut into fields outside text::LeitorRegistros, the
  one record reading of delimited files: SeparaCamposCsv anywhere, and a
  split, section, indexOf or SeparaTexto at ";", "|", "||", "," or a tab (or at a separator
  held in a variable) of a line read through the routine, or handed out by
  a reader's Linhas() built on it, or of anything made from it in the same
  function (a variable or a member of one given it; in the whole file for a
  member), the line standing before a member cut or among the arguments of
  SeparaTexto or of text::CortaCampos (the record reading's cut, without a
  layout). The lines are followed as well:
  - into a function they are handed to, in the same file or in one the
    file can call (a file defining a function of that name that is, or
    includes, a header of the file's own includes, a few deep, declaring
    it): the parameter given them holds lines there, cut by the same rules
    and handed on again, a few calls deep;
  - out of a function of the tree returning a text or a list of them that
    returns lines: what it gives, where the function can be called, holds
    lines;
  - through a box: the text of a box (a QPlainTextEdit, a QTextEdit, a
    QLineEdit, a list) a line was set into or put in the list of is a line
    wherever the file takes it back (toPlainText, text, item(i)->text...);
    a box no line was put in holds the user's typing, not a file's.

Every refusal names the file and line. An opening or a line marked with the
comment "leitura: <reason>" (on one of its lines, or alone on the lines just
above it) is let through: a binary file, a document parsed whole, a file
copied byte for byte, a text that is not a file; the reason is required. The
marker may name, between brackets before its colon, the kinds of call the
object check (check-leituras-objetos.py) lets through by it: "leitura
[QFile]: <reason>"; the mark covers its statement alone either way.

Usage: check-leituras.py [SOURCE_ROOT]   (default: the src folder beside this
script's folder). Exit status 0 when every reading keeps the rule, 1
otherwise.
"""

import bisect
import os
import re
import sys

SOURCES = (".h", ".hpp", ".cpp", ".cc")
OWN_FOLDER = os.path.join("platform", "text")

ALLOWED = re.compile(r"//\s*leitura\s*(?:\[[^\]\n]*\]\s*)?:\s*\S[^\n]{2,}")

# What the refusals say.
OPENED = "a file opened for reading neither read through text::LeitorLinhas or text::SeparaLinhas nor marked"
BY_LINE = "a text read line by line outside text::LeitorLinhas"
CUT = "bytes read whole cut at line ends by hand"
HELD_CUT = "bytes read whole ({}) cut at line ends by hand"
FIELDS = "the lines of a file cut into fields outside text::LeitorRegistros"

UNSAID = "reads a text through {} without saying what the reading found"


TOKENS = re.compile(
    r"//[^\n]*"
    r"|/\*.*?(?:\*/|\Z)"
    r"|(?<![\w])(?:u8|u|U|L)?R\"(?P<d>[^(\s]{0,16})\(.*?\)(?P=d)\""
    r"|(?<=[0-9A-Fa-f])'(?=[0-9A-Fa-f])"
    r"|\"(?:[^\"\\\n]|\\.)*\"?"
    r"|'(?:[^'\\\n]|\\.)*'?",
    re.S,
)


def blank(text):
    """(code, bare): the text with its comments blanked, and the same with the
    insides of its string and char literals blanked too; line breaks and
    offsets kept. A quote between two hex digits is a digit separator."""
    code, bare = [], []
    last = 0
    for m in TOKENS.finditer(text):
        a, b = m.span()
        piece = m.group()
        code.append(text[last:a])
        bare.append(text[last:a])
        if piece.startswith(("//", "/*")):
            hidden = re.sub(r"[^\n]", " ", piece)
            code.append(hidden)
            bare.append(hidden)
        elif len(piece) == 1 and piece == "'" and a > 0 and text[a - 1].isalnum():
            code.append(piece)
            bare.append(" ")
        else:
            q = piece.index(piece[-1]) if piece[-1] in "\"'" else 0
            code.append(piece)
            inner = re.sub(r"[^\n]", " ", piece[q + 1 : -1]) if len(piece) - q > 1 else ""
            bare.append(piece[: q + 1] + inner + (piece[-1] if len(piece) - q > 1 else ""))
        last = b
    code.append(text[last:])
    bare.append(text[last:])
    return "".join(code), "".join(bare)


def matching(bare, start, opener="(", closer=")"):
    """The offset just past the bracket closing the one at start."""
    depth = 0
    for k in range(start, len(bare)):
        c = bare[k]
        if c == opener:
            depth += 1
        elif c == closer:
            depth -= 1
            if depth == 0:
                return k + 1
    return len(bare)


CONTAINER = re.compile(r"\b(namespace|class|struct|union|enum)\b[^()]*$|\bextern\s*\"")
FUNCTION_HEAD = re.compile(r"\)\s*(const|noexcept|override|->[^{]*)?\s*$")


class Source:
    def __init__(self, raw):
        self.raw_lines = raw.split("\n")
        self.readers = None
        self.code, self.bare = blank(raw)
        self.starts = [0]
        for m in re.finditer("\n", self.bare):
            self.starts.append(m.end())
        self._blocks()
        self._statements()

    def line(self, pos):
        return bisect.bisect_right(self.starts, pos)

    def _blocks(self):
        """The outermost blocks that are no namespace, class or linkage: the
        bodies of functions (with the lambdas inside them)."""
        self.scopes = []
        self.qualifier = {}  # scope start: the namespace or class holding it
        stack = []  # (open offset, is a container, its name)
        last_end = 0
        for m in re.finditer(r"[;{}]", self.bare):
            k, c = m.start(), m.group()
            if c == "{":
                header = self.bare[last_end:k]
                container = bool(CONTAINER.search(header)) and not FUNCTION_HEAD.search(header)
                if stack and not stack[-1][1]:
                    container = False
                named = re.findall(r"\b(?:namespace|class|struct)\s+(\w+)", header) if container else []
                stack.append((k, container, named[-1] if named else None))
            elif c == "}" and stack:
                opened, container, _name = stack.pop()
                if not container and (not stack or stack[-1][1]):
                    self.scopes.append((opened, k + 1))
                    names = [n for _k, _c, n in stack if n]
                    if names:
                        self.qualifier[opened] = names[-1]
            last_end = k + 1
        self.scopes.sort()
        self.scope_starts = [s for s, _ in self.scopes]

    def scope(self, pos):
        """(start, end) of the function body holding pos, else the file."""
        k = bisect.bisect_right(self.scope_starts, pos) - 1
        if k >= 0 and self.scopes[k][0] <= pos < self.scopes[k][1]:
            return self.scopes[k]
        return 0, len(self.bare)

    def _statements(self):
        """(start, end) of each statement, cut at ';', '{' and '}', its start
        past the blanks before it."""
        self.stmts = [(m.start(1), m.end()) for m in re.finditer(r"\s*([^;{}]*[;{}])", self.bare)]
        self.stmt_starts = [s for s, _ in self.stmts]

    def statement(self, pos):
        k = bisect.bisect_right(self.stmt_starts, pos) - 1
        if k >= 0:
            return self.stmts[k]
        return 0, len(self.bare)

    def marked(self, pos):
        """Whether the statement holding pos carries the mark with its
        reason, on one of its lines or alone on the lines just above."""
        s, e = self.statement(pos)
        first, last = self.line(s), self.line(max(s, e - 1))
        if any(ALLOWED.search(self.raw_lines[k - 1]) for k in range(first, last + 1)):
            return True
        k = first - 1
        while k >= 1 and self.raw_lines[k - 1].strip().startswith("//"):
            if ALLOWED.search(self.raw_lines[k - 1]):
                return True
            k -= 1
        return False


def name_pattern(expr):
    """A pattern for an object expression (f, d_->arquivo, this->f_)."""
    parts = re.split(r"\s*(\.|->)\s*", expr.strip())
    out = []
    for p in parts:
        out.append(r"\s*(?:\.|->)\s*" if p in (".", "->") else re.escape(p))
    return r"(?<![\w.>])" + "".join(out) + r"(?!\w)"


DEVICE_TYPES = r"(?:QFile|QSaveFile|QTemporaryFile|QBuffer|QIODevice|QFileDevice)"
DEVICE_DECL = re.compile(r"\b(" + DEVICE_TYPES + r")\b(?:\s*[*&]+\s*|\s+)(\w+)\s*[({;=,)]")
OPEN_CALL = re.compile(r"\bopen\s*\(")
OBJECT_BEFORE = re.compile(r"((?:\w+\s*(?:\.|->)\s*)*\w+)\s*$")
READ_MODE = re.compile(r"\b(ReadOnly|ReadWrite)\b")
WRITE_MODE = re.compile(r"\b(WriteOnly|Append|Truncate|NewOnly)\b")
STREAM_TYPES = re.compile(r"(?<![\w])(?:w?i?fstream|basic_i?fstream)\b")
FOPEN = re.compile(r"(?<![\w])(?:_w|_|w)?(?:fopen|fopen_s|freopen|fdopen)\s*\(")
# What opens a file and reads it whole by itself: a copy, a picture reader,
# a document or XML reader given the device, settings kept in a file.
CONVENIENCES = [
    re.compile(r"\bQFile\s*::\s*copy\s*\("),
    re.compile(r"\bQImageReader\b"),
    re.compile(r"\bsetContent\s*\(\s*&"),
    re.compile(r"\bQXmlStreamReader\b\s*\w*\s*[({]\s*&"),
    re.compile(r"\bQSettings\b[^;]*\bIniFormat\b"),
]
IMAGE_DECL = re.compile(r"\b(?:QImage|QPixmap|QPicture|QMovie)\b(?:\s*[*&]+\s*|\s+)(\w+)\s*[;({=]")
IMAGE_MADE = re.compile(r"\b(QImage|QPixmap)\s*(?:\w+\s*)?\(")

LINE_BY_LINE = re.compile(r"\b(readLine|readLineInto|getline|fgets|fgetws|getdelim)\s*\(")
STREAM_DECL = re.compile(r"\bQTextStream\b\s*[*&]*\s*(\w+)\s*[({;=]")
STREAM_TEMP_READ = re.compile(r"\bQTextStream\s*[({][^;]*?[)}]\s*(?:>>|\.\s*(?:readAll|read|readLine|readLineInto)\s*\()")

# The bytes of a device read whole, or of a file through the one reading's
# text::LeArquivoInteiro (bytes for a reader in memory, still not to be cut
# by hand).
READ_WHOLE = re.compile(r"(?:\.|->)\s*(?:readAll\s*\(\s*\)|read\s*\()|\bLeArquivoInteiro\s*\(")
LF = (
    r"""(?:(?:QLatin1Char|QChar|char|QStringLiteral|QString|QByteArray|QByteArrayLiteral|QLatin1String|QStringView|QByteArrayView|QRegularExpression|QRegExp)\s*[({]\s*)*"""
    r"""(?:(?:u8|u|U|L)?(?:'|"|R"[^(]*\()[^'"\n]*?(?:\\[nr]|\\x0?[aAdD]\b|\\0?1[25]\b)"""
    r"""|QChar\s*::\s*(?:LineFeed|CarriageReturn)|\b(?:QChar|QLatin1Char|char)\s*\(\s*1[03]\s*\))"""
)
CUT_AT_LF = re.compile(
    r"(?:\.|->)\s*(?:split|tokenize|section|indexOf|lastIndexOf)\s*\(\s*" + LF
    + r"|\bSeparaTexto\s*\([^;]*?,\s*" + LF
    + r"|\b(?:std\s*::\s*)?(?:find|memchr)\s*\([^;]*?" + LF,
    re.S,
)
ASSIGN = re.compile(r"(?:^|[^\w.>:])(\w+)\s*(?:\[[^\]]*\])?\s*(?:=(?!=)|\+=|<<|[({](?=[^;]*$))", re.S)

ROUTINE = re.compile(r"\btext\s*::\s*(LeitorLinhas|SeparaLinhas|LeArquivoTexto)\b(?!\s*(?:>\s*)?[*&])|\b(LeLinhasArquivo)\s*\(")
UNQUALIFIED = re.compile(r"(?<!::)(?<!\w)(?<!::\s)\b(LeitorLinhas|SeparaLinhas|LeArquivoTexto)\b(?!\s*(?:>\s*)?[*&])")
# What the report of a reading is taken by: on the reader, on what
# SeparaLinhas or LeArquivoTexto filled, on a RelatorioLeitura.
READER_CALLS = r"(?:Relatorio|LinhaTemNul|FimDeLinha|LinhaUtf8)"
FILLED_CALLS = r"(?:Relatorio)"
REPORT_CALLS = (
    r"(?:Avisos|Aviso|UltimaSemFim|LinhasComNul|TemNul|Linhas|LinhasEmBranco|Forma|MarcaUtf8|LinhasUtf8"
    r"|PrimeiraLinhaUtf8|Substituidos|PrimeiraSubstituida)"
)


def args_of(src, open_paren):
    end = matching(src.bare, open_paren)
    return src.code[open_paren + 1 : end - 1], end


def declared_in(src, name, lo, hi):
    """Whether name is declared in the function whose body is lo..hi, its
    parameters included."""
    j = bisect.bisect_right(src.stmt_starts, lo) - 1
    head = src.stmts[j][0] if j >= 0 and (lo, hi) != (0, len(src.bare)) else lo
    return re.search(r"[\w>](?:\s*[&*]+\s*|\s+)" + re.escape(name) + r"\s*[({;=,)\[]", src.bare[head:hi]) is not None


def hands(code, bare, takers, given):
    """Whether a call of one of takers (a pattern ending where its
    arguments open) has an argument that is given (a pattern)."""
    for m in re.finditer(takers + r"\s*(?:\w+\s*)?(?=[({])", bare) if isinstance(takers, str) else takers.finditer(bare):
        start = m.end()
        end = matching(bare, start, bare[start], ")" if bare[start] == "(" else "}")
        for a in split_args(code[start + 1 : end - 1]):
            a = a.strip()
            w = re.fullmatch(r"std\s*::\s*move\s*\((.*)\)", a, re.S)
            a = (w.group(1) if w else a).strip().lstrip("*&").strip()
            if re.fullmatch(given, a):
                return True
    return False


TAKERS = r"(?:\btext\s*::\s*LeitorLinhas|\btext\s*::\s*SeparaLinhas|\bLeitorLinhas\s*>"


def takers_of(names):
    """The calls handing what they are given to the routine: its own, and
    the readers built on it by name (a short name only qualified)."""
    t = TAKERS
    longer = sorted(re.escape(n) for n in names if "::" not in n)
    short = sorted(r"\s*::\s*".join(map(re.escape, n.split("::"))) for n in names if "::" in n)
    if longer:
        t += r"|(?<![\w])(?:" + "|".join(longer) + r")"
    if short:
        t += r"|\b(?:" + "|".join(short) + r")"
    return t + ")"


def routed(src, device, pos, readers=frozenset()):
    """Whether the device opened at pos goes to text::LeitorLinhas, or its
    bytes read whole to text::LeitorLinhas or text::SeparaLinhas, by itself
    or through a reader built on them (readers), in the function opening it
    (in the whole file for a member)."""
    lo, hi = src.scope(pos)
    simple = re.fullmatch(r"\w+", device.strip())
    if not simple or not declared_in(src, device.strip(), lo, hi):
        lo, hi = 0, len(src.code)
    dev = name_pattern(device)
    code = src.code[lo:hi]
    gives = [dev, dev + r"\s*(?:\.|->)\s*readAll\s*\(\s*\)"]
    for m in re.finditer(r"(\w+)\s*(?:=|\(|\{)\s*" + dev + r"\s*(?:\.|->)\s*readAll\s*\(\s*\)\s*[;)}]", code):
        gives.append(re.escape(m.group(1)))
    given = r"(?:" + "|".join(gives) + r")"
    if hands(code, src.bare[lo:hi], takers_of(readers), given):
        return True
    for m in READER_DECL.finditer(src.bare):
        name = m.group(1) or m.group(2)
        if hands(src.code, src.bare, r"(?<!\w)" + re.escape(name) + r"\s*(?:\.|->)\s*emplace", given):
            return True
    return False


def reading_functions(src):
    """The reader members a file declares and its functions taking a device
    or bytes: (name, parameters, head past them, its blanked text, body,
    its blanked text)."""
    members = set()
    funcs = []
    for m in READER_DECL.finditer(src.bare):
        if m.group(1):
            members.add(m.group(1))
    for lo, hi in src.scopes:
        # The statement the body opens holds the head: from its start.
        j = bisect.bisect_right(src.stmt_starts, lo) - 1
        k = src.stmts[j][0] - 1 if j >= 0 else -1
        k = max(k, lo - 800)
        if not TAKEN.search(src.bare, k + 1, lo):
            continue
        header = src.bare[k + 1 : lo]
        h = FUNCTION.search(header)
        if not h:
            continue
        params = []
        # The parameters that can be a device or its bytes.
        for a in split_args(h.group(2)):
            w = re.findall(r"\w+", a.split("=")[0])
            if len(w) >= 2 and TAKEN.search(a):
                params.append(w[-1])
        if params:
            at = k + 1 + h.end(2)
            # A short name is known with what qualifies it.
            name = h.group(1)
            if len(name) < 4:
                q = re.search(r"(\w+)\s*::\s*" + name + r"\s*$", header[: h.start(1) + len(name)])
                qual = q.group(1) if q else src.qualifier.get(lo)
                if not qual:
                    continue
                name = qual + "::" + name
            # The head past the parameters (a constructor's member
            # initializers), then the body.
            funcs.append((name, params, src.code[at:lo], src.bare[at:lo], src.code[lo:hi], src.bare[lo:hi]))
    return members, funcs


def readers_built_on_the_routine(sources):
    """The functions and classes of the tree that hand a parameter to
    text::LeitorLinhas or text::SeparaLinhas (a device or bytes), or to
    another such reader, by their last name: what they are given is read
    through the routine."""
    members = set()
    funcs = []
    for src in sources:
        if src.readers is None:
            src.readers = reading_functions(src)
        members |= src.readers[0]
        funcs += src.readers[1]
    readers = set()
    named = "|".join(sorted(map(re.escape, members)))
    # A reader member given the parameter: initialized with it, or emplaced.
    initialized = re.compile(r"(?<![\w.>])(?:" + named + r")\s*(?=[({])") if members else None
    emplaced = r"|(?<![\w.>])(?:" + named + r")\s*(?:\.|->)\s*emplace" if members else ""
    for _round in range(4):
        t = re.compile(takers_of(readers)[:-1] + emplaced + r")\s*(?:\w+\s*)?(?=[({])")
        near = Words(("LeitorLinhas", "SeparaLinhas") + tuple(readers) + tuple(m + "." for m in members) + tuple(m + "->" for m in members))
        grown = False
        for name, params, head, head_bare, code, bare in funcs:
            if name in readers:
                continue
            given = r"(?:" + "|".join(map(re.escape, params)) + r")(?:\s*(?:\.|->)\s*readAll\s*\(\s*\))?"
            if (near.search(bare) and hands(code, bare, t, given)) or (initialized and hands(head, head_bare, initialized, given)):
                readers.add(name)
                grown = True
        if not grown:
            break
    return frozenset(readers), frozenset(members)


TAKEN = re.compile(r"\b(?:QIODevice|QFileDevice|QFile|QSaveFile|QTemporaryFile|QBuffer|QByteArray|QByteArrayView)\b")
FUNCTION = re.compile(r"(\w+)\s*\(((?:[^()]|\([^()]*\))*)\)\s*(?:const|noexcept|override|final|\s)*(?:->[^{:]*)?(?::[^{]*)?$", re.S)


def openings(src):
    """(offset, device or None) of each opening of a file for reading."""
    found = []
    bare = src.bare
    declared = [(m.group(1), m.group(2)) for m in DEVICE_DECL.finditer(bare)] if "Q" in bare else []
    devices = {n for _t, n in declared}
    temporaries = {n for t, n in declared if t == "QTemporaryFile"}
    modes = set(re.findall(r"\bOpenMode(?:Flag)?\b\s*(\w+)", src.bare))
    for m in OPEN_CALL.finditer(bare):
        ahead = bare[max(0, m.start() - 120) : m.start()].rstrip()
        if not ahead.endswith((".", "->")):
            continue
        before = OBJECT_BEFORE.search(ahead[: -1 if ahead.endswith(".") else -2])
        # The device by its name; None when got from a call.
        obj = before.group(1) if before else None
        last = re.split(r"\s*(?:\.|->)\s*", obj)[-1] if obj else None
        args, _ = args_of(src, m.end() - 1)
        if READ_MODE.search(args):
            found.append((m.end() - 1, obj))
        elif WRITE_MODE.search(args):
            continue
        elif not args.strip():
            if last in temporaries:
                found.append((m.end() - 1, obj))
        elif last in devices or any(re.search(r"\b" + re.escape(v) + r"\b", args) for v in modes):
            found.append((m.end() - 1, obj))
    for m in STREAM_TYPES.finditer(bare) if "fstream" in bare else ():
        found.append((m.start(), None))
    for m in FOPEN.finditer(bare) if "open" in bare else ():
        args, _ = args_of(src, m.end() - 1)
        mode = args.rsplit(",", 1)[-1].strip()
        lit = re.fullmatch(r'(?:L|u8|u)?"([^"]*)"', mode)
        if lit and not re.search(r"[r+]", lit.group(1)):
            continue
        found.append((m.start(), None))
    for pattern in CONVENIENCES:
        for m in pattern.finditer(src.bare):
            found.append((m.start(), None))
    pictures = any(w in bare for w in ("QImage", "QPixmap", "QPicture", "QMovie"))
    images = {m.group(1) for m in IMAGE_DECL.finditer(bare)} if pictures else set()
    if images:
        for m in re.finditer(r"(?:\.|->)\s*load\s*\(", src.bare):
            before = re.search(r"(\w+)\s*$", src.bare[max(0, m.start() - 60) : m.start()])
            if before and before.group(1) in images:
                found.append((m.start() - len(before.group(0)), None))
    for m in IMAGE_MADE.finditer(bare) if pictures else ():
        args, _ = args_of(src, m.end() - 1)
        a = args.strip()
        # One argument naming a file: a path, not a size, an image or data.
        if a and "," not in a and not re.search(r"size|Size|image|Image|pixmap|Pixmap|fromData|\bdata\b|::|\{", a) and re.search(r"(?i)caminho|arquivo|path|file|nome|\"", a):
            found.append((m.start(), None))
    return found


def tainted_names(src, lo, hi):
    """The variables of a function holding bytes read whole from a device,
    or anything made from them."""
    names = set()
    stmts = src.stmts[bisect.bisect_left(src.stmt_starts, lo) : bisect.bisect_left(src.stmt_starts, hi)]
    held = None
    changed = True
    while changed:
        changed = False
        for s, e in stmts:
            text = src.code[s:e]
            source = READ_WHOLE.search(text) or (held and held.search(text))
            if not source:
                continue
            added = False
            for m in ASSIGN.finditer(text):
                v = m.group(1)
                if v in names or v in ("return", "if", "while", "for", "switch", "auto", "const") or m.start() > source.start():
                    continue
                names.add(v)
                added = changed = True
            if added:
                held = re.compile(r"\b(?:" + "|".join(map(re.escape, sorted(names))) + r")\b")
    return names


# A file naming none of these holds no reading.
WORTH_READING = re.compile(
    r"open\s*\(|fstream|fopen|freopen|fdopen|readLine|getline|fget|getdelim|readAll|read\s*\(|QTextStream|istream|cin\b"
    r"|LeitorLinhas|SeparaLinhas|LeArquivoTexto|LeArquivoInteiro|LeLinhasArquivo|SeparaCamposCsv|copy\s*\(|QImage|QPixmap|QPicture|QMovie|setContent|QXmlStreamReader|QSettings|\bLinhas\s*\(\s*\)"
)


def check_file(src, shown, path, readers=frozenset()):
    refusals = set()

    def refuse(pos, reason, at_statement=False):
        if src.marked(pos):
            return
        where = src.statement(pos)[0] if at_statement else pos
        refusals.add((src.line(where), reason))

    # Openings for reading.
    for pos, device in openings(src):
        if device is not None and routed(src, device, pos, readers):
            continue
        refuse(pos, OPENED)

    # Lines read by themselves.
    for m in LINE_BY_LINE.finditer(src.bare):
        refuse(m.start(), BY_LINE)
    streams = {m.group(1) for m in STREAM_DECL.finditer(src.bare)}
    if streams:
        reads = re.compile(
            r"\b(?:" + "|".join(map(re.escape, streams)) + r")\s*(?:>>|(?:\.|->)\s*(?:readAll|read|readLine|readLineInto)\s*\()"
        )
        for m in reads.finditer(src.bare):
            refuse(m.start(), BY_LINE)
    for m in STREAM_TEMP_READ.finditer(src.bare):
        refuse(m.start(), BY_LINE)

    # Bytes read whole, cut at line ends by hand.
    if READ_WHOLE.search(src.bare):
        done = set()
        for lo, hi in list(src.scopes) + [(0, len(src.code))]:
            if not READ_WHOLE.search(src.bare[lo:hi]):
                continue
            names = tainted_names(src, lo, hi)
            held = re.compile(r"\b(" + "|".join(map(re.escape, sorted(names))) + r")\b") if names else None
            for s, e in src.stmts[bisect.bisect_left(src.stmt_starts, lo) : bisect.bisect_left(src.stmt_starts, hi)]:
                if s in done:
                    continue
                text = src.code[s:e]
                if not CUT_AT_LF.search(text):
                    continue
                if READ_WHOLE.search(text):
                    done.add(s)
                    refuse(s, CUT, True)
                elif held:
                    # The bytes cut: the name held nearest before the line end.
                    cut = CUT_AT_LF.search(text)
                    h = [m.group(1) for m in held.finditer(text, 0, cut.end())]
                    if h:
                        done.add(s)
                        refuse(s, HELD_CUT.format(h[-1]), True)


    # What the reading found, said by each reading of a .cpp.
    if path.endswith((".cpp", ".cc")):
        m = routine_use(src)
        if m and not says_report(src):
            refuse(m.start(), UNSAID.format(m.group(1) or m.group(2)))
    return [(shown, n, r) for n, r in sorted(refusals)]


SEPARATOR = (
    r"""(?:(?:QLatin1Char|QChar|char|QStringLiteral|QString|QLatin1String|QStringView|QByteArray|QByteArrayLiteral)\s*[({]\s*)*"""
    r"""(?:(?:u8|u|U|L)?(?:'(?:[;|,]|\\t)'|"(?:[;|,]|\|\||\\t)")|\b(?:[Ss]eparador|sep|[Dd]elimitador)\w*\b)"""
)
CUT_FIELDS = re.compile(
    r"(?:\.|->)\s*(?:split|section|indexOf|lastIndexOf|tokenize)\s*\(\s*" + SEPARATOR
    + r"|\bSeparaTexto\s*\([^;]*?,\s*" + SEPARATOR
    + r"|\b(?:text\s*::\s*)?CortaCampos\s*\([^;]*?,\s*" + SEPARATOR,
    re.S,
)
CSV_CUT = re.compile(r"(?<![\w])(?<!bool\s)SeparaCamposCsv\s*\(")
# Where the lines of a file come from: the routine and what it fills.
LINE_SOURCES = re.compile(
    r"(?:\.|->)\s*Linhas\b(?:\s*\(\s*\))?|\bProxima\s*\(|\bLeLinhasArquivo\s*\(|\bSeparaLinhas\s*\(|\bLeArquivoTexto\s*\("
)
SEEDED = re.compile(r"\b(?:LeLinhasArquivo|LeArquivoTexto)\s*\(|\bProxima\s*\(")


# What a box shows is set from a text, or put in its list, by these; what it
# shows taken back by the calls of BOX_TAKEN.
BOX_FILL = re.compile(
    r"(\w+)\s*(?:\.|->)\s*(?:document\s*\(\s*\)\s*(?:\.|->)\s*)?"
    r"(?:setPlainText|appendPlainText|insertPlainText|setText|setHtml|insertHtml|append|addItems|addItem|insertItems|insertItem)\s*\("
)
ARGS = r"\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)"
BOX_TAKEN = (
    r"\s*(?:\.|->)\s*(?:(?:document\s*\(\s*\)\s*(?:\.|->)\s*)?(?:toPlainText|toHtml|toRawText)\s*\(|text\s*\(|itemText\s*\("
    r"|currentText\s*\(|(?:item|currentItem)\s*" + ARGS + r"\s*(?:\.|->)\s*text\s*\("
    r"|(?:document\s*\(\s*\)\s*(?:\.|->)\s*)?findBlockByNumber\s*" + ARGS + r"\s*(?:\.|->)\s*text\s*\()"
)
NOTHING = re.compile(r"(?!)")


def sources_of(own, boxes, readers=None):
    """The pattern of where a function's lines come from: the routine and
    what it fills (own), the functions of the tree returning lines (readers),
    and the boxes given them, by what takes their text back."""
    parts = [LINE_SOURCES.pattern] if own else []
    if readers is not None:
        parts.append(readers.pattern)
    if boxes:
        parts.append(r"(?<![\w.>])(?:" + "|".join(map(re.escape, sorted(boxes))) + r")" + BOX_TAKEN)
    return re.compile("|".join(parts)) if parts else NOTHING


def line_names(src, lo, hi, seeds=(), sources=LINE_SOURCES):
    """The variables of a function holding the lines of a file read through
    the routine, or anything made from them: what LeLinhasArquivo,
    LeArquivoTexto or a reader's Proxima fill, what is given a reading's
    Linhas, and, statement by statement, what is given any of those."""
    names = set(seeds)
    code = src.code
    for m in SEEDED.finditer(src.bare, lo, hi):
        args, _ = args_of(src, m.end() - 1)
        parts = [a.strip().lstrip("&*").strip() for a in split_args(args)]
        k = 0 if m.group().startswith("Proxima") else 1
        if len(parts) > k and re.fullmatch(r"\w+", parts[k]):
            names.add(parts[k])
    stmts = src.stmts[bisect.bisect_left(src.stmt_starts, lo) : bisect.bisect_left(src.stmt_starts, hi)]
    changed = True
    while changed:
        changed = False
        held = re.compile(r"\b(?:" + "|".join(map(re.escape, sorted(names))) + r")\b") if names else None
        for s, e in stmts:
            text = code[s:e]
            source = sources.search(text) or (held and held.search(text))
            if not source:
                continue
            found = []
            # A variable, or a member of one (w.linha, p->linha), given it.
            for m in re.finditer(
                r"(?:^|[^\w.>:])(\w+(?:\s*(?:\.|->)\s*\w+)*)\s*(?:\[[^\]]*\])?\s*(?:=(?!=)|\+=|<<)", text
            ):
                if m.end() <= source.start():
                    found.append(m.group(1))
            # A range-for over the lines: its variable holds one.
            for m in re.finditer(r"\bfor\s*\([^;]*?(\w+)\s*:(?!:)", text):
                if m.end() - 1 <= source.start():
                    found.append(m.group(1))
            for v in found:
                v = re.sub(r"\s+", "", v)
                if v not in names and v not in ("return", "const", "auto"):
                    names.add(v)
                    changed = True
    return names


# The calls a line is handed to that are not followed: the statements of
# the language, the cuts themselves (refused where they stand).
NOT_FOLLOWED = frozenset({
    "if", "for", "while", "switch", "return", "sizeof", "catch", "static_cast", "const_cast", "reinterpret_cast",
    "dynamic_cast", "decltype", "alignof", "noexcept", "static_assert", "SeparaCamposCsv", "SeparaTexto", "CortaCampos",
    "split", "section", "indexOf", "lastIndexOf", "tokenize", "QStringLiteral", "QLatin1String", "QLatin1Char",
})
CALLED = re.compile(r"(?<![\w])(\w+)\s*(?=\()")


def handed_on(src, lo, hi, held, sources):
    """(name, argument) of each call in lo..hi given a line held (a name of
    held, or what sources match) as one of its arguments."""
    out = []
    for m in CALLED.finditer(src.bare, lo, hi):
        name = m.group(1)
        if name in NOT_FOLLOWED or name[0].isdigit():
            continue
        args, _ = args_of(src, m.end())
        if not args.strip():
            continue
        for k, a in enumerate(split_args(args)):
            if (held and held.search(a)) or sources.search(a):
                out.append((name, k))
    return out


def boxes_filled(src, lo, hi, held, sources):
    """The boxes shown or given in lo..hi a line held."""
    out = set()
    for m in BOX_FILL.finditer(src.bare, lo, hi):
        args, _ = args_of(src, m.end() - 1)
        if (held and held.search(args)) or sources.search(args):
            out.add(m.group(1))
    return out


def held_pattern(names):
    return re.compile(r"\b(?:" + "|".join(map(re.escape, sorted(names))) + r")\b") if names else None


def field_cuts(src, seeds=None, readers=None):
    """(where a file's lines are cut into fields by hand, the calls handing
    them on as (name, argument), the functions returning them). Without
    seeds, the lines the file reads itself, and what the functions of the
    tree returning lines (readers, a pattern of their calls) give it; with
    seeds ({(lo, hi): names}), the lines given to those parameters of its
    functions. The text of a box shown or given a line is a line as well,
    wherever in the file it is taken back."""
    own = seeds is None
    found = [m.start() for m in CSV_CUT.finditer(src.bare)] if own else []
    if own and not LINE_SOURCES.search(src.bare) and not (readers and readers.search(src.bare)):
        return found, [], set()
    starts = {lo: name for name, _p, lo, _h in definitions(src)}
    boxes = set()
    while True:
        sources = sources_of(own, boxes, readers)
        cuts, handed, filled, returns = [], [], set(), set()
        members = set()
        for lo, hi in list(src.scopes):
            given = () if own else seeds.get((lo, hi), ())
            if not given and not sources.search(src.bare, lo, hi):
                continue
            names = line_names(src, lo, hi, given, sources)
            # A name not declared in the function is a member, held file-wide.
            members |= {n for n in names if not declared_in(src, n, lo, hi)}
            cuts += cuts_of(src, lo, hi, names, sources)
            held = held_pattern(names)
            handed += handed_on(src, lo, hi, held, sources)
            filled |= boxes_filled(src, lo, hi, held, sources)
            if lo in starts and src.returns_text[lo] and returned(src, lo, hi, held, sources):
                returns.add(starts[lo])
        if members:
            names = line_names(src, 0, len(src.code), members, sources)
            cuts += cuts_of(src, 0, len(src.code), names, sources)
            # Handed on or shown: the members themselves.
            held = held_pattern(members)
            handed += handed_on(src, 0, len(src.code), held, NOTHING)
            filled |= boxes_filled(src, 0, len(src.code), held, NOTHING)
        if filled <= boxes:
            return found + cuts, handed, returns
        boxes |= filled


def returned(src, lo, hi, held, sources):
    """Whether the function lo..hi returns a line held."""
    for m in re.finditer(r"\breturn\b", src.bare[lo:hi]):
        s, e = src.statement(lo + m.start())
        text = src.code[s:e]
        if (held and held.search(text)) or sources.search(text):
            return True
    return False


def cuts_of(src, lo, hi, names, sources=LINE_SOURCES):
    held = held_pattern(names)
    out = []
    for s, e in src.stmts[bisect.bisect_left(src.stmt_starts, lo) : bisect.bisect_left(src.stmt_starts, hi)]:
        text = src.code[s:e]
        for cut in CUT_FIELDS.finditer(text):
            # A member cut (x.split) cuts what stands before it; a function
            # (SeparaTexto) what it is given, up to the separator.
            upto = cut.end() if cut.group().lstrip().startswith(("SeparaTexto", "CortaCampos", "text")) else cut.start() + 1
            if (held and held.search(text, 0, upto)) or sources.search(text, 0, upto):
                out.append(s)
                break
    return out


def definitions(src):
    """(name, parameters, body start, body end) of each function a file
    defines, the parameters by their names (None for one unnamed)."""
    if getattr(src, "defined", None) is None:
        src.defined = []
        src.returns_text = {}  # body start: whether the function returns a text
        for lo, hi in src.scopes:
            j = bisect.bisect_right(src.stmt_starts, lo) - 1
            k = src.stmts[j][0] - 1 if j >= 0 else -1
            k = max(k, lo - 800)
            h = FUNCTION.search(src.bare[k + 1 : lo])
            if not h or h.group(1) in NOT_FOLLOWED:
                continue
            params = []
            for a in split_args(h.group(2)):
                w = re.findall(r"\w+", a.split("=")[0])
                # A parameter that can hold a line: a text, a list of them.
                params.append(w[-1] if len(w) >= 2 and TEXT_PARAMETER.search(a.split("=")[0]) else None)
            src.defined.append((h.group(1), params, lo, hi))
            src.returns_text[lo] = bool(TEXT_TYPE.search(src.bare[k + 1 : k + 1 + h.start(1)][-120:]))
    return src.defined


INCLUDED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# How many calls deep a line handed on is followed.
DEPTH = 3


# What a function handing out lines returns: a text or a list of them.
TEXT_TYPE = re.compile(
    r"\b(?:QStringList|QString|QByteArray|QStringView|QByteArrayView|auto)\s*[&*]?\s*(?:\w+\s*::\s*)*$"
    r"|\b(?:QList|QVector|std\s*::\s*vector)\s*<\s*(?:QString|QByteArray)\s*>\s*[&*]?\s*(?:\w+\s*::\s*)*$"
)
TEXT_PARAMETER = re.compile(
    r"\b(?:QStringList|QString|QByteArray|QStringView|QByteArrayView|QLatin1String|auto|string|string_view|typename)\b"
    r"|\b[A-Z]\b\s*[&*]"
)
DEFINED = re.compile(
    r"\b(\w+)\s*\((?:[^;{}()]|\([^()]*\))*\)\s*(?:const\s*|noexcept\s*|override\s*|final\s*)*(?:->[^;{]*)?(?::[^;{]*)?\{"
)


def reach(files):
    """A function giving, of a name a file calls, the files that may define
    the function it calls: the file itself, and a file defining a function
    of that name that is, or includes, a header of the file's own includes
    declaring the name."""
    by_stem = {}  # a path without its extension, by its last pieces: the files
    defines = {}  # a name: the files defining a function of that name
    for f in files:
        pieces = os.path.splitext(f[1].replace(os.sep, "/"))[0].split("/")
        for n in range(1, len(pieces) + 1):
            by_stem.setdefault("/".join(pieces[-n:]), []).append(f)
        for m in DEFINED.finditer(f[0]):
            defines.setdefault(m.group(1), {})[id(f)] = f
    headers = {}

    def direct(f):
        found = set()
        for inc in INCLUDED.findall(f[0]):
            found |= {id(g) for g in by_stem.get(os.path.splitext(inc)[0], []) if g[1].endswith((".h", ".hpp"))}
        return found

    def included(f):
        """The headers a file includes, and those they include, a few deep."""
        if id(f) not in headers:
            found = direct(f)
            edge = set(found)
            for _deep in range(DEPTH):
                edge = set().union(*(direct(by_id[h]) for h in edge)) - found if edge else set()
                found |= edge
            headers[id(f)] = found
        return headers[id(f)]

    known = {}

    def candidates(name, f):
        if (name, id(f)) not in known:
            out = [f]
            defining = [g for g in defines.get(name, {}).values() if g is not f]
            if defining:
                word = re.compile(r"\b" + re.escape(name) + r"\b")
                mine = {h for h in included(f) if name in by_id[h][0] and word.search(by_id[h][0])}
                out += [g for g in defining if id(g) in mine or mine & included(g)]
            known[(name, id(f))] = out
        return known[(name, id(f))]

    by_id = {id(f): f for f in files}
    return candidates


def own_cuts(files, reachable):
    """(file, offset) of each cut into fields, by hand, of the lines a file
    reads itself or is given by a function of the tree returning them (in
    the file, or in one it can call: see reach), DEPTH such functions deep;
    the calls handing lines on are left in each file's Source."""
    returning = {}  # id of a file: the functions it defines returning lines
    used = {}
    cuts = {}
    called = None
    for _level in range(DEPTH + 1):
        returning_by = {}  # a function returning lines: the files defining it
        for g_id, returns in returning.items():
            for n in returns:
                returning_by.setdefault(n, set()).add(g_id)
        if returning_by:
            called = re.compile(r"(?<![\w])(" + "|".join(map(re.escape, sorted(returning_by))) + r")\s*\(")
        grown = False
        for f in files:
            if not f[3]:
                continue
            names = set()
            if called is not None:
                for n in set(called.findall(f[0])):
                    if any(id(c) in returning_by[n] for c in reachable(n, f)):
                        names.add(n)
            if id(f) in used and used[id(f)] == names:
                continue
            used[id(f)] = names
            if f[4] is None:
                if not names and not LINE_SOURCES.search(f[0]) and "SeparaCamposCsv" not in f[0]:
                    continue
                f[4] = Source(f[0])
            readers = re.compile(r"(?<![\w.>])(?:" + "|".join(map(re.escape, sorted(names))) + r")\s*\(") if names else None
            found, f[4].handed, returns = field_cuts(f[4], None, readers)
            cuts[id(f)] = (f, found)
            if returns - returning.get(id(f), set()):
                returning[id(f)] = returning.get(id(f), set()) | returns
                grown = True
        if not grown:
            break
    return [(f, pos) for f, found in cuts.values() for pos in found]


def handed_cuts(files, reachable):
    """The cuts into fields, by hand, of the lines a file hands to a function
    of the tree it can call (see reach), followed into the parameter given
    them and on from there, DEPTH calls deep: (file, offset) of each."""
    out = []
    done = set()
    # (name, argument, the file handing it on)
    wanted = [(n, k, f) for f in files if f[4] is not None for n, k in getattr(f[4], "handed", ())]
    for _depth in range(DEPTH):
        later = []
        for name, k, caller in wanted:
            for f in reachable(name, caller):
                if not f[3] or name not in f[0]:
                    continue
                if f[4] is None:
                    f[4] = Source(f[0])
                seeds = {}
                for d_name, params, lo, hi in definitions(f[4]):
                    if d_name == name and k < len(params) and params[k] and (id(f), lo, k) not in done:
                        done.add((id(f), lo, k))
                        seeds.setdefault((lo, hi), set()).add(params[k])
                if not seeds:
                    continue
                cuts, handed, _returns = field_cuts(f[4], seeds)
                out += [(f, pos) for pos in cuts]
                later += [(n, j, f) for n, j in handed]
        wanted = later
    return out


READER_DECL = re.compile(
    r"\btext\s*::\s*LeitorLinhas\s*(?:>\s*)?[*&]*\s*(\w+)\s*[({;=,)]"
    r"|(\w+)\s*(?:=|\.\s*reset\s*\()\s*(?:std\s*::\s*)?make_(?:unique|shared)\s*<\s*text\s*::\s*LeitorLinhas\b"
)
FILLED_DECL = re.compile(
    r"\btext\s*::\s*TextoLido\s*[*&]*\s*(\w+)"
    r"|(\w+)\s*(?:=|\(|\{)\s*text\s*::\s*SeparaLinhas\b"
    r"|\btext\s*::\s*LeArquivoTexto\s*\([^;,]*,\s*(\w+)\s*[,)]"
)
REPORT_DECL = re.compile(r"\bRelatorioLeitura\s*(?:>\s*)?[*&]*\s*(\w+)\s*[({;=,)]")


def says_report(src):
    """Whether the file uses what one of its readings found: the report of
    a reader it made, of what SeparaLinhas or LeArquivoTexto gave, or the
    members of a RelatorioLeitura it holds, each by its name."""
    code = src.code
    if re.search(r"\btext\s*::\s*(?:SeparaLinhas|LeitorLinhas)\s*\([^;]*?\)\s*(?:\.|->)\s*Relatorio\b", code):
        return True
    wanted = []
    for m in READER_DECL.finditer(src.bare):
        wanted.append((m.group(1) or m.group(2), READER_CALLS))
    for m in FILLED_DECL.finditer(src.bare):
        wanted.append((m.group(1) or m.group(2) or m.group(3), FILLED_CALLS))
    for m in REPORT_DECL.finditer(src.bare):
        wanted.append((m.group(1), REPORT_CALLS))
    for name, calls in wanted:
        if name in ("const", "operator"):
            continue
        if name in code and re.search(r"\b" + re.escape(name) + r"\s*(?:\.|->)\s*" + calls + r"\b", code):
            return True
    return False


def routine_use(src):
    """The first reading through the routine, or None."""
    m = ROUTINE.search(src.bare)
    if re.search(r"\busing\s+namespace\s+text\s*;|\busing\s+text\s*::", src.bare):
        u = UNQUALIFIED.search(src.bare)
        if u and (not m or u.start() < m.start()):
            return u
    return m


def split_args(text):
    out, depth, cur = [], 0, []
    for c in text:
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if c == "," and depth == 0:
            out.append("".join(cur))
            cur = []
        else:
            cur.append(c)
    out.append("".join(cur))
    return out


class Words:
    """Whether a text holds one of some names (as a piece of it)."""

    def __init__(self, names):
        self.names = tuple(
            n if n in ("LeitorLinhas", "SeparaLinhas") or n.endswith(("(", "{", ".", "->")) else n.split("::")[-1] + "("
            for n in names
        )

        self.pattern = re.compile("|".join(map(re.escape, self.names)))

    def search(self, text):
        return self.pattern.search(text) is not None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    root = os.path.normpath(root)
    files = []  # (raw, shown, path, checked)
    for folder, _dirs, names in os.walk(root):
        relative = os.path.relpath(folder, root)
        own = relative == OWN_FOLDER or relative.startswith(OWN_FOLDER + os.sep)
        for name in sorted(names):
            if name.endswith(SOURCES):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    files.append([f.read(), os.path.relpath(path, os.path.dirname(root)), path, not own, None])
    # The readers built on the routine: first in the files naming it, then
    # in the files naming a reader found, a few levels down.
    readers = frozenset()
    wanted = Words(("LeitorLinhas", "SeparaLinhas"))
    for _level in range(3):
        for f in files:
            if f[4] is None and wanted.search(f[0]):
                f[4] = Source(f[0])
        found, members = readers_built_on_the_routine([f[4] for f in files if f[4] is not None])
        if found == readers and _level:
            break
        readers = found
        wanted = Words(tuple(readers) + tuple(m + "(" for m in members) + tuple(m + "{" for m in members))
    refusals = set()
    for f in files:
        raw, shown, path, checked, src = f
        if checked and WORTH_READING.search(raw):
            f[4] = src or Source(raw)
            refusals.update(check_file(f[4], shown, path, readers))
    # The lines of a file cut into fields by hand: those it reads, those it
    # is given by a function returning them, those it hands to another
    # function that cuts them.
    reachable = reach(files)
    for f, pos in own_cuts(files, reachable) + handed_cuts(files, reachable):
        if not f[4].marked(pos):
            refusals.add((f[1], f[4].line(f[4].statement(pos)[0]), FIELDS))
    for shown, n, r in sorted(refusals):
        print(f"{shown}:{n}: {r}")
    return 1 if refusals else 0


if __name__ == "__main__":
    sys.exit(main())
