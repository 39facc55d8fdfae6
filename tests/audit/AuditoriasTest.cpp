// The audit workbench's entries, pages and show handler on a prepared
// audit database: what each entry fills and where it opens, the settings
// the second entry insists on, Esc on a feature page and at home, and the
// company tables' pending edit posted when the window closes.

#include "BancadaTeste.h"

#include "calc/anticipation/TFrConfigEmp.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "fb/Table.h"
#include "ui/DBGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using bancadateste::Bancada;

// Reads the items in index order, so a test can compare the content, order and length of a list in
// one check. An empty combo box gives an empty list.
QStringList Itens(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Compared as a whole string by the message count further down, so the accents and the trailing
// blank have to match the program's text exactly.
const QString kAvisoReceitas = QString::fromUtf8(
    "parametros \"Códigos de Receitas da Antecipação Parcial ou da Antecipação Total estão vazios. Clique para digitar "
    "tais informações ");

// Replaces the global settings window with one owned by the fixture, whose modal display is a
// hook. No test waits for a user, and vezesConfig tells how often the window was asked for.
class Entradas : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // The company settings window answers Cancel unless a test says otherwise.
        configEmp = std::make_unique<TFrConfigEmp>();
        // The previous pointer is only borrowed here. TearDown puts it back and does not delete
        // it.
        configAnterior = FrConfigEmp;
        FrConfigEmp = configEmp.get();
        configEmp->MostraModal = [this] {
            ++vezesConfig;
            return int(QDialog::Rejected);
        };
    }
    // Undoes SetUp in reverse. The global is restored before the window is destroyed, so
    // FrConfigEmp does not point at a deleted object while the base fixture winds down.
    void TearDown() override {
        FrConfigEmp = configAnterior;
        configEmp.reset();
        Bancada::TearDown();
    }
    std::unique_ptr<TFrConfigEmp> configEmp;
    TFrConfigEmp* configAnterior = nullptr;
    int vezesConfig = 0;
};

TEST_F(Entradas, TheAuditEntryOpensOnTheHomePageWithTheServiceAndAnEmptyIndicationGrid) {
    // The first argument is the total code and the second the partial one. With both present the
    // entry has no need of the settings window, which the zero vezesConfig at the end confirms.
    Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
    // A marker item: it is still the only one afterwards if the entry neither clears nor extends
    // this list.
    w->ComboBox9->addItems({QStringLiteral("antes")});
    // Set a filter beforehand, otherwise the final check that it is gone would pass even if the
    // entry cleared nothing.
    w->FiltroIndicaAntec.FiltroUnico(QStringLiteral("NCM"), QStringLiteral("="), QStringLiteral("1"));
    ASSERT_TRUE(w->FiltroIndicaAntec.TemFiltro());
    QString pagina, titulo, grade, painel0, painel1;
    bool indicacaoLiberada = false;
    // The hook runs in place of the modal loop, at the point where a user would first see the
    // window. The page, grid and panels are therefore sampled as the entry left them, before any
    // closing code can change them.
    w->MostraModal = [&] {
        pagina = PaginaAtual();
        titulo = w->Label139->text();
        // Joins column 1 of all rows with a bar after each, so one substring check covers both the
        // values and their neighbouring rows. A missing cell adds an empty piece, which keeps the
        // later rows in position.
        for (int r = 0; r < w->StringGrid2->rowCount(); ++r)
            grade += (w->StringGrid2->item(r, 1) ? w->StringGrid2->item(r, 1)->text() : QString()) + QLatin1Char('|');
        painel0 = w->StatusPainel0->text();
        painel1 = w->StatusPainel1->text();
        indicacaoLiberada = w->DBGrid34->dataSource() == nullptr;
        return int(QDialog::Rejected);
    };
    w->MostraAuditoria();
    EXPECT_EQ(pagina, QStringLiteral("TabSheet6"));
    EXPECT_EQ(w->PageControlTab6->ActivePage()->objectName(), QStringLiteral("TabSheet6_5"));
    EXPECT_EQ(titulo, servico.TextoServico());
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("ALFA COMERCIO LTDA / 11222333000181 / 290000001"))) << titulo.toStdString();
    EXPECT_TRUE(grade.startsWith(QStringLiteral("11222333000181|ALFA COMERCIO LTDA|ALFA|"))) << grade.toStdString();
    EXPECT_TRUE(grade.contains(QStringLiteral("|290000001|101 - ALFA MATRIZ|2010|01/01/2010|31/12/2010|"))) << grade.toStdString();
    EXPECT_EQ(painel0, QStringLiteral("LOCALHOST"));
    EXPECT_EQ(painel1, emp->NomeCompletoBancoDeDados());
    EXPECT_TRUE(painel1.endsWith(QStringLiteral("AUD11222333000181_2010.GDB"))) << painel1.toStdString();
    EXPECT_TRUE(indicacaoLiberada);
    // The layout of the indication grid was taken before it was released.
    EXPECT_GT(dmApl.ColunasGridGuardadas.Quantidade(), 40);
    EXPECT_EQ(Itens(w->ComboBox5), QStringList({QStringLiteral("SELECIONE O ANO"), QStringLiteral("2010"), QStringLiteral("2011")}));
    EXPECT_EQ(Itens(w->ComboBox6), Itens(w->ComboBox5));
    // This entry leaves the apportionment's period list as it was.
    EXPECT_EQ(Itens(w->ComboBox9), QStringList({QStringLiteral("antes")}));
    EXPECT_FALSE(w->FiltroIndicaAntec.TemFiltro());
    EXPECT_EQ(vezesConfig, 0);
}

