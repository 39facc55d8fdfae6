#!/usr/bin/env python3
"""The check of what built objects call, on small sources compiled here:
each way of opening, mapping or reading a file by line outside the one
reading and the one writing is refused, naming its object and the symbol it
calls, whatever spelling hides it (a pointer, a template, a macro, a lambda,
a member pointer, a name like a reader of the tree); a marker lets through
only the kinds of call it names, and one naming a kind unknown or not called
is refused; the readings that keep the rule, the marked exceptions and the
objects of the one reading and the one writing pass.

Usage: test_check_leituras_objetos.py [CXX [INCLUDE_DIRS]]: the compiler and
Qt Core's include folders ('|' between them) of the build; by default c++
and pkg-config Qt6Core."""

import concurrent.futures
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
CHECK = os.path.join(REPO, "scripts", "check-leituras-objetos.py")

CXX = "c++"
FLAGS = []

HEAD = "#include <QtCore>\n#include <cstdio>\n#include <fcntl.h>\n#include <sys/mman.h>\n#include <fstream>\n" \
       "#include <string>\n#include \"text/LeitorLinhas.h\"\n"

# (source under src/, body, a part of the symbol the refusal names): every
# way around the one opening, each in an object of its own.
REFUSED = [
    ("a/PosixOpen.cpp", "int f(const char* c) { return ::open(c, O_RDONLY); }\n", "open"),
    ("a/Fopen.cpp", "FILE* f(const char* c) { return std::fopen(c, \"r\"); }\n", "fopen"),
    ("a/Fopen64.cpp", "FILE* f(const char* c) { return fopen64(c, \"rb\"); }\n", "fopen64"),
    ("a/Open64.cpp", "int f(const char* c) { return open64(c, O_RDONLY); }\n", "open64"),
    ("a/Openat.cpp", "int f(int d, const char* c) { return openat(d, c, O_RDONLY); }\n", "openat"),
    ("a/Mmap.cpp", "void* f(int fd, size_t n) { return mmap(nullptr, n, PROT_READ, MAP_PRIVATE, fd, 0); }\n", "mmap"),
    ("a/Fgets.cpp", "bool f(FILE* a, char* b, int n) { return fgets(b, n, a) != nullptr; }\n", "fgets"),
    ("a/Ponteiro.cpp",
     "QByteArray f(const QString& c, QIODevice::OpenMode m) {\n"
     "    QIODevice* d = new QFile(c);\n    d->open(m);\n    QByteArray b = d->readAll();\n    delete d;\n"
     "    return b;\n}\n",
     "QFile::QFile("),
    ("a/Lambda.cpp",
     "bool f(const QString& c) {\n    auto abre = [](auto& a, auto m) { return a.open(m); };\n"
     "    QFile a(c);\n    return abre(a, QIODevice::ReadOnly);\n}\n",
     "QFile::"),
    ("a/Modelo.cpp",
     "template <class F> bool abre(F& a) { return a.open(QIODevice::ReadOnly); }\n"
     "bool f(const QString& c) {\n    QFile a(c);\n    return abre(a);\n}\n",
     "QFile::"),
    ("a/Macro.cpp",
     "#define ABRE(x) (x).open(QIODevice::ReadOnly)\nbool f(const QString& c) {\n    QFile a(c);\n    return ABRE(a);\n}\n",
     "QFile::"),
    ("a/Membro.cpp",
     "bool f(const QString& c) {\n    bool (QFile::*abre)(QIODevice::OpenMode) = &QFile::open;\n"
     "    QFile a(c);\n    return (a.*abre)(QIODevice::ReadOnly);\n}\n",
     "QFile::"),
    ("a/NomeDeLeitor.cpp",
     "namespace text {\nbool LeArquivoTexto(const char* c, std::string& t) {\n    FILE* a = std::fopen(c, \"r\");\n"
     "    if (!a) return false;\n    char b[100];\n    while (std::fgets(b, sizeof b, a)) t += b;\n"
     "    std::fclose(a);\n    return true;\n}\n}  // namespace text\n",
     "fopen"),
    ("a/Beirada.cpp",
     "int f(const QString& c) {\n    QFile a(c);\n    a.open(QIODevice::ReadOnly);\n"
     "    text::LeitorLinhas l(a);\n    QByteArray linha;\n    int n = 0;\n    while (l.Proxima(linha)) ++n;\n"
     "    a.seek(0);\n    char x;\n    while (a.getChar(&x)) n += x == '\\n';\n    return n;\n}\n",
     "QFile::open("),
    ("a/Ifstream.cpp",
     "int f(const char* c) {\n    std::ifstream in(c);\n    std::string l;\n    int n = 0;\n"
     "    while (std::getline(in, l)) ++n;\n    return n;\n}\n",
     "basic_ifstream"),
    ("a/Ofstream.cpp", "void f(const char* c) {\n    std::ofstream o(c);\n    o << \"x\";\n}\n", "basic_ofstream"),
    ("a/Fstream.cpp", "int f(const char* c) {\n    std::fstream io(c);\n    int x = 0;\n    io >> x;\n    return x;\n}\n",
     "basic_fstream"),
    ("a/Fluxo.cpp", "QString f(QIODevice& d) {\n    QTextStream s(&d);\n    return s.readLine();\n}\n",
     "QTextStream::QTextStream(QIODevice*)"),
    ("a/LinhaDoDispositivo.cpp", "QByteArray f(QIODevice& d) { return d.readLine(); }\n", "QIODevice::readLine"),
    ("a/Salva.cpp",
     "bool f(const QString& c) {\n    QSaveFile s(c);\n    s.open(QIODevice::WriteOnly);\n    s.write(\"x\");\n"
     "    return s.commit();\n}\n",
     "QSaveFile::"),
    ("a/Temporario.cpp", "QString f() {\n    QTemporaryFile t;\n    t.open();\n    return t.fileName();\n}\n",
     "QTemporaryFile::"),
    ("a/Derivado.cpp",
     "struct Meu : QFile {\n    using QFile::QFile;\n};\n"
     "QIODevice* f(const QString& c) { return new Meu(c); }\n",
     "QFile::QFile("),
    ("a/Configuracao.cpp",
     "QString f(const QString& c) {\n    QSettings s(c, QSettings::IniFormat);\n"
     "    return s.value(QStringLiteral(\"a\")).toString();\n}\n",
     "QSettings::QSettings(QString const&"),
    ("a/Descritor.cpp", "bool f(QFile& a, int fd) { return a.open(fd, QIODevice::ReadOnly); }\n", "QFile::open("),
    ("a/MarcaSemMotivo.cpp",
     "bool f(const QString& c) {\n    QFile a(c);\n    // leitura:\n    return a.open(QIODevice::ReadOnly);\n}\n",
     "QFile::"),
    ("a/MarcaSemTipoSemMotivo.cpp",
     "bool f(const QString& c) {\n    QFile a(c);\n    // leitura [QFile]:\n    return a.open(QIODevice::ReadOnly);\n}\n",
     "QFile::"),
    # A marker lets through the kinds of call it names, no other.
    ("a/MarcaDeOutraChamada.cpp",
     "bool f(const QString& c, const char* d) {\n    QFile a(c);\n    // leitura [QFile]: a PNG picture, binary\n"
     "    if (!a.open(QIODevice::ReadOnly)) return false;\n    FILE* b = std::fopen(d, \"rb\");\n"
     "    if (b) std::fclose(b);\n    return b != nullptr;\n}\n",
     "fopen"),
    # A file reached by its path through a routine of its own kind.
    ("a/PdfNoCaminho.cpp",
     "#include <QPdfWriter>\nbool f(const QString& c) {\n    QPdfWriter w(c);\n    return w.newPage();\n}\n",
     "QPdfWriter::QPdfWriter(QString const&"),
    ("a/FiguraSalva.cpp", "#include <QImage>\nbool f(const QImage& i, const QString& c) { return i.save(c); }\n",
     "QImage::save(QString const&"),
    ("a/FiguraLida.cpp", "#include <QImage>\nbool f(QImage& i, const QString& c) { return i.load(c); }\n",
     "QImage::load(QString const&"),
    ("a/FiguraFeita.cpp", "#include <QPixmap>\nbool f(const QString& c) { return !QPixmap(c).isNull(); }\n",
     "QPixmap::QPixmap(QString const&"),
    ("a/XmlLido.cpp", "#include <pugixml.hpp>\nbool f(const char* c) {\n    pugi::xml_document d;\n"
     "    return d.load_file(c);\n}\n", "pugi::xml_document::load_file"),
    ("a/XmlGravado.cpp", "#include <pugixml.hpp>\nbool f(const char* c) {\n    pugi::xml_document d;\n"
     "    return d.save_file(c);\n}\n", "pugi::xml_document::save_file"),
    ("a/CopiaSistema.cpp", "#include <filesystem>\nbool f(const char* a, const char* b) {\n"
     "    return std::filesystem::copy_file(a, b);\n}\n", "std::filesystem::copy_file"),
    ("a/RenomeiaSistema.cpp", "#include <filesystem>\nvoid f(const char* a, const char* b) {\n"
     "    std::filesystem::rename(a, b);\n}\n", "std::filesystem::rename"),
    ("a/CopiaQt.cpp", "bool f(const QString& a, const QString& b) { return QFile::copy(a, b); }\n", "QFile::copy("),
    ("a/RenomeiaQt.cpp", "bool f(const QString& a, const QString& b) { return QFile::rename(a, b); }\n",
     "QFile::rename("),
    ("a/RemoveQt.cpp", "bool f(const QString& a) { return QFile::remove(a); }\n", "QFile::remove("),
    ("a/RemovePasta.cpp", "bool f(const QString& a) { return QDir(a).removeRecursively(); }\n",
     "QDir::removeRecursively("),
    ("a/RenomeiaC.cpp", "int f(const char* a, const char* b) { return std::rename(a, b); }\n", "rename"),
    ("a/RemoveC.cpp", "#include <unistd.h>\nint f(const char* a) { return ::unlink(a); }\n", "unlink"),
    ("a/Comando.cpp", "FILE* f(const char* c) { return ::popen(c, \"r\"); }\n", "popen"),
    ("a/ComandoSistema.cpp", "#include <cstdlib>\nint f(const char* c) { return std::system(c); }\n", "system"),
    ("a/MarcaSemTipo.cpp",
     "bool f(const QString& c) {\n    QFile a(c);\n    // leitura: a PNG picture, binary\n"
     "    return a.open(QIODevice::ReadOnly);\n}\n",
     "QFile::"),
]

