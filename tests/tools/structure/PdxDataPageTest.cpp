// The desktop-table tool's data page: the grid edits the open table in
// place and the navigator inserts, posts and deletes, every change written
// to the table's file at once; a refused value leaves the file as it was.

#include "PdxDbaseApoio.h"

#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace pranchelo;
using namespace pranchelotest;

namespace {

const std::vector<desktop::DefCampo> kCampos{{"CODIGO", desktop::kInteger, 0, true, 0},
                                             {"NOME", desktop::kString, 10, false, 0},
                                             {"NASC", desktop::kDate, 0, false, 0}};
const std::vector<desktop::DefIndice> kIndices{{"", "CODIGO", desktop::ixPrimary | desktop::ixUnique, "", ""}};
constexpr int kCodigo = 0, kNome = 1, kNasc = 2;

struct PaginaDados : FerramentaPdx {
    // A dBase file (.DBF) is made without the key.
    explicit PaginaDados(const QString& nome = QStringLiteral("CLIENTES.DB")) {
        caminho = Arquivo(nome);
        const bool dbase = nome.endsWith(QLatin1String(".DBF"));
        CriaTabela(caminho, kCampos, dbase ? std::vector<desktop::DefIndice>{} : kIndices,
                   {{fb::Value(int64_t(1)), fb::Value(QString("Ana")), fb::Value(QDate(2001, 2, 3))},
                    {fb::Value(int64_t(2)), fb::Value(QString("Bia")), fb::Value()}});
        dialogos.answerOpenFiles({caminho});
        j->BtAbreArquivoClick();
        j->PageControl1->setCurrentWidget(j->TbDados);
        j->show();
        grade = j->DBGrid1;
    }
    ~PaginaDados() { j->hide(); }