// Each case sets the stored codes, runs the entry and compares three outcomes: how often the
// settings window came up, whether the workbench was shown, and what was said. With 1145 and no
// partial code, a single cancel ends the entry with one message and no workbench.
TEST_F(Entradas, TheSettingsEntryInsistsOnBothRevenueCodesAndACancelEndsIt) {
    struct Caso {
        const char* nome;
        QString total, parcial;
        bool preenche;          // the settings window is filled and confirmed
        int vezesEsperadas;     // how often the settings window is shown
        bool mostrada;          // the workbench is shown
    };
    const Caso casos[] = {
        {"both filled: no settings window", QStringLiteral("1145"), QStringLiteral("2175"), false, 0, true},
        {"partial empty, cancelled", QStringLiteral("1145"), QString(), false, 1, false},
        {"both missing, filled and confirmed", QString(), QString(), true, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The messages and the counter pile up over the cases, which share one fixture. Without
        // this reset the exact counts below would include the earlier cases.
        dialogos.clear();
        vezesConfig = 0;
        Receitas(c.total, c.parcial);
        if (c.preenche) {
            // Plays a user who enters each code, presses the button belonging to it and then
            // confirms. The hook hands back the window's own result, so the entry sees the outcome
            // of the real confirm handler and not a fixed value.
            configEmp->MostraModal = [this] {
                // A window shown again and again would be a fault: cancel.
                if (++vezesConfig > 2) return int(QDialog::Rejected);
                configEmp->Edit3->setText(QStringLiteral("1187"));
                configEmp->Button2Click();
                configEmp->Edit4->setText(QStringLiteral("2175"));
                configEmp->Button6Click();
                configEmp->BitBtn1Click();
                return configEmp->result();
            };
        } else {
            // Set again in each round, because a case that fills the window leaves its own hook
            // behind.
            configEmp->MostraModal = [this] {
                ++vezesConfig;
                return int(QDialog::Rejected);
            };
        }
        // Stays false when the entry stops before the workbench, since only the hook below sets
        // it.
        bool mostrada = false;
        QString pagina;
        QStringList periodos;
        w->MostraModal = [&] {
            mostrada = true;
            pagina = PaginaAtual();
            periodos = Itens(w->ComboBox9);
            return int(QDialog::Rejected);
        };
        // The return value tells whether the workbench was shown, not how it was closed: the hook
        // answers Rejected and the entry still has to return true.
        EXPECT_EQ(w->EntraAuditoria(), c.mostrada);
        EXPECT_EQ(vezesConfig, c.vezesEsperadas);
        EXPECT_EQ(mostrada, c.mostrada);
        if (c.mostrada) {
            EXPECT_EQ(pagina, QStringLiteral("TabSheet1"));
            // Both prompts come before the years, and the first is the one selected. The first and
            // last cases open the same window, so finding exactly four items again also shows that
            // the list is rebuilt and not appended to.
            EXPECT_EQ(periodos, QStringList({QStringLiteral("Selecione o ano"), QStringLiteral("SELECIONE O ANO"),
                                             QStringLiteral("2010"), QStringLiteral("2011")}));
            EXPECT_EQ(w->ComboBox9->currentIndex(), 0);
            EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
        } else {
            // An assert, because first() must not be called on an empty list.
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_TRUE(Mensagens().first().startsWith(QStringLiteral("auditoria não aberta"))) << Mensagens().first().toStdString();
        }
    }
    // The codes confirmed in the window were stored.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 3 AND NOME = 'ANTECIP_PARCIAL'")),
              QStringLiteral("2175"));
}

