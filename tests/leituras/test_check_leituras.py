#!/usr/bin/env python3
"""The reading check on small trees: each way around the one reading of a
text file is refused naming the file and line; the readings through it that
say their report, the marked exceptions and the reading's own folder pass."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-leituras.py")


def run(root):
    r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return r.returncode, r.stdout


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
        cases = [
            ("a/Um.cpp", "void f(QFile& f) {\n    const auto l = f.readAll().split('\\n');\n}\n",
             "src/a/Um.cpp:2: bytes read whole cut at line ends by hand"),
            ("a/Um.cpp",
             "void f(QFile& f) {\n    QString t = text::Cp1252::decode(f.readAll());\n    t.replace(a, b);\n"
             "    const QStringList l = t.split(QLatin1Char('\\n'));\n}\n",
             "src/a/Um.cpp:4: bytes read whole (t) cut at line ends by hand"),
            ("a/Um.cpp",
             "void f(QFile& f) {\n    const QByteArray b = f.readAll();\n"
             "    for (const QByteArray& l : b.split('\\n')) g(l);\n}\n",
             "src/a/Um.cpp:3: bytes read whole (b) cut at line ends by hand"),
            ("a/Um.cpp",
             "void f(QFile& f) {\n    QString t = QString::fromUtf8(f.readAll());\n"
             "    Rotinasgerais::SeparaTexto(l, t, '\\n');\n}\n",
             "src/a/Um.cpp:3: bytes read whole (t) cut at line ends by hand"),
            ("a/Um.cpp", "void f(QFile& f) {\n    while (!f.atEnd()) g(f.readLine());\n}\n",
             "src/a/Um.cpp:2: a text read line by line outside text::LeitorLinhas"),
            ("a/Um.cpp", "void f(QFile& f) {\n    QTextStream in(&f);\n    QString s;\n    in >> s;\n}\n",
             "src/a/Um.cpp:4: a text read line by line outside text::LeitorLinhas"),
            ("a/Um.cpp",
             "#include \"text/LeitorLinhas.h\"\nvoid f(const QByteArray& b) {\n"
             "    for (const QByteArray& l : text::SeparaLinhas(b).Linhas) g(l);\n}\n",
             "src/a/Um.cpp:3: reads a text through SeparaLinhas without saying what the reading found"),
            ("b/Dois.cpp",
             "void f() {\n    text::RelatorioLeitura r;\n    LeLinhasArquivo(c, l, r);\n}\n",
             "src/b/Dois.cpp:3: reads a text through LeLinhasArquivo without saying what the reading found"),
            ("a/Um.cpp", "void f(QFile& f) {\n    g(f.readAll().split('\\n')); // leitura:\n}\n",
             "src/a/Um.cpp:2: bytes read whole cut at line ends by hand"),
        ]
        for relative, text, fault in cases:
            with self.subTest(fault=fault, text=text):
                self.write(relative, text)
                code, out = run(self.root)
                self.assertEqual((code, out), (1, fault + "\n"))
                os.remove(os.path.join(self.root, relative))
        self.assertEqual(run(self.root), (0, ""))

    def test_readings_that_keep_the_rule_pass(self):
        # Through the routine with its report said; a split of a text that
        # was not read from a file; bytes read whole and parsed whole; a
        # marked exception; a stream that only writes; the routine's own
        # folder; a comment naming the ways around.
        self.write("a/Bom.cpp",
                   "void f(const QString& c) {\n    text::TextoLido lido;\n    text::LeArquivoTexto(c, lido);\n"
                   "    resumo << lido.Relatorio.Aviso();\n}\n"
                   "void g(QPlainTextEdit* e) {\n    const QStringList l = e->toPlainText().split('\\n');\n}\n"
                   "void h(QFile& f) {\n    const QByteArray x = f.readAll();\n    pugi::parse(x);\n}\n"
                   "void i(QFile& f) {\n    Memo->setPlainText(f.readAll().split('\\n').join(' ')); "
                   "// leitura: shown whole in the box\n}\n"
                   "void j(QFile& f) {\n    QTextStream out(&f);\n    out << 1;\n}\n"
                   "// f.readAll().split('\\n') and readLine( in a comment are no reading\n")
        self.write("platform/text/Leitor.cpp", "void f(QFile& f) {\n    f.readLine();\n    f.readAll().split('\\n');\n}\n")
        self.write("a/Cabecalho.h", "#include \"text/LeitorLinhas.h\"\nbool LeLinhasArquivo(const QString&);\n")
        self.assertEqual(run(self.root), (0, ""))


if __name__ == "__main__":
    unittest.main()
