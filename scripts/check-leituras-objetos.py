#!/usr/bin/env python3
"""Refuses a built object of src/ that opens, maps or reads a file by itself.

check-leituras.py reads the spelling of the sources; this check reads what
each built object calls: the symbols it leaves undefined (nm -C
--undefined-only), which no macro, template, lambda, pointer or name can
hide. Every text file is opened and read by the one reading
(src/platform/text/LeitorLinhas.cpp) and every file written by the one
writing (src/platform/text/EscritorArquivo.cpp); any other object calling
one of the routines below is refused, naming the object, its source and the
symbol:

- an opening: QFile::open, QIODevice::open, a QFile, QSaveFile or
  QTemporaryFile made (its constructor: open is virtual, and a device
  opened through a pointer or a reference leaves no QFile::open behind, but
  the file behind it had to be made, by a constructor of Qt's own even in a
  class derived from it, and the object that made it is refused), QSettings
  on a file, a C++ file stream
  (std::basic_ifstream, ofstream, fstream, filebuf), the C and POSIX
  openings (open, open64, openat, creat, fopen, fopen64, freopen, fdopen,
  mkstemp, mkostemp, with their checked forms) and mmap;
- a line read by itself: QIODevice::readLine, a QTextStream on a device or a
  FILE, fgets, getline, getdelim;
- a file reached by its path through a routine of its own: a QPdfWriter on a
  path, a picture loaded, saved or read by its path (QImage, QPixmap,
  QImageReader, QImageWriter), pugixml's load_file and save_file, a copy,
  rename, removal or link (std::filesystem's, QFile::copy, rename, remove,
  moveToTrash and link, QDir's removals and rename, the C rename, unlink,
  remove, rmdir, link and symlink) and a command run (popen, system).

An object may call one of them when its source says, for each kind of call
it makes, why: a comment "leitura [KINDS]: <reason>" or "escrita [KINDS]:
<reason>", KINDS naming the kinds of call it is for, comma between them
(QFile, QIODevice::open, QSaveFile, QTemporaryFile, QSettings, fstream,
open, fopen, mkstemp, mmap, readLine, QTextStream, fgets, getline,
QPdfWriter, QImage, pugixml, filesystem, QFile::copy, QFile::rename,
QFile::remove, QFile::moveToTrash, QFile::link, QDir::remove, rename,
unlink, link, popen: see FAMILIES). A marker lets through only the kinds it names: an object marked
for QFile that also calls fopen is refused naming fopen. A marker without a
reason is refused, as is one naming a kind the check does not know or one
that no object of its source calls (kept after the call went away, it would
let the next one through unseen). A marker naming no kind says why for the
spelling check (check-leituras.py) only.

Usage: check-leituras-objetos.py BUILD_DIR [SOURCE_ROOT]
           [--pendentes FILE] [--lista]

BUILD_DIR is where the objects were built (CMAKE_BINARY_DIR); SOURCE_ROOT
the src folder (default: the one beside this script's folder). --pendentes
names a file of sources (one a line, relative to SOURCE_ROOT, '#' opening a
comment) whose objects still write their files themselves and are let
through for now. --lista prints, instead of the refusals, the sources of the
objects refused, one a line, in the form --pendentes reads. Exit status 0
when every object keeps the rule, 1 otherwise, 2 when no object of SOURCE_ROOT
was built under BUILD_DIR or the objects cannot be read.
"""

import os
import re
import subprocess
import sys

# The objects that open files: the one reading and the one writing, by their
# sources relative to SOURCE_ROOT. The only place they are named.
PERMITIDOS = (
    "platform/text/LeitorLinhas.cpp",
    "platform/text/EscritorArquivo.cpp",
)

# What an object must not call, by its demangled name: (pattern, what it
# is, the kind of call a marker names to let it through).
C_OPENINGS = (
    "open", "open64", "openat", "openat64", "__open_2", "__open64_2", "__openat_2", "__openat64_2",
    "creat", "creat64",
)
C_STREAMS = ("fopen", "fopen64", "freopen", "freopen64", "fdopen")
C_TEMPORARIES = ("mkstemp", "mkstemp64", "mkostemp", "mkostemp64", "mkstemps", "mkostemps")
C_MAPS = ("mmap", "mmap64")
C_FGETS = ("fgets", "__fgets_chk", "fgets_unlocked")
C_GETLINE = ("getline", "getdelim", "__getdelim")
C_RENAMES = ("rename", "renameat", "renameat2")
C_REMOVALS = ("unlink", "unlinkat", "remove", "rmdir")
C_LINKS = ("link", "linkat", "symlink", "symlinkat")
C_COMMANDS = ("popen", "system")


def named(names):
    return re.compile(r"^(?:" + "|".join(re.escape(n) for n in names) + r")$")