TEST_F(Entradas, ShowingTheWorkbenchWarnsOnceWhenARevenueCodeListIsEmpty) {
    struct Caso {
        QString total, parcial;
        int avisos;
    };
    // Two empty lists still give one warning, not one for each. The first case also shows that
    // several codes separated by a comma count as filled.
    const Caso casos[] = {
        {QStringLiteral("1145,2183"), QStringLiteral("2175"), 0},
        {QStringLiteral("1145"), QString(), 1},
        {QString(), QString(), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.total + QLatin1Char('/') + c.parcial).toStdString());
        dialogos.clear();
        vezesConfig = 0;
        Receitas(c.total, c.parcial);
        // The warning belongs to showing the window, so the hook really shows and hides it once
        // instead of only returning.
        w->MostraModal = [this] {
            w->show();
            w->hide();
            return int(QDialog::Rejected);
        };
        w->MostraAuditoria();
        EXPECT_EQ(Mensagens().count(kAvisoReceitas), c.avisos) << Mensagens().join(" | ").toStdString();
        // Each warning is followed by one opening of the settings window, which the fixture's hook
        // cancels.
        EXPECT_EQ(vezesConfig, c.avisos);
    }
    // The status bar names the audit database whatever the codes.
    EXPECT_EQ(w->StatusPainel1->text(), emp->NomeCompletoBancoDeDados());
}

TEST_F(Entradas, ShowingTheWorkbenchPaintsTheDeadlineLabelsInTheAnticipationColours) {
    Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
    // These colours are static and outlive the test, so they are saved here and put back at the
    // end. The checks in between are EXPECTs, which do not leave the function early and skip the
    // restore.
    const std::pair<int, int> anteriores = {Geralbrevanton::CorTelaAntTotal, Geralbrevanton::CorTelaAntParcial};
    struct Caso {
        int total, parcial;  // the program's colours: blue in the high byte, red in the low one
        QColor unidade, quantidade;
    };
    // Worked through, 65535 is 0x00FFFF: blue 0, green 255, red 255, hence yellow. 0x0080FF has
    // green 128 and red 255, hence orange, while 0xFF0000 has only its blue byte set. Reading the
    // bytes in the usual RGB order would swap red and blue in the second case.
    const Caso casos[] = {
        {65535, 65280, QColor(255, 255, 0), QColor(0, 255, 0)},   // the defaults: yellow, lime
        {0x0080FF, 0xFF0000, QColor(255, 128, 0), QColor(0, 0, 255)},  // orange, blue
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        Geralbrevanton::CorTelaAntTotal = c.total;
        Geralbrevanton::CorTelaAntParcial = c.parcial;
        w->MostraModal = [this] {
            w->show();
            w->hide();
            return int(QDialog::Rejected);
        };
        w->MostraAuditoria();
        // Label2 carries the total colour and Label1 the partial one. The palette keeps its
        // colours after the window is hidden, so they can be read here.
        EXPECT_EQ(w->Label2->palette().color(QPalette::Window), c.unidade);
        EXPECT_EQ(w->Label1->palette().color(QPalette::Window), c.quantidade);
    }
    Geralbrevanton::CorTelaAntTotal = anteriores.first;
    Geralbrevanton::CorTelaAntParcial = anteriores.second;
}

