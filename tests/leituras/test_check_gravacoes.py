#!/usr/bin/env python3
"""The writing check on small trees: each way of dropping the result of the
one writing is refused naming the file and line; a result tested, returned,
kept or handed on, a call marked with its reason, the spellings in comments
and literals, a routine of the same name outside the writing and the
writing's own sources pass."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-gravacoes.py")

DROPPED = "the result of the one writing dropped: a failure to write would go unsaid"
NO_REASON = "a marker \"gravação sem aviso:\" without its reason"
STRAY = "a marker \"gravação sem aviso:\" with no call of the one writing on its line or the next"


def run(root):
    r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return r.returncode, r.stdout


def f(corpo):
    return "void f(const QString& c, const QByteArray& b) {\n" + corpo + "}\n"


# (what the case is, file, text, [(line, refusal)]).
REFUSED = [
    ("a call standing alone", "a/Um.cpp", f("    text::GravaArquivo(c, b);\n"), [(2, DROPPED)]),
    ("after an if's header", "a/Um.cpp", f("    if (x)\n        text::GravaArquivo(c, b);\n"), [(3, DROPPED)]),
    ("after else", "a/Um.cpp", f("    if (x) g(); else text::GravaArquivo(c, b);\n"), [(2, DROPPED)]),
    ("after do", "a/Um.cpp", f("    do text::GravaArquivo(c, b); while (x);\n"), [(2, DROPPED)]),
    ("cast to void", "a/Um.cpp", f("    (void)text::GravaArquivo(c, b);\n"), [(2, DROPPED)]),
    ("qualified from the global namespace, over two lines", "a/Um.h",
     f("    g();\n    ::text::GravaArquivo(\n        c, b);\n"), [(3, DROPPED)]),
    ("a text in an encoding, after a block", "a/Um.cpp",
     f("    { g(); }\n    text::GravaArquivo(c, QString(), text::Codificacao::Utf8);\n"), [(3, DROPPED)]),
    ("after a number with digit separators", "a/Um.cpp", f("    const int k = 10'000;\n    text::GravaArquivo(c, b);\n"),
     [(3, DROPPED)]),
    ("after a line holding a lone apostrophe", "a/Um.cpp", "#warning it's old\n" + f("    text::GravaArquivo(c, b);\n"),
     [(3, DROPPED)]),
    ("Conclui of a writer dropped", "a/Um.cpp",
     f("    text::EscritorArquivo e(c);\n    if (!e.Escreve(b)) return;\n    e.Conclui();\n"), [(4, DROPPED)]),
    ("Conclui of a member's writer through a pointer", "a/Um.cpp",
     "struct G { text::EscritorArquivo* e; void fim() { e->Conclui(); } };\n", [(1, DROPPED)]),
    ("static_cast to void", "a/Um.cpp", f("    static_cast<void>(text::GravaArquivo(c, b));\n"), [(2, DROPPED)]),
    ("given to std::ignore", "a/Um.cpp", f("    std::ignore = text::GravaArquivo(c, b);\n"), [(2, DROPPED)]),
    ("kept unused", "a/Um.cpp", f("    [[maybe_unused]] bool ok = text::GravaArquivo(c, b);\n"), [(2, DROPPED)]),
    ("or'ed with true", "a/Um.cpp", f("    x = text::GravaArquivo(c, b) || true;\n"), [(2, DROPPED)]),
    ("an if with an empty branch", "a/Um.cpp", f("    if (text::GravaArquivo(c, b)) {}\n"), [(2, DROPPED)]),
    ("the writing's address", "a/Um.cpp", f("    auto p = &text::GravaArquivo;\n"),
     [(2, "the one writing's address taken: a call through it drops the result unseen")]),
    ("a marker without its reason", "a/Um.cpp", f("    // gravação sem aviso:\n    text::GravaArquivo(c, b);\n"),
     [(2, NO_REASON), (3, DROPPED)]),
    ("a marker left where no call is", "a/Um.cpp", f("    // gravação sem aviso: a mark\n    g();\n"), [(2, STRAY)]),
]

# (what the case is, file, text): nothing refused.
PASSED = [
    ("tested, the failure thrown", "a/Um.cpp", f("    QString e;\n    if (!text::GravaArquivo(c, b, &e)) throw E(e);\n")),
    ("tested in an if's start", "a/Um.cpp", f("    if (QString e; !text::GravaArquivo(c, b, &e)) g(e);\n")),
    ("returned", "a/Um.cpp", "bool f(const QString& c) { return text::GravaArquivo(c, QByteArray()); }\n"),
    ("kept", "a/Um.cpp", f("    const bool ok = text::GravaArquivo(c, b);\n    g(ok);\n")),
    ("handed on", "a/Um.cpp", f("    g(text::GravaArquivo(c, b));\n")),
    ("Conclui tested and joined", "a/Um.cpp",
     f("    text::EscritorArquivo e(c);\n    if (!e.Conclui()) return;\n    ok = ok && e.Conclui();\n")),
    ("marked with its reason on the line above", "a/Um.cpp",
     f("    // gravação sem aviso: a mark a test waits for\n    text::GravaArquivo(c, b);\n")),
    ("marked with its reason on its line", "a/Um.cpp",
     f("    text::GravaArquivo(c, b);  // gravação sem aviso: a mark a test waits for\n")),
    ("spelled in comments and literals", "a/Um.cpp",
     f("    // text::GravaArquivo(c, b);\n    /* e.Conclui(); text::EscritorArquivo */\n"
       "    g(\"text::GravaArquivo(c, b);\");\n    g(R\"(a script\n    g();\n    text::GravaArquivo(c, b);\n)\");\n")),
    ("a routine of the same name of its own", "a/Um.cpp",
     "void GravaArquivo(const QString&, const QByteArray&);\n" + f("    GravaArquivo(c, b);\n")),
    ("a Conclui of another class", "a/Um.cpp", f("    tarefa.Conclui();\n")),
    ("the writing's own source", "platform/text/EscritorArquivo.cpp", f("    text::GravaArquivo(c, b);\n")),
]


class CheckGravacoes(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.root)

    def put(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)

    def test_each_dropped_result_is_refused_at_its_line(self):
        for what, name, text, refusals in REFUSED:
            with self.subTest(what):
                shutil.rmtree(self.root)
                os.makedirs(self.root)
                self.put(name, text)
                code, out = run(self.root)
                self.assertEqual(code, 1, out)
                self.assertEqual(out.splitlines(), [f"{name}:{n}: {r}" for n, r in refusals])

    def test_a_result_heard_or_a_call_marked_passes(self):
        for what, name, text in PASSED:
            with self.subTest(what):
                shutil.rmtree(self.root)
                os.makedirs(self.root)
                self.put(name, text)
                code, out = run(self.root)
                self.assertEqual((code, out), (0, ""))

    def test_every_file_of_a_tree_is_read(self):
        self.put("a/Bom.cpp", PASSED[0][2])
        self.put("b/c/Mau.h", REFUSED[0][2])
        self.put("b/Outro.txt", REFUSED[0][2])
        code, out = run(self.root)
        self.assertEqual((code, out.splitlines()), (1, [f"b/c/Mau.h:2: {DROPPED}"]))


if __name__ == "__main__":
    unittest.main()