    // Types a text into a cell as the user does: the cell made current, F2,
    // the old text replaced, Enter.
    void Digita(int linha, int coluna, const QString& texto) {
        const QModelIndex i = grade->model()->index(linha, coluna);
        grade->setCurrentIndex(i);
        QTest::keyClick(grade, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grade->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_TRUE(editor) << "no editor opened on row " << linha << ", column " << coluna;
        editor->selectAll();
        // Letters beyond ASCII arrive as the keyboard gives them: a key
        // event carrying the text.
        for (const QChar ch : texto) {
            if (ch.unicode() < 128)
                QTest::keyClick(editor, ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // Two turns of the event loop: the delegate commits on the first,
        // and the grid follows a moved row on the next.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QPushButton* Botao(const char* nome) { return j->DBNavigator1->findChild<QPushButton*>(nome); }

    QString caminho;
    ui::DBGrid* grade = nullptr;
};

TEST(PdxDataPage, ACellTypedInTheGridIsWrittenToTheTablesFile) {
    PaginaDados t;
    ASSERT_TRUE(t.j->Table1.Active());
    ASSERT_TRUE(t.grade->model()->flags(t.grade->model()->index(0, kNome)) & Qt::ItemIsEditable);
    t.Digita(1, kNome, "Beatriz");
    t.Digita(1, kNasc, "15/08/1999");
    EXPECT_EQ(LinhasTabela(t.caminho), (QStringList{"1|Ana|03/02/2001", "2|Beatriz|15/08/1999"}));
    EXPECT_EQ(t.grade->model()->data(t.grade->model()->index(1, kNome)).toString(), "Beatriz");
    EXPECT_TRUE(t.dialogos.messages().isEmpty()) << t.dialogos.messages().join(" / ").toStdString();

    // Changing the key puts the row in key order in the file.
    t.Digita(0, kCodigo, "7");
    EXPECT_EQ(LinhasTabela(t.caminho), (QStringList{"2|Beatriz|15/08/1999", "7|Ana|03/02/2001"}));
    EXPECT_EQ(t.j->Table1.RecNo(), 2);
    EXPECT_EQ(t.grade->currentIndex().row(), 1) << "the grid follows the row to its new place";
    EXPECT_EQ(t.j->EdRegistros->text(), "2");
}

// Each refused value: the table's own message, the file byte for byte as
// before, and the grid showing what the row holds.
TEST(PdxDataPage, ARefusedValueShowsWhyAndLeavesTheFileAsItWas) {
    const struct {
        int linha, coluna;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {0, kCodigo, "2", "chave duplicada em "},
        {0, kNasc, "31/02/2001", "não é uma data válida"},
        {1, kNome, "Bianca Maria", "texto longo demais para o campo NOME"},
        {1, kNome, "preço Ω", "o campo NOME não guarda o caractere \"Ω\" (seria gravado como \"?\")"},
        {1, kCodigo, "dois", "não é um valor inteiro válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        PaginaDados t;
        const auto antes = Arquivos(t.pasta.path());
        const QString mostrado = t.grade->model()->data(t.grade->model()->index(c.linha, c.coluna)).toString();
        t.Digita(c.linha, c.coluna, QString::fromUtf8(c.texto));
        ASSERT_FALSE(t.dialogos.messages().isEmpty());
        EXPECT_TRUE(t.dialogos.messages().last().contains(QString::fromUtf8(c.mensagem)))
            << t.dialogos.messages().last().toStdString();
        EXPECT_EQ(Arquivos(t.pasta.path()), antes);
        EXPECT_FALSE(t.j->Table1.Editing());
        EXPECT_EQ(t.grade->model()->data(t.grade->model()->index(c.linha, c.coluna)).toString(), mostrado);
        t.j->BbFecharArquivoClick();
    }
}

// A name with a character neither kind of file can hold, typed key by key
// into a cell or given to the cell whole: refused, the file byte for byte
// as before and the cell showing the stored name.
TEST(PdxDataPage, ACharacterTheFileCannotHoldLeavesParadoxAndDbaseFilesAsTheyWere) {
    const QString recusado = QString::fromUtf8("preço Ω fim");
    for (const char* nome : {"CLIENTES.DB", "CLIENTES.DBF"}) {
        for (const bool inteiro : {false, true}) {
            SCOPED_TRACE(std::string(nome) + (inteiro ? ", whole" : ", typed"));
            PaginaDados t(QString::fromLatin1(nome));
            const auto antes = Arquivos(t.pasta.path());
            const QModelIndex celula = t.grade->model()->index(1, kNome);
            if (inteiro)
                EXPECT_FALSE(t.grade->model()->setData(celula, recusado));
            else
                t.Digita(1, kNome, recusado);
            EXPECT_EQ(t.dialogos.messages(),
                      QStringList{QString::fromUtf8("o campo NOME não guarda o caractere \"Ω\" (seria gravado como \"?\")")});
            EXPECT_EQ(t.grade->model()->data(celula).toString(), "Bia");
            if (t.j->Table1.Editing()) t.Botao("nbPost")->click();
            EXPECT_EQ(Arquivos(t.pasta.path()), antes);
            EXPECT_EQ(LinhasTabela(t.caminho), (QStringList{"1|Ana|03/02/2001", "2|Bia|"}));
            t.j->BbFecharArquivoClick();
        }
    }
}

TEST(PdxDataPage, TheNavigatorInsertsPostsAndDeletesRowsOfTheFile) {
    PaginaDados t;
    for (const char* nome : {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete", "nbEdit", "nbPost",
                             "nbCancel"})
        ASSERT_TRUE(t.Botao(nome)) << nome;
    t.Botao("nbLast")->click();
    EXPECT_EQ(t.j->Table1.RecNo(), 2);
    t.Botao("nbFirst")->click();
    EXPECT_EQ(t.j->Table1.RecNo(), 1);

    // A new row typed into the grid and posted.
    t.Botao("nbInsert")->click();
    ASSERT_EQ(t.j->Table1.State(), desktop::DataSetState::Insert);
    const int linha = t.j->Table1.RecNo() - 1;
    t.Digita(linha, kCodigo, "3");
    t.Digita(linha, kNome, "Caio");
    EXPECT_EQ(LinhasTabela(t.caminho).size(), 2) << "nothing written before the post";
    ASSERT_TRUE(t.Botao("nbPost")->isEnabled());
    t.Botao("nbPost")->click();
    EXPECT_EQ(LinhasTabela(t.caminho), (QStringList{"1|Ana|03/02/2001", "2|Bia|", "3|Caio|"}));
    EXPECT_EQ(t.j->EdRegistros->text(), "3");

    // A cancelled insert writes nothing.
    t.Botao("nbInsert")->click();
    t.Botao("nbCancel")->click();
    EXPECT_EQ(LinhasTabela(t.caminho).size(), 3);

    // Delete asks first.
    t.Botao("nbFirst")->click();
    t.dialogos.answerYes();
    t.Botao("nbDelete")->click();
    EXPECT_EQ(t.dialogos.questions().last(), "Exclui o registro?");
    EXPECT_EQ(LinhasTabela(t.caminho), (QStringList{"2|Bia|", "3|Caio|"}));
    EXPECT_EQ(t.j->EdRegistros->text(), "2");
}

TEST(PdxDataPage, TheFirstRecordOfAnEmptyTableIsTypedIntoTheGrid) {
    PaginaDados t;
    const QString vazia = t.Arquivo("VAZIA.DB");
    CriaTabela(vazia, kCampos, kIndices, {});
    t.dialogos.answerNo().answerOpenFiles({vazia});
    t.j->BtAbreArquivoClick();
    ASSERT_EQ(t.j->Table1.TableName(), vazia);
    EXPECT_EQ(t.grade->model()->rowCount(), 0);
    t.Botao("nbInsert")->click();
    ASSERT_EQ(t.grade->model()->rowCount(), 1) << "the row being inserted shows";
    t.Digita(0, kCodigo, "1");
    t.Digita(0, kNome, "Primeiro");
    EXPECT_EQ(t.grade->model()->data(t.grade->model()->index(0, kNome)).toString(), "Primeiro");
    t.Botao("nbPost")->click();
    EXPECT_EQ(LinhasTabela(vazia), QStringList{"1|Primeiro|"});
    EXPECT_EQ(t.grade->model()->rowCount(), 1);
    EXPECT_EQ(t.j->EdRegistros->text(), "1");
}

// Grids elsewhere only browse: editing is the data page's own choice.
TEST(PdxDataPage, AGridOverTheSameTableOnlyBrowsesUntilEditingIsSwitchedOn) {
    PaginaDados t;
    ui::DataSource fonte(&t.j->Table1);
    ui::DBGrid outra;
    outra.setDataSource(&fonte);
    outra.show();
    const QModelIndex i = outra.model()->index(0, kNome);
    EXPECT_FALSE(outra.model()->flags(i) & Qt::ItemIsEditable);
    outra.setCurrentIndex(i);
    QTest::keyClick(&outra, Qt::Key_F2);
    for (QLineEdit* e : outra.viewport()->findChildren<QLineEdit*>()) EXPECT_FALSE(e->isVisible()) << "an editor opened";
    EXPECT_FALSE(outra.model()->setData(i, "Outra"));
    EXPECT_EQ(LinhasTabela(t.caminho).first(), "1|Ana|03/02/2001");
}

// A row inserted through the navigator and typed, not yet posted, left by
// "Sai&r", Esc and the window's close: "Sim" posts it and the window goes,
// "Não" then Sim drops it and the window goes, "Não" then Não keeps the
// window with the row as typed. Nothing pending (a table opened, a cell
// written at once) leaves unasked.
TEST(PdxDataPage, ARowTypedAndNotPostedIsAskedForAtEveryWayOutAndEachAnswerDoesWhatItSays) {
    const QString salva = "os dados digitados não foram salvos. Salva antes de retornar?";
    const QString semSalvar = "retorna sem salvar os dados digitados?";
    PaginaDados t;
    enum class Saida { Sair, Esc, Fecha };
    enum class Resposta { Salva, Descarta, Fica };
    QStringList gravadas{"1|Ana|03/02/2001", "2|Bia|"};
    int codigo = 10;
    for (Saida s : {Saida::Sair, Saida::Esc, Saida::Fecha})
        for (Resposta r : {Resposta::Salva, Resposta::Descarta, Resposta::Fica}) {
            SCOPED_TRACE("way out " + std::to_string(int(s)) + ", answer " + std::to_string(int(r)));
            if (!t.j->Table1.Active()) t.j->Table1.Open();
            t.j->PageControl1->setCurrentWidget(t.j->TbDados);
            if (!t.j->isVisible()) t.j->show();
            t.Botao("nbInsert")->click();
            const int linha = t.j->Table1.RecNo() - 1;
            const QString nome = QString("Nome%1").arg(++codigo);
            t.Digita(linha, kCodigo, QString::number(codigo));
            t.Digita(linha, kNome, nome);
            ASSERT_TRUE(t.j->Table1.EditingRow());
            t.j->PageControl1->setCurrentWidget(t.j->TsTabelas);

            t.dialogos.clear();
            switch (r) {
            case Resposta::Salva: t.dialogos.answerYes(); break;
            case Resposta::Descarta: t.dialogos.answerNo().answerYes(); break;
            case Resposta::Fica: t.dialogos.answerNo().answerNo(); break;
            }
            switch (s) {
            case Saida::Sair: t.j->BtSair->click(); break;
            case Saida::Esc: QTest::keyClick(t.j, Qt::Key_Escape); break;
            case Saida::Fecha: t.j->close(); break;
            }
            EXPECT_EQ(t.dialogos.questions(),
                      r == Resposta::Salva ? QStringList{salva} : QStringList({salva, semSalvar}));
            EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
            EXPECT_EQ(t.j->isVisible(), r == Resposta::Fica);
            if (r == Resposta::Salva) gravadas << QString("%1|%2|").arg(codigo).arg(nome);
            if (r == Resposta::Fica) {
                // Kept: the row still in insert with what was typed, in view.
                ASSERT_TRUE(t.j->Table1.Active());
                EXPECT_TRUE(t.j->Table1.EditingRow());
                EXPECT_EQ(t.j->Table1.CurrentText(kNome), nome);
                EXPECT_EQ(t.j->PageControl1->currentWidget(), t.j->TbDados);
                t.Botao("nbCancel")->click();
            }
            if (t.j->Table1.Active()) t.j->Table1.Close();
            EXPECT_EQ(LinhasTabela(t.caminho), gravadas);
        }

    // Opened again, a cell written at once: nothing is pending.
    t.j->Table1.Open();
    t.j->PageControl1->setCurrentWidget(t.j->TbDados);
    t.j->show();
    t.Digita(0, kNome, "Anita");
    t.dialogos.clear();
    t.j->close();
    EXPECT_FALSE(t.j->isVisible());
    EXPECT_TRUE(t.dialogos.questions().isEmpty()) << t.dialogos.questions().join(" | ").toStdString();
    EXPECT_EQ(LinhasTabela(t.caminho).value(0), "1|Anita|03/02/2001");
}

}  // namespace
