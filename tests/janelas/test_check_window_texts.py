#!/usr/bin/env python3
"""The window-text check on a small tree: sound as it is, refused with each
text put into a window without the bound, quiet on the texts it must leave
alone."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-window-texts.py")

BASE_H = """#pragma once
class TFrMensBrevanton2 : public QDialog {};
"""
BASE_CPP = """#include "common/TFrMensBrevanton2.h"
void TFrMensBrevanton2::PreparaMensagem(const QString& mensagem) {
    Memo1->appendPlainText(text::TextoParaJanela(mensagem));
}
void TFrMensBrevanton2::PreencheLinhas(const QStringList& lista, int primeiro) {
    const text::LinhasNaJanela linhas = text::LinhasParaJanela(lista);
    for (int j = 0; j < n; ++j) {
        StringGrid1->setItem(j, 0, new QTableWidgetItem(QString::number(j + primeiro)));
        StringGrid1->setItem(j, 1, new QTableWidgetItem(linhas.linhas.at(j)));
    }
    StringGrid1->setItem(n, 1, new QTableWidgetItem(text::TextoDasLinhasOmitidas(linhas.omitidas)));
}
"""
DERIVED_H = """#pragma once
#include "common/TFrMensBrevanton2.h"
class TFrMensFerramenta : public TFrMensBrevanton2 {};
"""
DERIVED_CPP = """#include "tools/x/TFrMensFerramenta.h"
TFrMensFerramenta::TFrMensFerramenta() {
    Memo2->setPlainText(QStringLiteral("Memo2"));
    // Memo1->setPlainText(mensagem) is what the base does, through the bound.
}
void TFrMensFerramenta::Prepara(const QString& texto, const QStringList& linhas) {
    Memo1->appendPlainText(text::TextoParaJanela(texto));
    PreencheLinhas(linhas, 1);
}
"""
# A window of its own: a script the user edits is shown whole, and an
# error is shown through the bound.
EDITOR_CPP = """#include "editors/Editor.h"
void Editor::Abre(const QStringList& linhas) { Memo5->setPlainText(linhas.join(QLatin1Char('\\n'))); }
void Editor::Roda() {
    try {
        Executa();
    } catch (const std::exception& e) {
        MemoLog->appendPlainText(text::TextoParaJanela(consulta::TextoDoErro(e)));
        Rotulo->setText(QStringLiteral("falhou"));
    }
}
"""
PLATFORM_CPP = """#include "text/TextoNaJanela.h"
void Mostra(QPlainTextEdit* m, const std::exception& e) { m->setPlainText(QString::fromUtf8(e.what())); }
"""


def run(root):
    r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return r.returncode, r.stdout


class WindowTextCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.root = os.path.join(self.tmp, "src")
        for relative, text in [
            ("common/TFrMensBrevanton2.h", BASE_H),
            ("common/TFrMensBrevanton2.cpp", BASE_CPP),
            ("tools/x/TFrMensFerramenta.h", DERIVED_H),
            ("tools/x/TFrMensFerramenta.cpp", DERIVED_CPP),
            ("editors/Editor.cpp", EDITOR_CPP),
            # The bound's own folder may show anything.
            ("platform/text/TextoNaJanela.cpp", PLATFORM_CPP),
        ]:
            self.write(relative, text)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, relative, text):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_the_sound_tree_passes(self):
        self.assertEqual(run(self.root), (0, ""))

    def test_each_text_shown_without_the_bound_is_refused_naming_file_line_and_call(self):
        cases = [
            # A message window showing its caller's text as it is.
            ("common/TFrMensBrevanton2.cpp", BASE_CPP.replace("text::TextoParaJanela(mensagem)", "mensagem"),
             "common/TFrMensBrevanton2.cpp:3: appendPlainText(mensagem): a message window shows a text without"
             " text::TextoParaJanela"),
            ("common/TFrMensBrevanton2.cpp", BASE_CPP.replace("linhas.linhas.at(j)", "lista.at(j)"),
             "common/TFrMensBrevanton2.cpp:9: QTableWidgetItem(lista.at(j)): a message window shows a text without"
             " text::TextoParaJanela"),
            # A window built on it, found by its header.
            ("tools/x/TFrMensFerramenta.cpp",
             DERIVED_CPP.replace("    PreencheLinhas(linhas, 1);\n",
                                 "    for (const QString& l : linhas)\n        Memo2->appendPlainText(l);\n"),
             "tools/x/TFrMensFerramenta.cpp:9: appendPlainText(l): a message window shows a text without"
             " text::TextoParaJanela"),
            # Any window given an exception's text, however it is read.
            ("editors/Editor.cpp", EDITOR_CPP.replace("text::TextoParaJanela(consulta::TextoDoErro(e))",
                                                      "consulta::TextoDoErro(e)"),
             "editors/Editor.cpp:7: appendPlainText(consulta::TextoDoErro(e)): an exception's text shown without"
             " text::TextoParaJanela"),
            ("editors/Editor.cpp", EDITOR_CPP.replace('QStringLiteral("falhou")',
                                                      'QStringLiteral("falhou: ") +\n QString::fromUtf8(e.what())'),
             "editors/Editor.cpp:8: setText(QStringLiteral(\"falhou: \") + QString::fromUtf8(e.what())): an exception's"
             " text shown without text::TextoParaJanela"),
            ("editors/Editor.cpp", EDITOR_CPP + "void Editor::Falhou(const ErroConsulta& erro) {\n"
             "    Lista->addItem(erro.message());\n}\n",
             "editors/Editor.cpp:12: addItem(erro.message()): an exception's text shown without text::TextoParaJanela"),
        ]
        for relative, text, fault in cases:
            with self.subTest(fault=fault):
                original = os.path.join(self.root, relative)
                saved = open(original, encoding="utf-8").read()
                self.write(relative, text)
                code, out = run(self.root)
                self.assertEqual(code, 1)
                self.assertEqual(out.splitlines(), [fault])
                self.write(relative, saved)


if __name__ == "__main__":
    unittest.main()