FORBIDDEN = [
    (re.compile(r"^QFile::open\("), "a file opened", "QFile"),
    (re.compile(r"^QIODevice::open\("), "a device opened", "QIODevice::open"),
    (re.compile(r"^QFile::QFile\("), "a file made to be opened", "QFile"),
    (re.compile(r"^QSaveFile::QSaveFile\("), "a file made to be opened", "QSaveFile"),
    (re.compile(r"^QTemporaryFile::QTemporaryFile\("), "a file made to be opened", "QTemporaryFile"),
    (re.compile(r"^QSaveFile::"), "a file written aside", "QSaveFile"),
    (re.compile(r"^QTemporaryFile::"), "a file written aside", "QTemporaryFile"),
    (re.compile(r"^QSettings::QSettings\(QString const&"), "settings read from a file", "QSettings"),
    (re.compile(r"std::(?:__cxx11::)?basic_(?:i|o)?fstream<"), "a C++ file stream", "fstream"),
    (re.compile(r"std::basic_filebuf<"), "a C++ file stream", "fstream"),
    (re.compile(r"^QIODevice::readLine"), "a line read by itself", "readLine"),
    (re.compile(r"^QTextStream::QTextStream\((?:QIODevice|_IO_FILE|FILE)\*"), "a text stream on a device", "QTextStream"),
    (re.compile(r"^QTextStream::setDevice\("), "a text stream on a device", "QTextStream"),
    (named(C_OPENINGS), "a file opened or mapped", "open"),
    (named(C_STREAMS), "a file opened or mapped", "fopen"),
    (named(C_TEMPORARIES), "a file opened or mapped", "mkstemp"),
    (named(C_MAPS), "a file opened or mapped", "mmap"),
    (named(C_FGETS), "a line read by itself", "fgets"),
    (named(C_GETLINE), "a line read by itself", "getline"),
    # A file reached by its path through a routine of its own kind: written,
    # read, copied, renamed, removed or linked, or a command run.
    (re.compile(r"^QPdfWriter::QPdfWriter\(QString const&"), "a PDF written to a path", "QPdfWriter"),
    (re.compile(r"^(?:QImage|QPixmap)::(?:save|load)\(QString const&"), "a picture read or written by its path", "QImage"),
    (re.compile(r"^(?:QImage|QPixmap)::Q(?:Image|Pixmap)\(QString const&"), "a picture read by its path", "QImage"),
    (re.compile(r"^(?:QImageReader|QImageWriter)::Q(?:ImageReader|ImageWriter)\(QString const&"),
     "a picture read or written by its path", "QImage"),
    (re.compile(r"^pugi::xml_document::(?:load|save)_file\("), "an XML file read or written by its path", "pugixml"),
    (re.compile(r"^std::filesystem::(?:__cxx11::)?(?:copy|copy_file|copy_symlink|rename|remove|remove_all|resize_file|"
                r"create_hard_link|create_symlink|create_directory_symlink)\("),
     "a file copied, renamed, removed or linked", "filesystem"),
    (re.compile(r"^QFile::copy\("), "a file copied", "QFile::copy"),
    (re.compile(r"^QFile::rename\("), "a file renamed", "QFile::rename"),
    (re.compile(r"^QFile::remove\("), "a file removed", "QFile::remove"),
    (re.compile(r"^QFile::moveToTrash\("), "a file moved to the trash", "QFile::moveToTrash"),
    (re.compile(r"^QFile::link\("), "a file linked", "QFile::link"),
    (re.compile(r"^QDir::(?:remove|rename|rmdir|rmpath|removeRecursively)\("), "a file or folder removed or renamed",
     "QDir::remove"),
    (named(C_RENAMES), "a file renamed", "rename"),
    (named(C_REMOVALS), "a file removed", "unlink"),
    (named(C_LINKS), "a file linked", "link"),
    (named(C_COMMANDS), "a command run", "popen"),
]
# The kinds a marker may name.
FAMILIES = frozenset(f for _p, _w, f in FORBIDDEN)

MARKER = re.compile(r"//\s*(?:leitura|escrita)\s*(?:\[(?P<tipos>[^\]\n]*)\]\s*)?:(?P<motivo>[^\n]*)")


def objects(build):
    """(object, its source relative to the tree) for every object of a CMake
    target: <dir>/CMakeFiles/<target>.dir/<source>.o, where <dir> mirrors the
    source folder of the target and '__' stands for a '..' of the source's
    path."""
    for top, dirs, files in os.walk(build):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".o"):
                continue
            path = os.path.join(top, name)
            rel = os.path.relpath(path, build).replace(os.sep, "/")
            m = re.match(r"^(?:(?P<dir>.*)/)?CMakeFiles/[^/]+\.dir/(?P<src>.+)\.o$", rel)
            if not m:
                continue
            parts = [".." if p == "__" else p for p in m.group("src").split("/")]
            yield path, os.path.normpath(os.path.join(m.group("dir") or ".", *parts))