TEST_F(Entradas, EscReturnsFromAFeaturePageToTheHomePageAndClosesTheWindowThere) {
    Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
    QStringList passos;
    // Collects page and visibility after each key, so one list comparison checks the whole
    // sequence: feature page, home page still open, grid untouched, home page closed.
    w->MostraModal = [&] {
        w->show();
        // EntraAuditoria opens on the imported-notes page.
        passos << PaginaAtual();
        // Emptied on purpose: a refresh on the way back would fill row 0 again and be seen below.
        w->StringGrid2->clearContents();
        // keyClick delivers the key before it returns, so the page can be read on the next line.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        passos << PaginaAtual() + (w->isVisible() ? QStringLiteral(" aberta") : QStringLiteral(" fechada"));
        // Its "&Retornar" does not refresh the service grid.
        passos << (w->StringGrid2->item(0, 1) ? QStringLiteral("grade preenchida") : QStringLiteral("grade vazia"));
        QTest::keyClick(w.get(), Qt::Key_Escape);
        passos << PaginaAtual() + (w->isVisible() ? QStringLiteral(" aberta") : QStringLiteral(" fechada"));
        return w->result();
    };
    ASSERT_TRUE(w->EntraAuditoria());
    EXPECT_EQ(passos, QStringList({QStringLiteral("TabSheet1"), QStringLiteral("TabSheet6 aberta"),
                                   QStringLiteral("grade vazia"), QStringLiteral("TabSheet6 fechada")}));
}

TEST_F(Entradas, APendingEditOfTheCompanyTablesIsPostedWhenTheWindowCloses) {
    Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
    // Edit needs an existing record to work on, so the company is inserted first.
    Sql(QStringLiteral("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (11222333000181, 'ALFA')"));
    // Leaves the table open in edit state without posting. The new name can then reach the
    // database only through what the workbench does once its modal display has ended.
    w->MostraModal = [this] {
        fb::Table* t = dm.TbAudEmp();
        t->Open();
        t->Edit();
        t->FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ALFA RENOMEADA"));
        return int(QDialog::Rejected);
    };
    w->MostraAuditoria();
    EXPECT_FALSE(dm.TbAudEmp()->Active());
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT NOME FROM AUD_01_EMPRESA WHERE CODIGO = 11222333000181")),
              QStringLiteral("ALFA RENOMEADA"));
}

TEST_F(Entradas, ANewWorkbenchHidesTheTabsOfItsPageControlsAndStartsEmpty) {
    // The 27 page controls whose tabs the window hides, the outer one first.
    const char* const controles[] = {
        "PageControl1",       "PageControlTab2",    "PageControlTab3",    "PageControlTab4",    "PageControlTab6",
        "PageControlTab7",    "PageControlTab9",    "PageControlTab10",   "PageControlTab11",   "PageControlTab12",
        "PageControlTab12_2", "PageControlTab12_3", "PageControlTab12_7", "PageControlTab13",   "PageControlTab13_1",
        "PageControlTab13_11", "PageControlTab14",  "PageControlTab14_3", "PageControlTab15",   "PageControlTab15_2",
        "PageControlTab17",   "PageControlTab18",   "PageControlTab18_4", "PageControlTab18_5", "PageControlTab19",
        "PageControl18_5_4",  "PageControlTab22"};
    // Guards the loop, which indexes the list up to 26. The names are compared by position, so a
    // new page control has to be added to both lists in the same place.
    ASSERT_EQ(w->PaginasSemAbas.size(), 27u);
    for (size_t i = 0; i < 27; ++i) {
        EXPECT_EQ(w->PaginasSemAbas[i]->objectName(), QString::fromLatin1(controles[i]));
        EXPECT_FALSE(w->PaginasSemAbas[i]->TabsVisible()) << controles[i];
    }
    EXPECT_EQ(w->PageControlTab13_1->ActivePageIndex(), 0);
    EXPECT_EQ(w->Edit152->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Edit153->text(), QStringLiteral("0"));
    EXPECT_EQ(w->ComboBox3->count(), 0);
    EXPECT_EQ(Itens(w->ComboBox12),
              QStringList({QStringLiteral("DEFINA UMA DAS OPÇÕES ABAIXO"),
                           QStringLiteral("D1) DESCONSIDERADA - Não tem Protocolo/Acordo para Tal Produto"),
                           QStringLiteral("D2) DESCONSIDERADA - Remetente sem Inscrição de Substituto na QZ"),
                           QStringLiteral("A1) ACATADA - Abatido do Calculado"),
                           QStringLiteral("Q1) ACATADA - Quitado com a Retenção"), QStringLiteral("APAGAR CAMPO")}));
    EXPECT_TRUE(w->OrdemIndicaAntec.isEmpty());
    EXPECT_EQ(w->PaginaRetorno, 0);
    EXPECT_FALSE(w->ColunasNormais);
    // Nothing of the window touched the audit database's company tables.
    EXPECT_FALSE(dm.TbAudEmp()->Active());
}

