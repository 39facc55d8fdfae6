#!/usr/bin/env python3
"""The typed-panel walk check on a small tree: sound as it is, refused with
each window whose save no walk reaches, quiet on the buttons that are no
save."""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-paineis-digitados.py")

_spec = importlib.util.spec_from_file_location("check_paineis", CHECK)
_check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_check)

WALK_TEST = """#include "SaidasComDigitacao.h"
TEST(T, Walks) {
    auto janela = std::make_unique<TFrNova>();
    for (const auto& a : saidasdigitadas::Paineis(*janela)) {}
}
"""


def window(cls, caption):
    return (f'#include "{cls}.h"\n'
            f"void {cls}::constroi() {{\n"
            f'    BitBtn1 = Botao(this, QStringLiteral("BitBtn1"), QStringLiteral("{caption}"));\n'
            f"}}\n")


class CheckPaineis(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.src = os.path.join(self.root, "src")
        self.tests = os.path.join(self.root, "tests")
        os.makedirs(os.path.join(self.src, "w"))
        os.makedirs(self.tests)
        # Every window still to walk has its save; the new one is walked.
        for cls in _check.NOT_YET_WALKED:
            self.write(f"src/w/{cls}.h", f"class {cls} : public QDialog {{}};\n")
            self.write(f"src/w/{cls}.cpp", window(cls, "&Salva"))
        self.write("src/w/TFrNova.h", "class TFrNova : public QDialog {};\n")
        self.write("src/w/TFrNova.cpp", window("TFrNova", "&Salvar"))
        self.write("tests/WalkTest.cpp", WALK_TEST)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def run_check(self):
        r = subprocess.run([sys.executable, CHECK, self.src, self.tests], capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_the_tree_as_it_is_is_sound(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_each_save_caption_no_walk_reaches_is_refused(self):
        os.remove(os.path.join(self.tests, "WalkTest.cpp"))
        for caption in ("&Salvar", "Salva", "Sa&lvar", "&Grava", "Gravar", "&Confirma", "Salvar Texto",
                        "Salva Texto TXT", "Grava Preserva", "&OK", "OK"):
            with self.subTest(caption=caption):
                self.write("src/w/TFrNova.cpp", window("TFrNova", caption))
                rc, out = self.run_check()
                self.assertEqual(rc, 1)
                self.assertIn("w/TFrNova.cpp:3: TFrNova has a save of its own", out)

    def test_each_way_around_the_spelling_of_a_save_is_refused(self):
        os.remove(os.path.join(self.tests, "WalkTest.cpp"))
        member = "#include \"TFrNova.h\"\nvoid TFrNova::constroi() {{\n{}\n}}\n"
        ways = {
            "a caption set on a later line":
                member.format('    auto* w = new QPushButton(this);\n    w->setText(QStringLiteral("Salvar"));'),
            "a caption held in a constant":
                'const QString kTexto = QStringLiteral("&Grava");\n' +
                member.format('    auto* w = Botao(this, "w", kTexto);'),
            "a caption held in a table":
                member.format('    for (const char* t : {"&Salva", "&Desiste"}) linha->addWidget(Botao(this, "", t));'),
            "a save followed by dots": window("TFrNova", "Salvar..."),
            "a save followed by a colon": window("TFrNova", "Salvar:"),
            "a save as": window("TFrNova", "Salvar como texto"),
            "an action": member.format('    menu->addAction(QStringLiteral("&Salvar"));'),
            "a button box's save":
                member.format("    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Save | "
                              "QDialogButtonBox::Cancel, this);"),
            "a lambda":
                member.format('    auto monta = [this](QWidget* p) { return Botao(p, "x", QStringLiteral("Gravar")); };'),
        }
        for way, text in ways.items():
            with self.subTest(way=way):
                self.write("src/w/TFrNova.cpp", text)
                rc, out = self.run_check()
                self.assertEqual(rc, 1)
                self.assertIn("TFrNova has a save of its own", out)

    def test_a_window_class_not_named_as_the_programs_is_refused(self):
        os.remove(os.path.join(self.tests, "WalkTest.cpp"))
        self.write("src/w/QuadroNotas.h", "class QuadroNotas : public QDialog {};\n")
        self.write("src/w/QuadroNotas.cpp",
                   "QuadroNotas::QuadroNotas() {\n"
                   '    auto* b = new QPushButton(QStringLiteral("&Salva"), this);\n'
                   "}\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("w/QuadroNotas.cpp:2: QuadroNotas has a save", out)

    def test_a_window_named_only_in_the_walk_of_another_window_is_refused(self):
        self.write("src/w/TFrOutra.h", "class TFrOutra : public QDialog {};\n")
        self.write("tests/WalkTest.cpp",
                   '#include "SaidasComDigitacao.h"\n'
                   "// TFrNova opens from TFrOutra.\n"
                   "TEST(T, Walks) {\n"
                   "    auto janela = std::make_unique<TFrOutra>();\n"
                   "    TFrNova::Abre(*janela);\n"
                   "    EXPECT_TRUE(saidasdigitadas::ForaDaPergunta(*janela).isEmpty());\n"
                   "}\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("TFrNova has a save", out)
        # Made in the fixture the test includes, it is walked.
        self.write("tests/NovaFixture.h", "struct Nova { std::unique_ptr<TFrNova> w; };\n")
        self.write("tests/NovaFixture.cpp", "Nova::Nova() : w(std::make_unique<TFrNova>()) {}\n")
        self.write("tests/WalkTest.cpp",
                   '#include "NovaFixture.h"\n'
                   "TEST(T, Walks) { Nova n; saidasdigitadas::ForaDaPergunta(*n.w); }\n")
        self.assertEqual(self.run_check(), (0, ""))

    def test_a_window_named_by_a_test_that_runs_no_walk_is_refused(self):
        self.write("tests/WalkTest.cpp", "TEST(T, Makes) { auto janela = std::make_unique<TFrNova>(); }\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("TFrNova", out)

    def test_buttons_that_are_no_save_are_left_alone(self):
        os.remove(os.path.join(self.tests, "WalkTest.cpp"))
        for caption in ("Salva como Padrão", "Texto Salvo", "&Retorna", "Salva antes de retornar?"):
            with self.subTest(caption=caption):
                self.write("src/w/TFrNova.cpp", window("TFrNova", caption))
                self.assertEqual(self.run_check(), (0, ""))

    def test_an_ok_is_no_save_in_a_window_that_only_asks_for_an_answer(self):
        os.remove(os.path.join(self.tests, "WalkTest.cpp"))
        marcada = ('#include "TFrNova.h"\n'
                   "TFrNova::TFrNova() {\n"
                   "    registros::MarcaComoResposta(this);\n"
                   "}\n"
                   "void TFrNova::constroi() {\n"
                   '    BitBtn1 = Botao(this, QStringLiteral("BitBtn1"), QStringLiteral("{}"));\n'
                   "}\n")
        self.write("src/w/TFrNova.cpp", marcada.replace("{}", "&OK"))
        self.assertEqual(self.run_check(), (0, ""))
        # Its other saves still count.
        self.write("src/w/TFrNova.cpp", marcada.replace("{}", "&Salvar"))
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("w/TFrNova.cpp:6: TFrNova has a save of its own", out)

    def test_a_window_of_a_programs_table_is_walked_by_the_test_that_reads_the_table(self):
        self.write("tests/WalkTest.cpp",
                   "TEST(T, Table) { for (auto& c : JanelasPranchelo::Tabela()) {} "
                   "saidasdigitadas::VerificaPainelDeArquivo(j, p, a, d); }\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("TFrNova", out)
        self.write("src/w/JanelasNova.cpp", 'Entrada<TFrOutra>("TFrOutra", FrOutra),\n'
                   'SobDemanda<TFrNova>("TFrNova", FrNova),\n')
        self.assertEqual(self.run_check(), (0, ""))

    def test_a_page_built_by_a_helper_counts_for_the_window_it_names(self):
        os.remove(os.path.join(self.tests, "WalkTest.cpp"))
        os.remove(os.path.join(self.src, "w", "TFrNova.cpp"))
        self.write("src/w/PaginaNova.cpp",
                   "PaginaNova::PaginaNova(TFrNova& janela) : w_(janela) {\n"
                   '    BitBtn1 = Botao(pagina, "BitBtn1", QStringLiteral("&Confirma"));\n'
                   "}\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("w/PaginaNova.cpp:2: TFrNova has a save", out)

    def test_the_list_of_windows_still_to_walk_only_shrinks(self):
        gone = sorted(_check.NOT_YET_WALKED)[0]
        os.remove(os.path.join(self.src, "w", gone + ".cpp"))
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn(f"NOT_YET_WALKED: {gone} has no save of its own any more", out)
        walked = sorted(_check.NOT_YET_WALKED)[1]
        self.write("tests/OtherWalkTest.cpp", WALK_TEST.replace("TFrNova", walked))
        rc, out = self.run_check()
        self.assertIn(f"NOT_YET_WALKED: {walked} is walked now", out)


if __name__ == "__main__":
    unittest.main()
