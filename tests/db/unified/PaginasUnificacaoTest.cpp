/*
 * Drives the pages of PageControlTab7 by clicking their buttons and checks the active page, the
 * grids, the log and the dialogs. The fixture copies two origins before each test, so a test
 * starts with filled tables and an empty dialog record. A grid that shows rows holds a query pair
 * borrowed from dm.pool(); the destination and notes tests check through Ocupados() that showing
 * other rows or leaving the page gives the pair back. Most tests also save a picture of the page
 * they exercise.
 */
#include "TransferenciaTeste.h"

#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QHeaderView>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The log of an erasing is compared line by line with this list, so the order of the names matters
// as well as the names.
const QStringList kApagadas = {"AB0001_BD_ORIGENS", "AB0021_EMIT_DESTIN", "AB0022_CADPROD",
                               "AB_ENT1_NOTAS",     "AB_ENT2_ITENS",      "AB_ENT3_IT_NF",
                               "AB_ENT6_AGRU_NCM",  "AB_SAI1_NOTAS",      "AB_SAI2_ITENS"};

class Paginas : public Transferencia {
protected:
    void SetUp() override {
        Transferencia::SetUp();
        Transfere({origem1, origem2});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // transfer that did not finish.
        ASSERT_EQ(dialogos.messages(), QStringList{"concluído"});
        // Drops the transfer's question and message, so that a test compares only the dialogs its
        // own clicks raise.
        dialogos.clear();
    }
    // A picture of the page as it is shown, for a person to look at.
    void Retrata(QWidget* pagina, const QString& nome) {
        janela->resize(1200, 700);
        // The resize leaves layout events pending; they must run before grab(), or the picture
        // could show the old geometry.
        QCoreApplication::processEvents();
        const QPixmap imagem = janela->grab();
        EXPECT_FALSE(imagem.isNull());
        // The name becomes the file name, so each call needs its own: a repeated one would
        // overwrite the earlier picture.
        EXPECT_TRUE(imagem.save(QDir(testsupport::pagesForReview()).filePath(nome + QStringLiteral(".png")))) << nome;
        EXPECT_EQ(janela->PageControlTab7->ActivePage(), pagina) << nome;
    }
    // Gives 0 for a model without columns, which would pass any upper limit; callers therefore
    // check the rows of the grid first.
    static int LarguraMaxima(ui::DBGrid* g) {
        int m = 0;
        for (int c = 0; c < g->model()->columnCount(); ++c) m = std::max(m, g->columnWidth(c));
        return m;
    }
};

TEST_F(Paginas, TheTransferPageShowsTheLogAndBothProgressBars) {
    // SetUp gathered both origins: the log names each origin as it is
    // copied, and the establishment the application does not know.
    EXPECT_EQ(Log(), (QStringList{origem1, origem2,
                                  QStringLiteral("    estabelecimento do CNPJ 44555666000199 não cadastrado na "
                                                 "aplicação: gravado como 111222333, aaaaaaaa, bbbbbbbbbbbbbbbbbbbbbb")}));
    // One step per origin: 2 of 2. The second bar counts the rows of the
    // table being copied; the last one was the second origin's entry items,
    // one row: 1 of 1.
    EXPECT_EQ(janela->ProgressBar1->maximum(), 2);
    EXPECT_EQ(janela->ProgressBar1->value(), 2);
    EXPECT_EQ(janela->ProgressBar2->maximum(), 1);
    EXPECT_EQ(janela->ProgressBar2->value(), 1);
    // isHidden() looks at the widget's own state, while isVisible() would also depend on the
    // parents being shown.
    EXPECT_FALSE(janela->ProgressBar1->isHidden());
    EXPECT_FALSE(janela->ProgressBar2->isHidden());
    janela->ListBox2->clear();
    janela->ListBox2->addItems({origem1, origem2});
    // BitBtn18 leaves the transfer page and Button77 returns to it, refilling ListBox2 from
    // ListBox1. The paths are added again afterwards so that the picture has lines in it.
    janela->BitBtn18->click();
    janela->Button77->click();  // nothing in ListBox1: an empty list
    janela->ListBox2->addItems({origem1, origem2});
    Retrata(janela->TabSheet7_3, QStringLiteral("unificacao_transferencia"));
}