# (source under src/, body, what the refusal says): markers that name what
# no call of their object is.
MARKED_WRONG = [
    ("a/TipoDesconhecido.cpp",
     "bool f(const QString& c) {\n    QFile a(c);\n    // leitura [QFile, QFiel]: a PNG picture, binary\n"
     "    return a.open(QIODevice::ReadOnly);\n}\n",
     "a marker naming QFiel, no kind of call this check knows"),
    ("a/TipoNaoChamado.cpp",
     "bool f(const QString& c) {\n    QFile a(c);\n    // leitura [QFile, mmap]: a PNG picture, binary\n"
     "    return a.open(QIODevice::ReadOnly);\n}\n",
     "a marker naming mmap, which no object of it calls: take it off"),
    ("a/SemChamada.cpp", "// escrita [QSaveFile]: the file written aside\nint f(int x) { return x + 1; }\n",
     "a marker naming QSaveFile, which no object of it calls: take it off"),
]

# Sources that keep the rule.
PASSED = [
    ("b/PeloCaminho.cpp",
     "int f(const QString& c) {\n    text::LeitorLinhas l(c);\n    QByteArray linha;\n    int n = 0;\n"
     "    while (l.Proxima(linha)) ++n;\n    return l.Falhou() ? -1 : n + l.Relatorio().Linhas();\n}\n"),
    ("b/Inteiro.cpp",
     "int f(const QString& c) {\n    text::TextoLido t;\n"
     "    return text::LeArquivoTexto(c, t) ? int(t.Relatorio.Linhas()) : -1;\n}\n"),
    ("b/Marcado.cpp",
     "QByteArray f(const QString& c) {\n    QFile a(c);\n"
     "    // leitura [QFile]: a PNG picture, binary\n    if (!a.open(QIODevice::ReadOnly)) return {};\n"
     "    return a.read(8);\n}\n"),
    ("b/MarcadoDuasVezes.cpp",
     "int f(const QString& c, const char* d) {\n    QFile a(c);\n"
     "    // leitura [QFile, fopen]: a Paradox table, binary\n    if (!a.open(QIODevice::ReadOnly)) return -1;\n"
     "    FILE* b = std::fopen(d, \"rb\");\n    if (!b) return -1;\n    std::fclose(b);\n    return 0;\n}\n"),
    ("b/Escrito.cpp",
     "bool f(const QString& c) {\n    // escrita [QSaveFile]: a picture written whole, binary\n    QSaveFile s(c);\n"
     "    return s.open(QIODevice::WriteOnly) && s.commit();\n}\n"),
    ("b/Renomeado.cpp",
     "bool f(const QString& a, const QString& b) {\n"
     "    // escrita [QFile::rename, QFile::remove]: a file of the program's own put in place whole\n"
     "    return QFile::rename(a, b) || QFile::remove(a);\n}\n"),
    ("b/Texto.cpp", "QString f(QString& t) {\n    QTextStream s(&t);\n    return s.readLine();\n}\n"),
    ("b/Dispositivo.cpp",
     "int f(QIODevice& d) {\n    text::LeitorLinhas l(d);\n    QByteArray linha;\n    int n = 0;\n"
     "    while (l.Proxima(linha)) ++n;\n    return n;\n}\n"),
    ("platform/text/LeitorLinhas.cpp", "bool f(QFile& a) { return a.open(QIODevice::ReadOnly); }\n"),
    ("platform/text/EscritorArquivo.cpp", "bool f(QSaveFile& a) { return a.open(QIODevice::WriteOnly); }\n"),
]