def undefined(paths):
    """{object: [demangled undefined symbols]}, nm run over many objects at
    once (it heads each object's symbols with its path and a colon)."""
    found = {p: [] for p in paths}
    for i in range(0, len(paths), 200):
        part = paths[i:i + 200]
        r = subprocess.run(["nm", "-C", "--undefined-only", "--no-sort"] + part, capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError(r.stderr.strip() or "nm failed")
        heads = set(part)
        current = part[0]
        for line in r.stdout.splitlines():
            if line.endswith(":") and line[:-1] in heads:
                current = line[:-1]
                continue
            s = line.strip()
            if s[:2] in ("U ", "w ", "v "):
                found[current].append(s[2:].strip())
    return found


def forbidden(symbols):
    """[(symbol, what, kind)] of the symbols the rule refuses, in their
    order."""
    out = []
    for s in symbols:
        for pattern, what, kind in FORBIDDEN:
            if pattern.search(s):
                out.append((s, what, kind))
                break
    return out


class Markers:
    """The markers of a source file: the kinds of call they let through
    (those with a reason), the markers without a reason, the kinds named
    that the check does not know."""

    def __init__(self, source):
        self.kinds, self.unreasoned, self.unknown = set(), 0, []
        try:
            with open(source, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            return
        for m in MARKER.finditer(text):
            kinds = [k.strip() for k in (m.group("tipos") or "").split(",") if k.strip()]
            if len(m.group("motivo").strip()) < 3:
                self.unreasoned += 1
                continue
            for k in kinds:
                if k in FAMILIES:
                    self.kinds.add(k)
                else:
                    self.unknown.append(k)


def read_pending(path):
    names = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                names.add(line)
    return names


def check(build, root, pending=frozenset()):
    """[(source relative to root, object, [(symbol, what, kind)], why)] of
    the objects refused, one a kind of call no marker names; a marker
    naming a kind unknown or not called, and a pending source whose objects
    call none of the routines any more, are refused too, to be taken off."""
    build = os.path.abspath(build)
    root = os.path.abspath(root)
    tree = os.path.abspath(os.path.join(root, ".."))
    candidates = []
    for obj, rel in objects(build):
        source = os.path.normpath(os.path.join(tree, rel))
        if not source.startswith(root + os.sep) or not os.path.isfile(source):
            continue
        candidates.append((obj, source))
    if not candidates:
        raise RuntimeError(f"no object of {root} was built under {build}")
    table = undefined([o for o, _ in candidates])
    refused = []
    calling = set()
    called = {}  # source: the kinds its objects call
    marks = {}
    for obj, source in candidates:
        name = os.path.relpath(source, root).replace(os.sep, "/")
        if name in PERMITIDOS:
            continue
        calls = forbidden(table.get(obj, []))
        called.setdefault(name, set()).update(k for _s, _w, k in calls)
        if name not in marks:
            marks[name] = Markers(source)
        mark = marks[name]
        if not calls:
            continue
        calling.add(name)
        if mark.unreasoned:
            refused.append((name, obj, calls, "a marker without a reason"))
            continue
        if name in pending:
            continue
        unmarked = [c for c in calls if c[2] not in mark.kinds]
        for kind in sorted({k for _s, _w, k in unmarked}):
            refused.append((name, obj, [c for c in unmarked if c[2] == kind],
                            f"calls it outside the one reading and the one writing, no marker naming {kind}"))
    for name in sorted(marks):
        mark = marks[name]
        for kind in sorted(set(mark.unknown)):
            refused.append((name, "-", [("-", "-")], f"a marker naming {kind}, no kind of call this check knows"))
        for kind in sorted(mark.kinds - called[name]):
            refused.append((name, "-", [("-", "-")], f"a marker naming {kind}, which no object of it calls: take it off"))
    built = {os.path.relpath(source, root).replace(os.sep, "/") for _, source in candidates}
    for name in sorted(pending - calling):
        why = "listed as writing itself, but calls none of it: take it off the list" if name in built else \
            "listed as writing itself, but no object of it was built"
        refused.append((name, "-", [("-", "-")], why))
    return refused


def main(argv):
    args, pending_file, lista = [], None, False
    i = 0
    while i < len(argv):
        if argv[i] == "--pendentes":
            pending_file = argv[i + 1]
            i += 2
            continue
        if argv[i] == "--lista":
            lista = True
        else:
            args.append(argv[i])
        i += 1
    if not args:
        print(__doc__)
        return 2
    build = args[0]
    root = args[1] if len(args) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    pending = read_pending(pending_file) if pending_file else frozenset()
    try:
        refused = check(build, root, pending)
    except (OSError, RuntimeError) as e:
        print(f"check-leituras-objetos: {e}")
        return 2
    if lista:
        for name in sorted({r[0] for r in refused}):
            print(name)
        return 0
    for name, obj, calls, why in refused:
        for symbol, what, *_kind in calls:
            print(f"{name}: {obj}: {symbol}: {what}: {why}")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