TEST_F(Paginas, DestinationTablesAreListedAndTheChosenOneShownWhole) {
    janela->Button79->click();
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_4);
    ASSERT_EQ(janela->ListBox4->count(), 27);
    EXPECT_EQ(janela->ListBox4->item(0)->text(), QStringLiteral("AA0001PARAMETROS"));
    EXPECT_EQ(janela->ListBox4->item(26)->text(), QStringLiteral("AB_SAI2_ITENS"));

    // No line chosen: nothing is shown.
    janela->ListBox4DblClick();
    EXPECT_EQ(janela->DBGrid3->dataSource(), nullptr);

    // Rows count from 0, so 21 is the twenty-second name. The assertion on the text stops the test
    // if a table added to the model shifts the list.
    janela->ListBox4->setCurrentRow(21);
    ASSERT_EQ(janela->ListBox4->currentItem()->text(), QStringLiteral("AB_ENT1_NOTAS"));
    janela->ListBox4DblClick();
    ASSERT_NE(janela->DBGrid3->dataSource(), nullptr);
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid3->dataSource(), {"COD_BD_ORIGEM", "NUMERO"}),
              (QStringList{"1|1001", "2|2001"}));
    EXPECT_LE(LarguraMaxima(janela->DBGrid3), 200);
    Retrata(janela->TabSheet7_4, QStringLiteral("unificacao_tabelas_destino"));

    // Another table in the same grid gives the first one's pair back.
    janela->ListBox4->setCurrentRow(0);
    janela->ListBox4DblClick();
    // One pair and not two: the pair lent for AB_ENT1_NOTAS went back when AA0001PARAMETROS took
    // over the grid.
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    janela->BitBtn19->click();
    EXPECT_EQ(janela->DBGrid3->dataSource(), nullptr);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_3);
}

TEST_F(Paginas, TheNotesAndItemsViewsShowTheGatheredRows) {
    janela->Button87->click();
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_6);
    janela->Button86->click();
    ASSERT_NE(janela->DBGrid5->dataSource(), nullptr);
    // Note 2001 has key 2 but comes before 1001, because its establishment is NULL. Its supplier's
    // NULL CNPJ reads as an empty text here, whereas Coluna() writes NULL.
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid5->dataSource(), {"NUMERO", "NOME", "CNPJ"}),
              (QStringList{"2001|OUTRO FORNECEDOR|", "1001|D'AGUA DISTRIBUIDORA|98765432000110"}))
        << "ordered by establishment (NULL first), then key";
    EXPECT_LE(LarguraMaxima(janela->DBGrid5), 200);
    Retrata(janela->TabSheet7_6, QStringLiteral("unificacao_notas_unificadas"));

    janela->Button88->click();
    // Item 2 refers to a product that its origin does not hold, so it is listed with an empty
    // description instead of being left out.
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid5->dataSource(), {"CODIGO", "COD_BD_ORIGEM", "PROD_DESCRICAO"}),
              (QStringList{"1|1|ÁGUA MINERAL 500ML", "2|1|", "3|2|OUTRO PRODUTO"}));
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    Retrata(janela->TabSheet7_6, QStringLiteral("unificacao_itens_unificados"));
    janela->BitBtn21->click();
    EXPECT_EQ(janela->DBGrid5->dataSource(), nullptr);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_3);
}