# An object that still writes its files itself, let through by the list.
PENDING = ("c/Grava.cpp",
           "bool f(const QString& c) {\n    QFile a(c);\n    return a.open(QIODevice::WriteOnly) && a.write(\"x\") == 1;\n}\n")
# One listed that calls nothing of it.
STALE = ("c/JaMudado.cpp", "int f(int x) { return x + 1; }\n")


def object_of(root, name):
    folder, base = os.path.split(name)
    return os.path.join(root, "build", "src", folder, "CMakeFiles", "t.dir", base + ".o")


def compile_one(root, name, body):
    source = os.path.join(root, "src", name)
    os.makedirs(os.path.dirname(source), exist_ok=True)
    with open(source, "w", encoding="utf-8") as f:
        f.write(HEAD + body)
    obj = object_of(root, name)
    os.makedirs(os.path.dirname(obj), exist_ok=True)
    r = subprocess.run([CXX, "-std=c++20", "-fPIC", "-O1", "-c", source, "-o", obj,
                        "-I" + os.path.join(REPO, "src", "platform")] + FLAGS, capture_output=True, text=True)
    return name, r.returncode, r.stderr


def run(root, *extra):
    r = subprocess.run([sys.executable, CHECK, os.path.join(root, "build"), os.path.join(root, "src")] + list(extra),
                       capture_output=True, text=True)
    return r.returncode, r.stdout


class ObjectCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        todos = REFUSED + [(n, b) for n, b, _ in MARKED_WRONG] + [(n, b) for n, b in PASSED] + [PENDING, STALE]
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            feitos = list(pool.map(lambda c: compile_one(cls.root, c[0], c[1]), todos))
        falhas = [f"{n}: {e}" for n, rc, e in feitos if rc != 0]
        if falhas:
            raise RuntimeError("the cases do not compile:\n" + "\n".join(falhas))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def refusals(self, *extra):
        code, out = run(self.root, *extra)
        lines = out.splitlines()
        return code, lines

    def test_each_way_is_refused_by_its_object_and_symbol(self):
        code, lines = self.refusals("--pendentes", self.lista([PENDING[0]]))
        self.assertEqual(code, 1, "\n".join(lines))
        for name, _, symbol in REFUSED:
            with self.subTest(name):
                obj = object_of(self.root, name)
                own = [l for l in lines if l.startswith(f"{name}: {obj}: ")]
                self.assertTrue(any(symbol in l.split(": ")[2] for l in own),
                                f"{name}: no refusal naming {symbol}:\n" + "\n".join(own or lines))
        for name in ("a/MarcaSemMotivo.cpp", "a/MarcaSemTipoSemMotivo.cpp"):
            marca = [l for l in lines if l.startswith(name + ": ")]
            self.assertTrue(marca and all(l.endswith("a marker without a reason") for l in marca), marca)

    def test_a_marker_lets_through_only_the_calls_it_names(self):
        code, lines = self.refusals()
        outra = [l for l in lines if l.startswith("a/MarcaDeOutraChamada.cpp: ")]
        self.assertTrue(outra, "\n".join(lines))
        self.assertEqual({l.split(": ")[2] for l in outra}, {"fopen"}, outra)
        self.assertTrue(all(l.endswith("no marker naming fopen") for l in outra), outra)
        sem = [l for l in lines if l.startswith("a/MarcaSemTipo.cpp: ")]
        self.assertTrue(sem and all(l.endswith("no marker naming QFile") for l in sem), sem)
        for name, _, why in MARKED_WRONG:
            with self.subTest(name):
                self.assertIn(f"{name}: -: -: -: {why}", lines)

    def test_the_readings_that_keep_the_rule_pass(self):
        code, lines = self.refusals("--pendentes", self.lista([PENDING[0]]))
        refused = {l.split(": ", 1)[0] for l in lines}
        for name, _ in PASSED + [PENDING]:
            with self.subTest(name):
                self.assertNotIn(name, refused, "\n".join(l for l in lines if l.startswith(name)))
        self.assertEqual(refused, {n for n, _, _ in REFUSED + MARKED_WRONG})

    def test_the_list_of_objects_still_writing_themselves(self):
        # Without the list the writer is refused; a listed source that calls
        # nothing of it any more is named to be taken off.
        code, lines = self.refusals()
        self.assertTrue(any(l.startswith(PENDING[0] + ": ") for l in lines), "\n".join(lines))
        code, lines = self.refusals("--pendentes", self.lista([PENDING[0], STALE[0]]))
        self.assertIn(f"{STALE[0]}: -: -: -: listed as writing itself, but calls none of it: take it off the list", lines)
        code, lines = self.refusals("--lista")
        self.assertEqual(code, 0)
        self.assertEqual(lines, sorted({n for n, _, _ in REFUSED + MARKED_WRONG} | {PENDING[0]}))

    def test_a_build_folder_without_objects_or_with_a_broken_one_is_said(self):
        vazio = tempfile.mkdtemp()
        try:
            os.makedirs(os.path.join(vazio, "build"))
            os.makedirs(os.path.join(vazio, "src"))
            code, out = run(vazio)
            self.assertEqual(code, 2, out)
            self.assertIn("no object of", out)
            quebrado = object_of(vazio, "a/Quebrado.cpp")
            os.makedirs(os.path.dirname(quebrado))
            os.makedirs(os.path.join(vazio, "src", "a"))
            with open(os.path.join(vazio, "src", "a", "Quebrado.cpp"), "w") as f:
                f.write("int x;\n")
            with open(quebrado, "wb") as f:
                f.write(b"not an object")
            code, out = run(vazio)
            self.assertEqual(code, 2, out)
        finally:
            shutil.rmtree(vazio, ignore_errors=True)

    def lista(self, names):
        path = os.path.join(self.root, "pendentes.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("# objects still writing themselves\n" + "".join(n + "\n" for n in names))
        return path


if __name__ == "__main__":
    if len(sys.argv) > 1:
        CXX = sys.argv.pop(1)
    if len(sys.argv) > 1:
        FLAGS = ["-I" + d for d in sys.argv.pop(1).split("|") if d]
    else:
        r = subprocess.run(["pkg-config", "--cflags", "Qt6Core"], capture_output=True, text=True)
        FLAGS = shlex.split(r.stdout)
    unittest.main()
