#!/usr/bin/env python3
"""Every way of dropping the one writing's result is refused by the checks
the build runs: the compiler (its results are [[nodiscard]] and the build
makes a dropped one an error) or the writing check (check-gravacoes.py).
Each way is a small source compiled here against the writing's own header
with the build's flag, then read by the check; a result heard passes both.

Usage: test_resultados_da_gravacao.py [CXX [INCLUDE_DIRS]]: the compiler
and Qt Core's include folders ('|' between them) of the build; by default
c++ and pkg-config Qt6Core."""

import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
CHECK = os.path.join(REPO, "scripts", "check-gravacoes.py")

CXX = "c++"
FLAGS = []

HEAD = "#include \"text/EscritorArquivo.h\"\n#include <tuple>\nbool x = false;\nvoid g();\n"


def f(corpo):
    return HEAD + "void f(const QString& c, const QByteArray& b) {\n" + corpo + "}\n"


# (the way, its source): each must be refused by the compiler or the check.
DROPPED = [
    ("a call standing alone", f("    text::GravaArquivo(c, b);\n")),
    ("Conclui standing alone", f("    text::EscritorArquivo e(c);\n    e.Conclui();\n")),
    ("through a using-declaration", f("    using text::GravaArquivo;\n    GravaArquivo(c, b);\n")),
    ("through a namespace alias", f("    namespace t = text;\n    t::GravaArquivo(c, b);\n")),
    ("through a macro", "#define GRAVA(a, d) text::GravaArquivo(a, d)\n" + f("    GRAVA(c, b);\n")),
    ("Conclui through a reference", f("    text::EscritorArquivo e(c);\n    auto& w = e;\n    w.Conclui();\n")),
    ("Conclui through a pointer", f("    auto* e = new text::EscritorArquivo(c);\n    e->Conclui();\n    delete e;\n")),
    ("the left of a comma", f("    (text::GravaArquivo(c, b), 0);\n")),
    ("cast to void", f("    (void)text::GravaArquivo(c, b);\n")),
    ("static_cast to void", f("    static_cast<void>(text::GravaArquivo(c, b));\n")),
    ("given to std::ignore", f("    std::ignore = text::GravaArquivo(c, b);\n")),
    ("kept in a variable marked unused", f("    [[maybe_unused]] const bool ok = text::GravaArquivo(c, b);\n")),
    ("or'ed with true", f("    x = text::GravaArquivo(c, b) || true;\n")),
    ("and'ed with false", f("    x = text::GravaArquivo(c, b) && false;\n")),
    ("an if with an empty branch", f("    if (text::GravaArquivo(c, b)) {}\n")),
    ("an if of the failure with an empty branch", f("    if (!text::GravaArquivo(c, b));\n")),
    ("a pointer to the writing", f("    bool (*p)(const QString&, QByteArrayView, QString*) = &text::GravaArquivo;\n"
                                    "    p(c, b, nullptr);\n")),
    ("a pointer to Conclui", f("    text::EscritorArquivo e(c);\n    auto p = &text::EscritorArquivo::Conclui;\n"
                                "    (e.*p)();\n")),
]

# Results heard: both checks pass them.
HEARD = [
    ("tested", f("    if (!text::GravaArquivo(c, b)) g();\n")),
    ("kept and tested", f("    const bool ok = text::GravaArquivo(c, b);\n    if (!ok) g();\n")),
    ("Conclui tested", f("    text::EscritorArquivo e(c);\n    if (!e.Escreve(b) || !e.Conclui()) g();\n")),
    ("returned", HEAD + "bool f(const QString& c) { return text::GravaArquivo(c, QByteArray()); }\n"),
    ("marked with its reason", f("    // gravação sem aviso: the mark a test waits for\n"
                                 "    (void)text::GravaArquivo(c, b);\n")),
]


def compila(pasta, nome, texto):
    fonte = os.path.join(pasta, "src", "a", nome)
    os.makedirs(os.path.dirname(fonte), exist_ok=True)
    with open(fonte, "w", encoding="utf-8") as a:
        a.write(texto)
    r = subprocess.run([CXX, "-std=c++20", "-fPIC", "-fsyntax-only", "-Werror=unused-result", fonte,
                        "-I" + os.path.join(REPO, "src", "platform")] + FLAGS, capture_output=True, text=True)
    return r.returncode, r.stderr


def checa(pasta):
    r = subprocess.run([sys.executable, CHECK, os.path.join(pasta, "src")], capture_output=True, text=True)
    return r.returncode, r.stdout


class DroppedResults(unittest.TestCase):
    def rodada(self, nome, texto):
        pasta = tempfile.mkdtemp()
        try:
            compilado = compila(pasta, nome, texto)
            return compilado, checa(pasta)
        finally:
            shutil.rmtree(pasta, ignore_errors=True)

    def test_each_way_of_dropping_the_result_is_refused(self):
        for i, (como, texto) in enumerate(DROPPED):
            with self.subTest(como):
                (rc, erros), (rc_check, saida) = self.rodada(f"Caso{i}.cpp", texto)
                # A source that does not compile for another reason proves nothing.
                if rc != 0:
                    self.assertIn("unused-result", erros, erros)
                self.assertTrue(rc != 0 or rc_check != 0, f"{como}: neither the compiler nor the check refused it")

    def test_a_result_heard_passes_both(self):
        for i, (como, texto) in enumerate(HEARD):
            with self.subTest(como):
                (rc, erros), (rc_check, saida) = self.rodada(f"Ouvido{i}.cpp", texto)
                self.assertEqual(rc, 0, erros)
                self.assertEqual((rc_check, saida), (0, ""))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        CXX = sys.argv.pop(1)
    if len(sys.argv) > 1:
        FLAGS = ["-I" + d for d in sys.argv.pop(1).split("|") if d]
    else:
        r = subprocess.run(["pkg-config", "--cflags", "Qt6Core"], capture_output=True, text=True)
        FLAGS = shlex.split(r.stdout)
    unittest.main()