TEST_F(Paginas, ErasingAsksTwiceThenEmptiesTheGatheredTablesSoTheOriginsAreCopiedAgain) {
    // This table is not in kApagadas; its row must outlive the erasing.
    dm.EnviaComando("INSERT INTO AA0040MVA_VIGENCIA (CODIGO, DESCRICAO) VALUES (1, 'FICA')");
    // No to the first question, then Yes and No: nothing is erased.
    for (const QList<bool>& respostas : {QList<bool>{false}, QList<bool>{true, false}}) {
        dialogos.clear();
        // Answers are queued before the click and used in the order of the questions. With {false}
        // one question is asked; with {true, false} the second one is asked too and stops the
        // erasing.
        for (bool r : respostas) dialogos.answerQuestion(r);
        janela->Button89->click();
        EXPECT_EQ(dialogos.questions().size(), respostas.size());
        EXPECT_TRUE(dialogos.messages().isEmpty());
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM AB_ENT3_IT_NF"), QStringLiteral("3"));
    }
    dialogos.clear();
    dialogos.answerYes().answerYes();
    janela->Button89->click();
    EXPECT_EQ(dialogos.questions(), (QStringList{"apaga todos os dados das tabelas de unificação para calculo de antecipação?",
                                                 "tem certeza que quer apagar os dados?"}));
    EXPECT_EQ(dialogos.messages(), QStringList{"operação concluída"});
    QStringList esperado;
    for (const QString& t : kApagadas) esperado << t + QStringLiteral(": dados apagados");
    // The lines of the earlier transfer are gone: an erasing starts the log afresh.
    EXPECT_EQ(Log(), esperado);
    for (const QString& t : kApagadas) EXPECT_EQ(Valor("SELECT COUNT(*) FROM " + t), QStringLiteral("0")) << t;
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AA0040MVA_VIGENCIA"), QStringLiteral("1"));

    // Both origins are copied again, keys from 1.
    Transfere({origem1, origem2});
    // Neither path is reported as already copied, because erasing AB0001_BD_ORIGENS also removed
    // the record of which files were copied.
    EXPECT_EQ(Log(), (QStringList{origem1, origem2,
                                  QStringLiteral("    estabelecimento do CNPJ 44555666000199 não cadastrado na "
                                                 "aplicação: gravado como 111222333, aaaaaaaa, bbbbbbbbbbbbbbbbbbbbbb")}));
    // Without the restart of the keys these three items would be numbered from 4.
    EXPECT_EQ(Coluna("SELECT CODIGO, COD_BD_ORIGEM FROM AB_ENT3_IT_NF ORDER BY CODIGO"),
              (QStringList{"1|1", "2|1", "3|2"}));
}

TEST_F(Paginas, TheOriginTestPageOpensTheChosenOriginAndShowsItsTables) {
    janela->ListBox1->addItems({origem1, origem2});
    janela->Button84->click();
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_5);
    ASSERT_EQ(janela->ListBox5->count(), 2);

    // One button of the page, the fields to read from its grid and the rows expected from the
    // first origin. The name must be the object name of a button, since findChild() looks it up.
    // An empty linhas still requires a data source, only without rows.
    struct Caso {
        const char* botao;
        QStringList campos;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"Button80", {"NUMERO"}, {"1001"}},
        {"Button82", {"CODIGO", "DESCRICAO_FORN"}, {"20|AGUA D'OURO", "21|ULTIMO"}},
        {"Button90", {"CODIGO", "PROD_DESCRICAO"}, {"20|ÁGUA MINERAL 500ML", "21|"}},
        {"Button92", {"CODIGO", "DESCRICAO"}, {"7|ÁGUA MINERAL 500ML"}},
        {"Button93", {"CODIGO", "NOME"}, {"5|D'AGUA DISTRIBUIDORA"}},
        {"Button81", {"CODIGO"}, {}},
        {"Button83", {"CODIGO"}, {}},
    };
    // No line chosen.
    janela->findChild<QPushButton*>("Button80")->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"SELECIONE UMA LINHA ACIMA"});
    janela->ListBox5->setCurrentRow(0);
    for (const Caso& c : casos) {
        janela->findChild<QPushButton*>(c.botao)->click();
        ASSERT_NE(janela->DBGrid4->dataSource(), nullptr) << c.botao;
        QStringList linhas = consultateste::Linhas(janela->DBGrid4->dataSource(), c.campos);
        linhas.sort();  // items of one note without order numbers come in any order
        EXPECT_EQ(linhas, c.linhas) << c.botao;
        // Shows that the rows come from the chosen line: emp must stand open on the first origin's
        // file after each button.
        EXPECT_EQ(emp.VarDb().arquivo, QStringLiteral("AUD11222333000181_2023.GDB")) << c.botao;
    }
    Retrata(janela->TabSheet7_5, QStringLiteral("unificacao_testa_origem"));
    // The message about the missing selection is still recorded and would spoil the next
    // comparison.
    dialogos.clear();
    janela->findChild<QPushButton*>("Button94")->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"rotina em elaboração"});
    janela->BitBtn20->click();
    EXPECT_EQ(janela->DBGrid4->dataSource(), nullptr);
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_3);

    // With no existing database the page shows an empty list.
    janela->ListBox1->clear();
    janela->Button84->click();
    EXPECT_EQ(janela->ListBox5->count(), 0);
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_5);
}

}  // namespace
