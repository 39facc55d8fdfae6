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
# A window of its own: a script the user edits goes in through the editable
# routine, an error through the bound.
EDITOR_CPP = """#include "editors/Editor.h"
void Editor::Abre(const QStringList& linhas) { ui::PoeTextoEditavel(Memo5, linhas.join(QLatin1Char('\\n'))); }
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
# The window each case puts one statement in, on line 4; its header declares
# its boxes, the line boxes among them.
WINDOW_H = """#pragma once
class Janela : public QDialog {
    QLineEdit* EditCodigo = nullptr;
    QLineEdit *EditNome = nullptr, *EditCidade = nullptr;
    QLabel* LabelNome = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    void setText(const QString& texto);
};
"""
WINDOW_CPP = """#include "janelas/Janela.h"
QString S(const char* t) { return QString::fromUtf8(t); }
void Janela::Mostra(const QString& texto, const QStringList& lista, int n, double valor) {
    {statement}
}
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
            ("editors/Editor.cpp", EDITOR_CPP),
            ("janelas/Janela.h", WINDOW_H),
            ("janelas/Janela.cpp", WINDOW_CPP.replace("{statement}", "")),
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

    def window(self, statement):
        """The check's output with the statement in the window's function."""
        self.write("janelas/Janela.cpp", WINDOW_CPP.replace("{statement}", statement))
        return run(self.root)

    def test_the_sound_tree_passes(self):
        self.assertEqual(run(self.root), (0, ""))

    def test_each_call_given_a_text_that_is_not_a_literal_is_refused_naming_file_line_and_call(self):
        refused = ": a text that is not a literal shown without text::TextoParaJanela"
        cases = [
            ("LabelNome->setText(texto);", "setText(texto)"),
            ("Memo1->setPlainText(texto);", "setPlainText(texto)"),
            ("Memo1->insertPlainText(texto);", "insertPlainText(texto)"),
            ("Memo1->appendPlainText(texto);", "appendPlainText(texto)"),
            ("Botao->setToolTip(texto);", "setToolTip(texto)"),
            ("Lista->addItem(texto);", "addItem(texto)"),
            ("Combo->addItem(texto, QVariant(n));", "addItem(texto, QVariant(n))"),
            ("Combo->addItem(QIcon(), texto);", "addItem(QIcon(), texto)"),
            ("Combo->addItems(lista);", "addItems(lista)"),
            ("Combo->insertItem(0, texto);", "insertItem(0, texto)"),
            ("Combo->insertItem(0, IconePasta(), texto);", "insertItem(0, IconePasta(), texto)"),
            ("Combo->insertItems(0, lista);", "insertItems(0, lista)"),
            ("Combo->setItemText(n, texto);", "setItemText(n, texto)"),
            ("Grade->setItem(0, 0, new QTableWidgetItem(texto));", "QTableWidgetItem(texto)"),
            ("auto* i = new QListWidgetItem(texto, Lista);", "QListWidgetItem(texto, Lista)"),
            ("Modelo->appendRow(new QStandardItem(texto));", "QStandardItem(texto)"),
            # A tree item's column and its text.
            ("item->setText(1, texto);", "setText(1, texto)"),
            # Harmless parts do not make the rest so.
            ('LabelNome->setText(QStringLiteral("nome: ") + texto);', 'setText(QStringLiteral("nome: ") + texto)'),
            ('LabelNome->setText(n > 0 ? texto : QString());', "setText(n > 0 ? texto : QString())"),
            ('LabelNome->setText(QStringLiteral("%1").arg(texto));', 'setText(QStringLiteral("%1").arg(texto))'),
            ("LabelNome->setText(texto.left(5000));", "setText(texto.left(5000))"),
            ("LabelNome->setText(text::TextoParaJanela(texto) + texto);",
             "setText(text::TextoParaJanela(texto) + texto)"),
            ("Lista->addItems(text::LinhasParaJanela(lista).omitidas);",
             "addItems(text::LinhasParaJanela(lista).omitidas)"),
            # A box's own member putting the text in itself.
            ("setPlainText(texto);", "setPlainText(texto)"),
            ("if (n > 0) setText(texto);", "setText(texto)"),
            # Every other call that puts a text in a control.
            ("Texto->setHtml(texto);", "setHtml(texto)"),
            ("Texto->insertHtml(texto);", "insertHtml(texto)"),
            ("setWindowTitle(texto);", "setWindowTitle(texto)"),
            ("Janela->setWindowTitle(texto);", "setWindowTitle(texto)"),
            ("statusBar()->showMessage(texto, 2000);", "showMessage(texto, 2000)"),
            ("cursor.insertText(texto);", "insertText(texto)"),
            ("Modelo->setData(indice, texto);", "setData(indice, texto)"),
            ("Modelo->setData(indice, texto, Qt::DisplayRole);", "setData(indice, texto, Qt::DisplayRole)"),
            ("item->setData(Qt::DisplayRole, texto);", "setData(Qt::DisplayRole, texto)"),
            ("Caixa->setPlaceholderText(texto);", "setPlaceholderText(texto)"),
            ("Abas->setTabText(n, texto);", "setTabText(n, texto)"),
            ("Grupo->setTitle(texto);", "setTitle(texto)"),
            ("Grade->setHorizontalHeaderLabels(lista);", "setHorizontalHeaderLabels(lista)"),
            ("Botao->setStatusTip(texto);", "setStatusTip(texto)"),
            ("Botao->setWhatsThis(texto);", "setWhatsThis(texto)"),
            # A marker names its reason.
            ("LabelNome->setText(texto);  // janela:", "setText(texto)"),
        ]
        for statement, call in cases:
            with self.subTest(statement=statement):
                code, out = self.window(statement)
                fault = refused if "janela:" not in statement else ": a // janela: marker without its reason"
                self.assertEqual((code, out.splitlines()), (1, [f"janelas/Janela.cpp:4: {call}{fault}"]))

    def test_a_box_of_its_own_is_refused_wherever_it_is_named(self):
        own = ": a box of its own, its texts shown without the dialog service's bound"
        for statement, kind in [
            ("QMessageBox::information(this, QStringLiteral(\"x\"), texto);", "QMessageBox"),
            ("QMessageBox caixa(QMessageBox::Warning, QStringLiteral(\"x\"), texto);", "QMessageBox"),
            ("auto* c = new QMessageBox(this);", "QMessageBox"),
            ("QInputDialog::getText(this, QStringLiteral(\"x\"), texto);", "QInputDialog"),
            ("QProgressDialog p(texto, QString(), 0, n);", "QProgressDialog"),
        ]:
            with self.subTest(statement=statement):
                code, out = self.window(statement)
                self.assertEqual(code, 1)
                self.assertIn(f"janelas/Janela.cpp:4: {kind}{own}", out.splitlines())
        self.assertEqual(self.window("QMessageBox::about(this, QStringLiteral(\"x\"), texto);"
                                     "  // janela: the dialog service's own box"), (0, ""))

    def test_harmless_texts_the_bound_and_the_editable_routine_pass(self):
        cases = [
            'LabelNome->setText("nome");',
            'LabelNome->setText(u"nome" "e sobrenome");',
            'LabelNome->setText(QStringLiteral("nome"));',
            'LabelNome->setText(QLatin1String("nome"));',
            'LabelNome->setText(QString::fromUtf8("ação"));',
            'LabelNome->setText(tr("nome"));',
            'LabelNome->setText(QCoreApplication::translate("Janela", "nome"));',
            'LabelNome->setText(S("ação"));',
            "LabelNome->setText(QString());",
            "LabelNome->setText({});",
            "LabelNome->setText(QString::number(n));",
            'LabelNome->setText(QStringLiteral("%1 de %2").arg(3).arg(QStringLiteral("x")));',
            "LabelNome->setText(QStringLiteral(\"%1\").arg(n, 2, 10, QLatin1Char('0')));",
            'LabelNome->setText(QStringLiteral("total: ") + text::FormatFloat(QStringLiteral("0.00"), valor));',
            "LabelNome->setText(Rotinasgerais::FormataValor(valor) + QLatin1Char('%'));",
            'LabelNome->setText(n > 0 ? QStringLiteral("sim") : tr("não"));',
            "LabelNome->setText(texto.left(40));",
            'Combo->addItems({QStringLiteral("1"), QStringLiteral("2")});',
            "Grade->setItem(0, 0, new QTableWidgetItem(QString::number(n)));",
            "item->setText(0, QStringLiteral(\"coluna\"));",
            "Combo->addItem(QStringLiteral(\"ano\"), QVariant(texto));",
            'Combo->addItem(IconePasta(), QStringLiteral("pasta"));',
            # The bound, and what it keeps of a list.
            "LabelNome->setText(text::TextoParaJanela(texto));",
            'LabelNome->setText(QStringLiteral("nome: ") + text::TextoParaJanela(texto));',
            "Memo1->setPlainText(text::TextoParaJanela(lista));",
            "Memo1->setPlainText(ui::TextoParaCaixa(texto));",
            "LabelNome->setText(text::CitaComando(texto));",
            "Lista->addItems(text::LinhasParaJanela(lista).linhas);",
            "Lista->addItems(text::ItensParaJanela(lista));",
            "Lista->addItem(text::LinhasParaJanela(lista).linhas.at(n));",
            # The editable routine puts the text in its box itself.
            "ui::PoeTextoEditavel(Memo1, texto);",
            # An item is not a text: made by its own constructor, or moved.
            "Lista->addItem(new QListWidgetItem(QStringLiteral(\"x\")));",
            "Lista->insertItem(n - 1, Lista->takeItem(n));",
            # Line boxes, declared in the header alone or after another name.
            "EditCodigo->setText(texto);",
            "EditCidade->setText(texto);",
            "auto* e = qobject_cast<QLineEdit*>(caixa);\n    e->setText(texto);",
            # A marker naming its reason.
            "LabelNome->setText(texto);  // janela: o código de um cadastro",
            # The program's own captions; a value that is not shown.
            "setWindowTitle(Rotinasgerais::TextoVersao());",
            "setWindowTitle(servico.TextoServico());",
            "setWindowTitle(text::TextoParaJanela(texto));",
            "item->setData(Qt::UserRole, texto);",
            "Modelo->setData(indice, texto, Qt::UserRole);",
            "item->setData(kChave, texto);",
            'statusBar()->showMessage(QStringLiteral("pronto"), 2000);',
        ]
        for statement in cases:
            with self.subTest(statement=statement):
                self.assertEqual(self.window(statement), (0, ""))

    def test_a_line_box_passes_only_when_declared_as_one_and_as_nothing_else(self):
        self.assertEqual(self.window("EditNome->setText(texto);"), (0, ""))
        # A tool tip of a line box is laid out as any other.
        code, out = self.window("EditNome->setToolTip(texto);")
        self.assertEqual(code, 1)
        # A label, a name declared as a line box and as a label too, a name
        # the files do not declare.
        for statement, call in [
            ("LabelNome->setText(texto);", "setText(texto)"),
            ("QLabel* EditNome = new QLabel;\n    EditNome->setText(texto);", None),
            ("Desconhecida->setText(texto);", "setText(texto)"),
        ]:
            with self.subTest(statement=statement):
                code, out = self.window(statement)
                self.assertEqual(code, 1)
                self.assertEqual(len(out.splitlines()), 1, out)
                if call:
                    self.assertTrue(out.startswith(f"janelas/Janela.cpp:4: {call}: "), out)

    def test_a_line_box_is_found_in_the_header_a_page_of_the_window_includes(self):
        # A window's page in a source of its own, the boxes in the window's header.
        page = '#include "janelas/Janela.h"\nvoid Janela::Pagina(const QString& texto) {\n    {statement}\n}\n'
        self.write("janelas/JanelaPagina.cpp", page.replace("{statement}", "EditNome->setText(texto);"))
        self.assertEqual(run(self.root), (0, ""))
        self.write("janelas/JanelaPagina.cpp", page.replace("{statement}", "LabelNome->setText(texto);"))
        self.assertEqual(run(self.root), (1, "janelas/JanelaPagina.cpp:3: setText(texto): a text that is not a literal"
                                             " shown without text::TextoParaJanela\n"))

    def test_each_text_shown_without_the_bound_in_the_other_windows_is_refused(self):
        cases = [
            # A message window showing its caller's text as it is.
            ("common/TFrMensBrevanton2.cpp", BASE_CPP.replace("text::TextoParaJanela(mensagem)", "mensagem"),
             "common/TFrMensBrevanton2.cpp:3: appendPlainText(mensagem): a text that is not a literal shown without"
             " text::TextoParaJanela"),
            ("common/TFrMensBrevanton2.cpp", BASE_CPP.replace("linhas.linhas.at(j)", "lista.at(j)"),
             "common/TFrMensBrevanton2.cpp:9: QTableWidgetItem(lista.at(j)): a text that is not a literal shown without"
             " text::TextoParaJanela"),
            # A script put in its box as it is.
            ("editors/Editor.cpp", EDITOR_CPP.replace("ui::PoeTextoEditavel(Memo5, linhas.join(QLatin1Char('\\n')))",
                                                      "Memo5->setPlainText(linhas.join(QLatin1Char('\\n')))"),
             "editors/Editor.cpp:2: setPlainText(linhas.join(QLatin1Char('\\n'))): a text that is not a literal shown"
             " without text::TextoParaJanela"),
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
                with open(original, encoding="utf-8") as f:
                    saved = f.read()
                self.write(relative, text)
                code, out = run(self.root)
                self.assertEqual(code, 1)
                self.assertEqual(out.splitlines(), [fault])
                self.write(relative, saved)


if __name__ == "__main__":
    unittest.main()