// The check goes from notes to items and stops at the first thing missing. With note and item both
// undated, only the note's message appears; once the note has 2010-03-12, the item's message takes
// its place.
TEST_F(Entradas, TheNcmGroupCommandsNeedConfirmedEntryNotesAndItemsAndSayWhatIsMissing) {
    const QString semNotas = QStringLiteral(
        "Sem nota de entradas cadastradas ou transportadas dos XMLs importados\n    Lance as notas de entradas ou\n"
        "    Transporte as NF-e importadas(XMLs)");
    const QString notaSemData = QStringLiteral(
        "existem NOTAS DE ENTRADAS sem Data de Entrada CONFIRMADA. Corrige isso primeiro no menu "
        "<CORRIGE INCONSISTÊNCIAS>/<NOTAS DE ENTRADAS...>");
    const QString itemSemData = QStringLiteral(
        "Existem ÍTENS de entradas sem data de entrada confirmada. Corrige isso antes de prosseguir  no menu "
        "<CORRIGE INCONSISTÊNCIAS>/<itens DE ENTRADAS...>");
    struct Caso {
        const char* nome;
        // A null pointer means no row is inserted, while the text NULL inserts a row whose date is
        // empty. Real dates carry their own quotes because the text is pasted into the SQL
        // statement as it stands.
        const char* dataNota;  // confirmed entry date of note 1 (none: no note)
        const char* dataItem;  // confirmed entry date of its item 5 (none: no item)
        bool passa;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no entry note", nullptr, nullptr, false, semNotas},
        // The note's date is asked for first, even though the item lacks
        // its own as well.
        {"note and item without date", "NULL", "NULL", false, notaSemData},
        {"item without date", "'2010-03-12'", "NULL", false, itemSemData},
        {"both dated", "'2010-03-12'", "'2010-03-12'", true, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        // Both tables are emptied for each case, the items before the notes they refer to through
        // CODIGONOTA.
        Sql(QStringLiteral("DELETE FROM AUD_ENT001_ITENS"));
        Sql(QStringLiteral("DELETE FROM AUD_ENT000_NOTAS"));
        if (c.dataNota)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENT_CONFIRM) "
                               "VALUES (1, 101, '2010-03-10', %1)")
                    .arg(QLatin1String(c.dataNota)));
        if (c.dataItem)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, "
                               "EMIT_CNPJ_CPF, DATAENT_CONFIRM) VALUES (5, 1, 1, 1, 1, %1)")
                    .arg(QLatin1String(c.dataItem)));
        EXPECT_EQ(w->ConfereEntradasConfirmadas(), c.passa);
        // A null QString in the case stands for no message at all. Otherwise exactly one message
        // is expected, equal down to its line breaks and double blanks.
        EXPECT_EQ(Mensagens(), c.mensagem.isNull() ? QStringList() : QStringList({c.mensagem}));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // Nothing of the pool may remain in use, whether the check passed or stopped early at a
        // refusal.
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
}

TEST_F(Entradas, TheYearDialogGivesTheChosenYearOrNothing) {
    TFrDlgMesAnoFis2 dlg;
    TFrDlgMesAnoFis2* anterior = FrDlgMesAnoFis2;
    FrDlgMesAnoFis2 = &dlg;
    // Queued before the call, because EscolheAno blocks until the dialog closes. The zero timer
    // fires once the dialog's event loop runs, then picks 2019 and confirms.
    QTimer::singleShot(0, [&] {
        dlg.ComboBoxAno->setCurrentIndex(dlg.ComboBoxAno->findText(QStringLiteral("2019")));
        dlg.BitBtn2Click();
    });
    const QString escolhido = w->EscolheAno();
    // The same dialog object is used again, so this run also shows that the year chosen before
    // does not come back after a cancel.
    QTimer::singleShot(0, [&] { dlg.reject(); });
    const QString cancelado = w->EscolheAno();
    // Restored before the checks and before dlg goes out of scope, so the global is not left
    // pointing at a destroyed local.
    FrDlgMesAnoFis2 = anterior;
    EXPECT_EQ(escolhido, QStringLiteral("2019"));
    EXPECT_EQ(cancelado, QString());
}

}  // namespace
