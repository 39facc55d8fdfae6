#!/usr/bin/env python3
"""The reading check on small trees: each way around the one reading of a
text file is refused naming the file and line; the readings through it (by
itself or through a reader built on it) that say their report, the marked
exceptions, the openings that only write and the reading's own folder
pass."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-leituras.py")

OPENED = "a file opened for reading neither read through text::LeitorLinhas or text::SeparaLinhas nor marked"
BY_LINE = "a text read line by line outside text::LeitorLinhas"
CUT = "bytes read whole cut at line ends by hand"
FIELDS = "the lines of a file cut into fields outside text::LeitorRegistros"


def held_cut(name):
    return f"bytes read whole ({name}) cut at line ends by hand"


def unsaid(routine):
    return f"reads a text through {routine} without saying what the reading found"


def run(root):
    r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return r.returncode, r.stdout


# (what the case is, file, text, [(line, refusal)]): every way around the
# reading, each refused at its own line.
REFUSED = [
    ("a std::ifstream read with getline", "a/Um.cpp",
     "void f(const char* c) {\n    std::ifstream in(c);\n    std::string l;\n    while (std::getline(in, l)) g(l);\n}\n",
     [(2, OPENED), (4, BY_LINE)]),
    ("an fstream", "a/Um.cpp", "void f(const char* c) {\n    std::fstream io(c);\n    io >> x;\n}\n", [(2, OPENED)]),
    ("an fgets loop over fopen", "a/Um.cpp",
     "void f(const char* c) {\n    FILE* a = fopen(c, \"r\");\n    char b[1000];\n"
     "    while (fgets(b, sizeof b, a)) g(b);\n}\n",
     [(2, OPENED), (4, BY_LINE)]),
    ("fopen to read bytes, its mode in a variable", "a/Um.cpp",
     "void f(const char* c, const char* m) {\n    FILE* a = fopen(c, \"rb\");\n    FILE* b = fopen(c, m);\n}\n",
     [(2, OPENED), (3, OPENED)]),
    ("read(size()) then a split", "a/Um.cpp",
     "void f(const QString& c) {\n    QFile f(c);\n    f.open(QIODevice::ReadOnly);\n"
     "    const QByteArray b = f.read(f.size());\n    const auto l = b.split('\\n');\n}\n",
     [(3, OPENED), (5, held_cut("b"))]),
    ("the bytes of the one reading's whole read cut by hand", "a/Um.cpp",
     "void f(const QString& c) {\n    const auto b = text::LeArquivoInteiro(c);\n"
     "    const QList<QByteArray> l = b->split('\\n');\n}\n",
     [(3, held_cut("b"))]),
    ("a decode into a second variable then a split", "a/Um.cpp",
     "void f(QFile& f) {\n    const QByteArray b = f.readAll();\n    const QString t = QString::fromUtf8(b);\n"
     "    const QStringList l = t.split(QLatin1Char('\\n'));\n}\n",
     [(4, held_cut("t"))]),
    ("a split on u'\\n'", "a/Um.cpp", "void f(QFile& f) {\n    const QString t = QString::fromUtf8(f.readAll());\n"
     "    for (const auto& l : t.split(u'\\n')) g(l);\n}\n", [(3, held_cut("t"))]),
    ("a split on QChar::LineFeed", "a/Um.cpp", "void f(QFile& f) {\n    QString t = decode(f.readAll());\n"
     "    g(t.split(QChar::LineFeed));\n}\n", [(3, held_cut("t"))]),
    ("a split on QChar('\\n')", "a/Um.cpp", "void f(QFile& f) {\n    g(decode(f.readAll()).split(QChar('\\n')));\n}\n",
     [(2, CUT)]),
    ("a loop of indexOf('\\n')", "a/Um.cpp",
     "void f(QFile& f) {\n    const QByteArray d = f.readAll();\n    qsizetype i = 0, e;\n"
     "    while ((e = d.indexOf('\\n', i)) >= 0) i = e + 1;\n}\n",
     [(4, held_cut("d"))]),
    ("QTextStream::readLineInto", "a/Um.cpp",
     "void f(QFile& f) {\n    QTextStream in(&f);\n    QString s;\n    while (in.readLineInto(&s)) g(s);\n}\n",
     [(4, BY_LINE)]),
    ("a QTextStream read through >>", "a/Um.cpp", "void f(QFile& f) {\n    QTextStream in(&f);\n    QString s;\n    in >> s;\n}\n",
     [(4, BY_LINE)]),
    ("readLine", "a/Um.cpp", "void f(QFile& f) {\n    while (!f.atEnd()) g(f.readLine());\n}\n", [(2, BY_LINE)]),
    ("readAll cut by split on '\\n'", "a/Um.cpp", "void f(QFile& f) {\n    const auto l = f.readAll().split('\\n');\n}\n",
     [(2, CUT)]),
    ("the bytes held, split in a loop", "a/Um.cpp",
     "void f(QFile& f) {\n    const QByteArray b = f.readAll();\n    for (const QByteArray& l : b.split('\\n')) g(l);\n}\n",
     [(3, held_cut("b"))]),
    ("SeparaTexto on LF", "a/Um.cpp",
     "void f(QFile& f) {\n    QString t = QString::fromUtf8(f.readAll());\n    Rotinasgerais::SeparaTexto(l, t, '\\n');\n}\n",
     [(3, held_cut("t"))]),
    ("a device opened to read, the bytes to a cut by hand in another function", "a/Um.cpp",
     "QStringList Linhas(const QByteArray& b) { return QString::fromUtf8(b).split(u'\\n'); }\n"
     "void f(const QString& c) {\n    QFile f(c);\n"
     "    if (!f.open(QIODevice::ReadOnly)) return;\n    g(Linhas(f.readAll()));\n}\n",
     [(4, OPENED)]),
    ("opened to read as text, with QFile's own mode names", "a/Um.cpp",
     "void f(QFile& a, QFile& b) {\n    a.open(QIODevice::ReadOnly | QIODevice::Text);\n    b.open(QFile::ReadWrite);\n}\n",
     [(2, OPENED), (3, OPENED)]),
    ("opened with the mode in a variable, the device by its name or from a call", "a/Um.cpp",
     "void f(const QString& c, QIODevice::OpenMode modo) {\n    QFile f(c);\n    f.open(modo);\n"
     "    dispositivo()->open(modo);\n    dispositivo()->open(QIODevice::ReadOnly);\n}\n",
     [(3, OPENED), (4, OPENED), (5, OPENED)]),
    ("a QTextStream made to read at once", "a/Um.cpp",
     "void f(QFile& f) {\n    const QString t = QTextStream(&f).readAll();\n}\n", [(2, BY_LINE)]),
    ("the other cuts at a line end", "a/Um.cpp",
     "void f(QFile& f) {\n    const QByteArray b = f.readAll();\n    const QString t = QString::fromLatin1(b);\n"
     "    for (auto l : t.tokenize(u'\\n')) g(l);\n    auto fim = std::find(b.begin(), b.end(), '\\n');\n"
     "    g(b.split(char(10)));\n    g(t.split(QRegularExpression(QStringLiteral(\"\\\\r?\\\\n\"))));\n"
     "    g(t.section(QChar::CarriageReturn, 0, 0));\n}\n",
     [(4, held_cut("t")), (5, held_cut("b")), (6, held_cut("b")), (7, held_cut("t")), (8, held_cut("t"))]),
    ("bytes a member holds, cut in another function", "a/Um.cpp",
     "void X::Abre(QFile& f) {\n    bytes_ = f.readAll();\n}\n"
     "QStringList X::Linhas() const {\n    return QString::fromUtf8(bytes_).split(u'\\n');\n}\n",
     [(5, held_cut("bytes_"))]),
    ("the reading's names taken unqualified, its report not said", "b/Tres.cpp",
     "using namespace text;\nvoid f(QFile& f) {\n    LeitorLinhas leitor(f);\n    QByteArray l;\n"
     "    while (leitor.Proxima(l)) g(l);\n}\n",
     [(3, unsaid("LeitorLinhas"))]),
    ("a FILE* handed to a QFile to read; a temporary file opened", "a/Um.cpp",
     "void f(QFile& f) {\n    f.open(stdin, QIODevice::ReadOnly);\n    QTemporaryFile t;\n    t.open();\n}\n",
     [(2, OPENED), (4, OPENED)]),
    ("a file copied, an image loaded, readers given the device, settings in a file", "a/Um.cpp",
     "void f(const QString& c, QFile& x) {\n    QFile::copy(c, c + \"2\");\n    QImage foto;\n    foto.load(c);\n"
     "    QDomDocument d;\n    d.setContent(&x);\n    QXmlStreamReader r(&x);\n    QImageReader i(c);\n"
     "    QSettings s(c, QSettings::IniFormat);\n    g(QPixmap(caminho));\n}\n",
     [(2, OPENED), (4, OPENED), (6, OPENED), (7, OPENED), (8, OPENED), (9, OPENED), (10, OPENED)]),
    ("a short name known only with what qualifies it", "a/Um.cpp",
     "namespace Ncm {\nLeitura Le(const QByteArray& b) {\n    const text::TextoLido lido = text::SeparaLinhas(b);\n"
     "    return Leitura{lido.Relatorio};\n}\n}  // namespace Ncm\n"
     "void f(QFile& f) {\n    f.open(QIODevice::ReadOnly);\n    g(Ncm::Le(f.readAll()));\n}\n"
     "void h(QFile& f) {\n    f.open(QIODevice::ReadOnly);\n    g(Le(f.readAll()));\n}\n",
     [(12, OPENED)]),
    ("SeparaLinhas without its report", "a/Um.cpp",
     "#include \"text/LeitorLinhas.h\"\nvoid f(const QByteArray& b) {\n"
     "    for (const QByteArray& l : text::SeparaLinhas(b).Linhas) g(l);\n}\n",
     [(3, unsaid("SeparaLinhas"))]),
    ("LeLinhasArquivo without its report", "b/Dois.cpp",
     "void f() {\n    text::RelatorioLeitura r;\n    LeLinhasArquivo(c, l, r);\n}\n", [(3, unsaid("LeLinhasArquivo"))]),
    ("a word Aviso of something else taken for the report", "b/Tres.cpp",
     "void f(QFile& f) {\n    text::LeitorLinhas leitor(f);\n    QByteArray l;\n    while (leitor.Proxima(l)) g(l);\n"
     "    espera.Aviso(QStringLiteral(\"fim\"));\n    Rotinasgerais::Aviso(t);\n}\n",
     [(2, unsaid("LeitorLinhas"))]),
    ("a report of another object", "b/Tres.cpp",
     "void f(QFile& f, const Resumo& r) {\n    text::LeitorLinhas leitor(f);\n    QByteArray l;\n"
     "    while (leitor.Proxima(l)) g(l);\n    h(r.Relatorio);\n}\n",
     [(2, unsaid("LeitorLinhas"))]),
    ("a mark without its reason", "a/Um.cpp",
     "void f(QFile& f) {\n    g(f.readAll().split('\\n')); // leitura:\n    f.open(QIODevice::ReadOnly);  // leitura:  \n}\n",
     [(2, CUT), (3, OPENED)]),
    ("a mark naming its calls without its reason", "a/Um.cpp",
     "void f(QFile& f) {\n    f.open(QIODevice::ReadOnly);  // leitura [QFile]:\n}\n", [(2, OPENED)]),
    ("a mark on another statement", "a/Um.cpp",
     "void f(QFile& f) {\n    // leitura: binary\n    int x = 0;\n    f.open(QIODevice::ReadOnly);\n}\n", [(4, OPENED)]),
    # A file's lines cut into fields by hand, away from the record reading.
    ("SeparaCamposCsv of a line read", "a/Um.cpp",
     "void f(const QString& c) {\n    QStringList l;\n    text::RelatorioLeitura r;\n    LeLinhasArquivo(c, l, r);\n"
     "    g(r.UltimaSemFim());\n    QStringList campos;\n    Rotinasgerais::SeparaCamposCsv(campos, l[0], ';');\n}\n",
     [(7, FIELDS)]),
    ("SeparaCamposCsv of any text", "a/Um.cpp",
     "void f(const QString& t) {\n    QStringList c;\n    SeparaCamposCsv(c, t, QLatin1Char('|'));\n}\n", [(3, FIELDS)]),
    ("a split at ';' of a line of the reader, decoded first", "a/Um.cpp",
     "void f(QFile& f) {\n    text::LeitorLinhas leitor(f);\n    QByteArray b;\n    while (leitor.Proxima(b)) {\n"
     "        const QString linha = QString::fromLatin1(b);\n        const QStringList c = linha.split(QLatin1Char(';'));\n"
     "    }\n    g(leitor.Relatorio());\n}\n",
     [(6, FIELDS)]),
    ("a section at '|' of the lines of a whole file", "a/Um.cpp",
     "void f(const QString& c) {\n    text::TextoLido lido;\n    text::LeArquivoTexto(c, lido);\n    g(lido.Relatorio);\n"
     "    for (const QByteArray& l : lido.Linhas) h(QString(l).section('|', 1, 1));\n}\n",
     [(5, FIELDS)]),
    ("an indexOf of a separator held, of a member's lines", "a/Um.cpp",
     "class J {\n    void Le(const QString& c) {\n        text::RelatorioLeitura r;\n        LeLinhasArquivo(c, Linhas, r);\n"
     "        g(r.Aviso());\n    }\n    void Usa() {\n        const qsizetype p = Linhas[0].indexOf(separador);\n    }\n"
     "    QStringList Linhas;\n};\n",
     [(8, FIELDS)]),
    ("SeparaTexto given a line read, after the list it fills", "a/Um.cpp",
     "void f(const QString& c) {\n    text::TextoLido lido;\n    text::LeArquivoTexto(c, lido);\n    g(lido.Relatorio);\n"
     "    for (const QByteArray& b : lido.Linhas) {\n        const QString linha = QString::fromLatin1(b);\n"
     "        QStringList campos;\n        Rotinasgerais::SeparaTexto(campos, linha, QLatin1Char(';'));\n    }\n}\n",
     [(8, FIELDS)]),
    ("a split of the lines a reader of the tree hands out by a call", "a/Um.cpp",
     "void f(const QString& c) {\n    const ArquivoPreenche lido(c);\n"
     "    for (qsizetype i = 0; i < lido.Linhas().size(); ++i) {\n"
     "        const QStringList campos = lido.Linhas().at(i).split(QLatin1Char(';'));\n    }\n}\n",
     [(4, FIELDS)]),
    ("an indexOf at a separator of two characters held in a constant, of a reader's lines", "a/Um.cpp",
     "void f(const QString& c) {\n    const ArquivoPreenche lido(c);\n"
     "    for (qsizetype i = 0; i < lido.Linhas().size(); ++i) {\n        const QString& linha = lido.Linhas().at(i);\n"
     "        const qsizetype p = linha.indexOf(SeparadorArquivo);\n        g(linha.left(p));\n    }\n}\n",
     [(5, FIELDS)]),
    ("an indexOf at \"||\" of a reader's lines", "a/Um.cpp",
     "void f(const QString& c) {\n    const ArquivoPreenche lido(c);\n"
     "    for (const QString& linha : lido.Linhas()) g(linha.indexOf(QStringLiteral(\"||\")));\n}\n",
     [(3, FIELDS)]),
    ("a split at a tab of the lines of a whole file", "a/Um.cpp",
     "void f(const QString& c) {\n    text::TextoLido lido;\n    text::LeArquivoTexto(c, lido);\n    g(lido.Relatorio);\n"
     "    for (const QByteArray& b : lido.Linhas) {\n        const QString l = text::Cp1252::decode(b);\n"
     "        const QStringList p = l.split(QLatin1Char('\\t'));\n    }\n}\n",
     [(7, FIELDS)]),
    ("an indexOf at a tab written as a text, of a reader's lines", "a/Um.cpp",
     "void f(const QString& c) {\n    const ArquivoPreenche lido(c);\n"
     "    for (const QString& linha : lido.Linhas()) g(linha.indexOf(u\"\\t\"));\n}\n",
     [(3, FIELDS)]),
    ("SeparaTexto at ',' of a line of the reader, decoded first", "a/Um.cpp",
     "void f(QFile& f) {\n    text::LeitorLinhas leitor(f);\n    QByteArray b;\n    while (leitor.Proxima(b)) {\n"
     "        const QString linha = text::Cp1252::decode(b);\n"
     "        Rotinasgerais::SeparaTexto(ListaAux, linha, QLatin1Char(','));\n    }\n    g(leitor.Relatorio());\n}\n",
     [(6, FIELDS)]),
    ("SeparaTexto of a line given to a member of another object", "a/Um.cpp",
     "void f(Janela& w, const QString& c) {\n    QStringList linhas;\n    text::RelatorioLeitura r;\n"
     "    LeLinhasArquivo(c, linhas, r);\n    g(r.Aviso());\n    for (int i = 0; i < linhas.size(); ++i) {\n"
     "        w.LinhaArquivo = linhas[i];\n        Rotinasgerais::SeparaTexto(w.Campos, w.LinhaArquivo, ';');\n    }\n}\n",
     [(8, FIELDS)]),
    ("the record reading's cut of a line read, without its layout", "a/Um.cpp",
     "void f(const QString& c) {\n    text::TextoLido lido;\n    text::LeArquivoTexto(c, lido);\n    g(lido.Relatorio);\n"
     "    for (const QByteArray& b : lido.Linhas) {\n        QStringList campos;\n"
     "        text::CortaCampos(QString::fromLatin1(b), QLatin1Char(';'), false, campos);\n    }\n}\n",
     [(7, FIELDS)]),
    ("the lines handed to a function of the same file that cuts them, two calls deep", "a/Um.cpp",
     "QStringList Campos(const QString& texto) { return texto.split(QLatin1Char('|')); }\n"
     "void Importa(const QStringList& l, int n) {\n    for (const QString& linha : l) g(Campos(linha), n);\n}\n"
     "void Mostra(const QStringList& lista) {\n    g(lista.value(0).section(';', 1, 1));\n}\n"
     "void f(const QString& c) {\n    QStringList linhas;\n    text::RelatorioLeitura r;\n"
     "    LeLinhasArquivo(c, linhas, r);\n    g(r.Aviso());\n    Importa(linhas, 2);\n    Mostra(linhas);\n}\n",
     [(1, FIELDS), (6, FIELDS)]),
    ("a member's lines handed from another function to one that cuts them", "a/Um.cpp",
     "class J {\n    void Le(const QString& c) {\n        text::RelatorioLeitura r;\n        LeLinhasArquivo(c, Linhas, r);\n"
     "        g(r.Aviso());\n    }\n    void Usa() { Importa(Linhas); }\n"
     "    void Importa(const QStringList& l) { g(l.value(0).split(u'|')); }\n    QStringList Linhas;\n};\n",
     [(8, FIELDS)]),
    ("the lines of a file shown in a box, taken back and cut", "a/Um.cpp",
     "void X::Le(const QString& c) {\n    QStringList linhas;\n    text::RelatorioLeitura r;\n"
     "    LeLinhasArquivo(c, linhas, r);\n    g(r.Aviso());\n    ui->Memo1->setPlainText(text::TextoParaJanela(linhas));\n"
     "    Memo2->document()->setPlainText(linhas.join(u'\\n'));\n    Lista->addItems(text::ItensParaJanela(linhas));\n"
     "    Edit1->setText(linhas.value(0));\n    Nota->append(linhas.value(1));\n}\n"
     "void X::Importa() {\n    const QStringList l = Memo1->toPlainText().split(u'\\n');\n"
     "    for (const QString& linha : l) g(linha.split(QLatin1Char(';')));\n"
     "    g(Memo2->document()->toPlainText().split('|'));\n"
     "    for (int i = 0; i < Lista->count(); ++i) g(Lista->item(i)->text().split(';'));\n"
     "    g(Edit1->text().indexOf(';'));\n    g(Nota->toPlainText().section('|', 0, 0));\n}\n",
     [(14, FIELDS), (15, FIELDS), (16, FIELDS), (17, FIELDS), (18, FIELDS)]),
    ("a device routed in another function only", "a/Um.cpp",
     "void f(const QString& c) {\n    QFile f(c);\n    f.open(QIODevice::ReadOnly);\n    g(f.readAll());\n}\n"
     "void h(QFile& f) {\n    text::LeitorLinhas leitor(f);\n    k(leitor.Relatorio());\n}\n",
     [(3, OPENED)]),
]


# (what the case is, {file: text}, [(file, line, refusal)]): the lines of a
# file reaching a cut by hand in another file, through the functions its
# headers declare.
REFUSED_ACROSS = [
    ("the lines handed to a function of another file, its header included", {
        "a/Importa.h": "#pragma once\nvoid Importa(const QStringList& linhas);\n",
        "a/Importa.cpp": "#include \"a/Importa.h\"\nvoid Importa(const QStringList& linhas) {\n"
                         "    for (const QString& l : linhas) {\n        QStringList c;\n"
                         "        Rotinasgerais::SeparaTexto(c, l, QLatin1Char(';'));\n    }\n}\n",
        "b/Janela.cpp": "#include \"a/Importa.h\"\nvoid f(const QString& c) {\n    text::TextoLido lido;\n"
                        "    text::LeArquivoTexto(c, lido);\n    g(lido.Relatorio);\n"
                        "    const QStringList l = Decodifica(lido.Linhas);\n    Importa(l);\n}\n",
    }, [("a/Importa.cpp", 5, FIELDS)]),
    ("the lines a function of another file returns, cut; its header included through another", {
        "a/Leitor.h": "#pragma once\nQStringList LeLinhas(const QString& arquivo);\n",
        "a/Leitor.cpp": "#include \"a/Leitor.h\"\nQStringList LeLinhas(const QString& arquivo) {\n"
                        "    QStringList linhas;\n    text::RelatorioLeitura r;\n    LeLinhasArquivo(arquivo, linhas, r);\n"
                        "    g(r.Aviso());\n    return linhas;\n}\n",
        "b/Janela.h": "#pragma once\n#include \"a/Leitor.h\"\n",
        "b/Janela.cpp": "#include \"b/Janela.h\"\nQStringList Le(const QString& c) { return LeLinhas(c); }\n"
                        "void f(const QString& c) {\n    const QStringList l = Le(c);\n"
                        "    g(l.value(1).split(QLatin1Char('|')));\n}\n",
    }, [("b/Janela.cpp", 5, FIELDS)]),
]


class ReadingCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.root = os.path.join(self.tmp, "src")
        os.makedirs(self.root)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, relative, text):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_each_way_around_the_reading_is_refused_naming_file_and_line(self):
        for what, relative, text, faults in REFUSED:
            with self.subTest(what):
                self.write(relative, text)
                code, out = run(self.root)
                expected = "".join(f"src/{relative}:{line}: {reason}\n" for line, reason in faults)
                self.assertEqual((code, out), (1, expected))
                os.remove(os.path.join(self.root, relative))
        self.assertEqual(run(self.root), (0, ""))

    def test_lines_followed_into_another_file_are_refused_there(self):
        for what, texts, faults in REFUSED_ACROSS:
            with self.subTest(what):
                for relative, text in texts.items():
                    self.write(relative, text)
                code, out = run(self.root)
                expected = "".join(f"src/{relative}:{line}: {reason}\n" for relative, line, reason in faults)
                self.assertEqual((code, out), (1, expected))
                for relative in texts:
                    os.remove(os.path.join(self.root, relative))
        self.assertEqual(run(self.root), (0, ""))

    def test_lines_handed_on_or_shown_that_keep_the_rule_pass(self):
        # Lines handed to a function that gives them to the record reading;
        # to one cutting another of its parameters; to a function of the
        # same name in a file whose header is not included; a function
        # returning a count of the lines, not them, or given it where it
        # takes no text; a box showing a file
        # beside one holding the user's typing, cut; the lines given to a
        # cut marked with its reason, the cut's own body not followed.
        self.write("a/Registros.h", "#pragma once\nvoid Registros(const QStringList& l, const QString& t);\n")
        self.write("a/Registros.cpp",
                   "#include \"a/Registros.h\"\nvoid Registros(const QStringList& l, const QString& t) {\n"
                   "    const text::RegistrosLidos r = text::SeparaRegistros(Leiaute(), l.join(u'\\n').toUtf8());\n"
                   "    g(t.split(QLatin1Char(';')));\n}\n")
        self.write("b/Outro.h", "#pragma once\nvoid Importa(const QStringList& linhas);\n")
        self.write("b/Outro.cpp",
                   "#include \"b/Outro.h\"\nvoid Importa(const QStringList& linhas) {\n"
                   "    g(linhas.value(0).split(';'));\n}\n")
        self.write("c/Janela.cpp",
                   "#include \"a/Registros.h\"\n#include \"a/Rotinas.h\"\nint Conta(const QString& c) {\n    QStringList linhas;\n"
                   "    text::RelatorioLeitura r;\n    LeLinhasArquivo(c, linhas, r);\n    g(r.Aviso());\n"
                   "    return linhas.size();\n}\n"
                   "void X::Le(const QString& c) {\n    QStringList linhas;\n    text::RelatorioLeitura r;\n"
                   "    LeLinhasArquivo(c, linhas, r);\n    g(r.Aviso());\n    Registros(linhas, Edit2->text());\n"
                   "    Importa(linhas);\n    Memo1->setPlainText(text::TextoParaJanela(linhas));\n"
                   "    Marca(linhas);\n    Numera(linhas.size());\n}\n"
                   "void Numera(int n) {\n    const QString t = QString::number(n);\n    g(t.split(';'));\n}\n"
                   "void X::Usa() {\n    g(Memo2->toPlainText().split(';'));\n    g(Edit2->text().split('|'));\n"
                   "    g(QString::number(Conta(Edit3->text())).split(';'));\n}\n"
                   "void Marca(const QStringList& l) {\n"
                   "    g(l.value(0).split('|'));  // leitura: a list of names, one a line, '|' part of a name\n"
                   "    QStringList c;\n"
                   "    // leitura: a list of names, one a line, '|' part of a name\n"
                   "    Rotinasgerais::SeparaTexto(c, l.value(1), '|');\n}\n")
        self.write("a/Rotinas.h", "#pragma once\nvoid SeparaTexto(QStringList& l, const QString& t, QChar separador);\n")
        self.write("a/Rotinas.cpp",
                   "#include \"a/Rotinas.h\"\nvoid SeparaTexto(QStringList& l, const QString& t, QChar separador) {\n"
                   "    l = t.split(separador);\n}\n")
        self.assertEqual(run(self.root), (0, ""))

    def test_readings_that_keep_the_rule_pass(self):
        # A device to the reader, its report said; the bytes of a device to
        # SeparaLinhas, at once or through the variable holding them; a
        # device to a reader built on the routine in another file; a whole
        # file read through LeArquivoTexto; a split of a text that was not
        # read from a file; marked binary reads, the mark on the line or
        # alone above it; openings that only write; a QTextStream that only
        # writes; the routine's own folder; comments naming the ways around.
        self.write("a/Bom.cpp",
                   "void a(const QString& c) {\n    QFile f(c);\n    if (!f.open(QIODevice::ReadOnly)) return;\n"
                   "    text::LeitorLinhas leitor(f);\n    QByteArray l;\n    while (leitor.Proxima(l)) g(l, leitor.LinhaTemNul());\n"
                   "    resumo << leitor.Relatorio().Avisos();\n}\n"
                   "void b(QFile& f) {\n    f.open(QIODevice::ReadOnly | QIODevice::Text);\n"
                   "    const text::TextoLido lido = text::SeparaLinhas(f.readAll());\n    h(lido.Relatorio);\n}\n"
                   "void c(QFile& f) {\n    f.open(QFile::ReadOnly);\n    const QByteArray bytes = f.readAll();\n"
                   "    const auto lido = text::SeparaLinhas(bytes);\n}\n"
                   "void d(const QString& c) {\n    QFile f(c);\n    f.open(QIODevice::ReadOnly);\n    LeCsv(f);\n"
                   "    QFile g(c);\n    g.open(QIODevice::ReadOnly);\n    LeTudo(g);\n}\n"
                   "void e(const QString& c) {\n    text::TextoLido lido;\n    text::LeArquivoTexto(c, lido);\n"
                   "    resumo << lido.Relatorio.Aviso();\n}\n"
                   "void k(QFile& f) {\n    f.open(QIODevice::ReadOnly);\n"
                   "    auto leitor = std::make_unique<text::LeitorLinhas>(f);\n    h(leitor->Relatorio());\n}\n"
                   "void g(QPlainTextEdit* e) {\n    const QStringList l = e->toPlainText().split('\\n');\n}\n")
        self.write("a/Leitor.cpp",
                   "int LeCsv(QIODevice& dispositivo) {\n    text::LeitorLinhas linhas(dispositivo);\n"
                   "    return linhas.Relatorio().UltimaSemFim();\n}\n"
                   "text::TextoLido LeTudo(QIODevice& d) { return text::SeparaLinhas(d.readAll()); }\n")
        self.write("a/Binario.cpp",
                   "void h(QFile& f, const QString& c) {\n"
                   "    if (!f.open(QIODevice::ReadOnly)) return;  // leitura [QFile]: tabela Paradox, binária\n"
                   "    const QByteArray x = f.readAll();\n    pugi::parse(x);\n"
                   "    QImage foto;\n    // leitura: imagem da assinatura\n    foto.load(c);\n"
                   "    // The copy keeps the bytes as they are.\n    // leitura: cópia byte a byte\n"
                   "    QFile::copy(c, c + \"2\");\n"
                   "    Memo->setPlainText(f.readAll().split('\\n').join(' ')); // leitura: shown whole in the box\n}\n"
                   "void i(QFile& f, const QString& c) {\n    f.open(QIODevice::WriteOnly | QIODevice::Truncate);\n"
                   "    QSaveFile s(c);\n    s.open(QIODevice::WriteOnly);\n    QFile a(c);\n    a.open(QIODevice::Append);\n"
                   "    FILE* w = fopen(\"x.txt\", \"w\");\n    std::ofstream o(c);\n"
                   "    QTextStream out(&f);\n    out << 1;\n    db.open();\n}\n"
                   "// f.readAll().split('\\n'), readLine( and fopen(c, \"r\") in a comment are no reading\n"
                   "/* std::ifstream in(c); f.open(QIODevice::ReadOnly); */\n"
                   "const char* kTexto = \"f.open(QIODevice::ReadOnly) readLine(\";\n"
                   "constexpr long long kGrande = 10'000'000'000LL;\n")
        self.write("b/Membro.cpp",
                   "class Leitor {\n    bool Abre() {\n        if (!arquivo_.open(QIODevice::ReadOnly)) return false;\n"
                   "        linhas_.emplace(arquivo_);\n        return true;\n    }\n"
                   "    bool Fim() const { return linhas_->FimDeLinha(); }\n    QFile arquivo_;\n"
                   "    std::optional<text::LeitorLinhas> linhas_;\n};\n"
                   "void j(const QString& c) {\n    QFile f(c);\n    f.open(QIODevice::ReadOnly);\n    LeitorZ z(f);\n}\n")
        self.write("b/Valor.cpp",
                   "void f(const QString& c) {\n    QStringList l;\n    text::RelatorioLeitura r;\n"
                   "    LeLinhasArquivo(c, l, r);\n    g(r.UltimaSemFim());\n}\n")
        self.write("b/Temporario.cpp",
                   "void f(const QByteArray& b) {\n    resumo << text::SeparaLinhas(b).Relatorio.Aviso();\n}\n")
        self.write("b/LeitorZ.h", "class LeitorZ {\n    explicit LeitorZ(QIODevice& a);\n    text::LeitorLinhas linhas_;\n};\n")
        self.write("b/LeitorZ.cpp", "LeitorZ::LeitorZ(QIODevice& a) : linhas_(a) {}\n")
        self.write("platform/text/Leitor.cpp",
                   "void f(QFile& f) {\n    f.open(QIODevice::ReadOnly);\n    f.readLine();\n    f.readAll().split('\\n');\n}\n")
        self.write("a/Cabecalho.h", "#include \"text/LeitorLinhas.h\"\nbool LeLinhasArquivo(const QString&);\n")
        # Fields cut from a text that is no file's, or by a line marked with
        # its reason; SeparaCamposCsv declared.
        self.write("c/Campos.cpp",
                   "bool SeparaCamposCsv(QStringList& lista, const QString& linha, QChar separador);\n"
                   "void f(QLineEdit* e, const QString& c) {\n    const QStringList p = e->text().split(';');\n"
                   "    text::TextoLido lido;\n    text::LeArquivoTexto(c, lido);\n    g(lido.Relatorio);\n"
                   "    for (const QByteArray& l : lido.Linhas)\n"
                   "        h(QString(l).split('|'));  // leitura: um campo por linha, a barra faz parte do texto\n}\n")
        self.assertEqual(run(self.root), (0, ""))


if __name__ == "__main__":
    unittest.main()
