// The stock survey of the stock window: the parameters, each grouping and
// display option on a small year of movement worked out by hand, sorting
// that keeps the row number and the column, the drill-downs with their
// captions, clicks without a result, and the exports against files written
// by hand.
//
// The year 2022, establishment 7, one unit of each product worth the value
// given:
//   10 ARROZ (sub-subgroup 5): inventory 01/01 10 un 100,00; entry 10/03
//      10 un 120,00; exit 20/05 15 un (300,00); inventory 31/12 2 un 20,00.
//      Available 20 un for 220,00: 11,00 each, exits cost 165,00; balance
//      5 un 55,00 against 2 counted: 3 un (35,00) too many, an omission of
//      exits.
//   11 FEIJAO (5): inventory 01/01 5 un 50,00; entry 10/03 2 un 20,00; exit
//      20/05 1 un (15,00); inventory 31/12 9 un 90,00. 10,00 each; balance
//      6 un 60,00 against 9: 3 un missing while goods are in stock.
//   12 CAFÉ MOÍDO (6): exit 20/05 2 un (40,00); inventory 31/12 2 un 20,00.
//      Nothing available, no cost; balance -2 against 2: entries missing of
//      goods that left.

#include "EstoquesTeste.h"
#include "ParadaPeloBanco.h"
#include "common/TFrAguarde.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/Tdmarquivosapl.h"
#include "editors/TFrEditaNotaEnt.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "TestSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

class Levantamento : public Estoques {
protected:
    void SetUp() override {
        Estoques::SetUp();
        // The application database the entry-note editor reads its years from.
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), "APL.GDB"));
        fb::ConnectParams p;
        p.databaseName = pasta.file("APL.GDB");
        p.password = "masterkey";
        apl.setParams(p);
        apl.Open();
        apl.DefaultTransaction().StartTransaction();
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        dm.AtribuiModuloApl(&dmApl);
        anteriorApl = dmarquivosapl;
        dmarquivosapl = &dmApl;
        // The procedure the editor lists entry notes with.
        MontaAudNotasEntradas();
        Sql(CmdSqlAudNotasEntradas.TextoComando());
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO, ESTOQUE) VALUES (5, 1, 'GRÃOS', NULL)");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO, ESTOQUE) VALUES (6, 1, 'BEBIDAS', 'S')");
        Sql("UPDATE AUD_11_CADPROD SET COD_SUBGRUPO = 5 WHERE CODIGO IN (10, 11)");
        Sql("UPDATE AUD_11_CADPROD SET COD_SUBGRUPO = 6 WHERE CODIGO = 12");
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (1, 7, '2022-01-01')");
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (2, 7, '2022-12-31')");
        const char* inventario[] = {"1, 1, 10, 10, 100", "2, 1, 11, 5, 50", "3, 2, 10, 2, 20", "4, 2, 11, 9, 90",
                                    "5, 2, 12, 2, 20"};
        for (const char* l : inventario)
            Sql(QStringLiteral("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE, VALOR, "
                               "CODESTAB) VALUES (%1, 7)")
                    .arg(QLatin1String(l)));
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM, CODIGOESTAB) VALUES (1, '2022-03-10', 7)");
        for (const char* i : {"1, 1, 10, 10, 120", "2, 1, 11, 2, 20"})
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, "
                               "COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, 0, 0)")
                    .arg(QLatin1String(i)));
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, DATASAIDA, CODIGOESTAB) VALUES (1, '2022-05-20', "
            "'2022-05-20', 7)");
        for (const char* i : {"1, 1, 10, 15, 300", "2, 1, 11, 1, 15", "3, 1, 12, 2, 40"})
            Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, "
                               "COD_PROD_TRIB) VALUES (%1, 0)")
                    .arg(QLatin1String(i)));
        dm.GravaIni("ESTOQUE", "DATAINI", "01/01/2022");
        dm.GravaIni("ESTOQUE", "DATAFIM", "31/12/2022");
    }
    void TearDown() override {
        delete FrEditaNotaEnt;
        FrEditaNotaEnt = nullptr;
        dmarquivosapl = anteriorApl;
        dm.AtribuiModuloApl(nullptr);
        dmApl.AtribuiDb(nullptr, nullptr);
        if (apl.Connected()) {
            if (apl.DefaultTransaction().InTransaction()) apl.DefaultTransaction().Commit();
            apl.Close();
        }
        Estoques::TearDown();
    }
    fb::Database apl;
    Tdmarquivosapl dmApl;
    Tdmarquivosapl* anteriorApl = nullptr;
    // Runs the survey of a grouping with a display option.
    void Roda(int agrupamento, int opcao = 0) {
        janela->Button8->click();
        janela->RadioGroup1->button(agrupamento)->setChecked(true);
        janela->ComboBox1->setCurrentIndex(opcao);
        janela->Button9->click();
    }
    QString Pagina3() const { return janela->PageControl3->ActivePage()->objectName(); }
    int Coluna(ui::DBGrid* g, const char* campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    }
};

const QStringList kQte = {"CODPRODSERV", "QTE_INICIAL", "QTE_SDOANT", "QTE_ENTRADAS", "QTE_DISPONIVEL",
                          "QTE_SAIDAS",  "QTE_SALDO",   "QTE_FINAL",  "QTE_DIFERENCA"};
const QStringList kVlr = {"CODPRODSERV",  "VLR_INICIAL", "VLR_ENTRADAS",    "CUSTO_SAIDAS",
                          "VLR_SALDO",    "VLR_FINAL",   "VLR_DIFERENCA",   "VLR_FATURAMENTO"};

TEST_F(Levantamento, EntryTakesTheKeptPeriodOrTheExerciseAndPepsIsShownDisabled) {
    ini->WriteString("ESTOQUE", "DATAINI", "");
    ini->WriteString("ESTOQUE", "DATAFIM", "99/99/9999");
    janela->Button8->click();
    EXPECT_EQ(Ativa(), "TabSheet3");
    EXPECT_EQ(Pagina3(), "TabSheet3_1");
    EXPECT_EQ(janela->DataInicial->date(), QDate(2022, 1, 1)) << "no date kept: the exercise's start";
    EXPECT_EQ(janela->DataFinal->date(), QDate(2022, 12, 31)) << "a kept text that is no date: the exercise's end";
    EXPECT_FALSE(janela->RadioGroup3->button(1)->isEnabled());
    EXPECT_TRUE(janela->RadioGroup3->button(0)->isChecked());

    dm.GravaIni("ESTOQUE", "DATAINI", "01/03/2022");
    dm.GravaIni("ESTOQUE", "DATAFIM", "30/09/2022 00:00:00");
    janela->Button8->click();
    EXPECT_EQ(janela->DataInicial->date(), QDate(2022, 3, 1));
    EXPECT_EQ(janela->DataFinal->date(), QDate(2022, 9, 30));
    Foto("levantamento_parametros");

    // A start after the end: a message and nothing else.
    janela->DataInicial->setDate(QDate(2022, 10, 1));
    janela->Button9->click();
    EXPECT_EQ(Avisos().last(), "a data inicial (01/10/2022) é posterior à data final (30/09/2022)");
    EXPECT_EQ(Pagina3(), "TabSheet3_1");
    EXPECT_EQ(dm.LeIni("ESTOQUE", "DATAINI", ""), "01/03/2022") << "nothing kept";
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Levantamento, SurveyByItemShowsTheHandWorkedRowsForEachDisplayOption) {
    Roda(0);
    EXPECT_EQ(Pagina3(), "TabSheet3_2");
    EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_1");
    EXPECT_EQ(janela->Label11->text(), "ESTOQUE NO PERÍODO DE 01/01/2022 a 31/12/2022");
    EXPECT_EQ(Grade(janela->DBGrid4, kQte),
              QStringList({"10|10|0|10|20|15|5|2|3", "11|5|0|2|7|1|6|9|-3", "12|0|0|0|0|2|-2|2|-4"}));
    EXPECT_EQ(Grade(janela->DBGrid4, kVlr),
              QStringList({"10|100|120|165|55|20|35|300", "11|50|20|10|60|90|-30|15", "12|0|0|0|0|20|-20|40"}));
    Foto("levantamento_itens");

    struct Caso {
        int opcao;
        QStringList produtos;
    };
    const Caso casos[] = {{1, {"11"}}, {2, {"12"}}, {3, {"10"}}, {0, {"10", "11", "12"}}};
    for (const Caso& c : casos) {
        janela->ComboBox1->setCurrentIndex(c.opcao);
        janela->ComboBox1Change();
        EXPECT_EQ(Grade(janela->DBGrid4, {"CODPRODSERV"}), c.produtos) << c.opcao;
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The survey runs with the waiting window up, which says the step and
// offers "Cancela" while the survey runs, the windows still heard. A cancel
// asked once the statement has given its result, before the view is shown,
// shows no view and says so, every query given back; the survey asked again
// shows the whole view, the rows of a survey never cancelled.
TEST_F(Levantamento, ACancelDuringTheSurveyShowsNoViewAndTheNextOneShowsItWhole) {
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    QList<int> posicoes;
    QObject::connect(aguarde.ProgressBar1, &QProgressBar::valueChanged, [&posicoes](int v) { posicoes << v; });
    QStringList passos;
    bool cancelaOferecida = false;
    // The bar runs as busy while the survey reads: how much it will read is not known.
    bool ocupada = false;
    // Asked from the survey's own thread: the window's thread answers it
    // while the survey has not ended.
    janela->AoLevantar = [&] {
        QMetaObject::invokeMethod(
            &aguarde,
            [&] {
                passos << aguarde.Memo1->toPlainText();
                ocupada = aguarde.ProgressBar1->minimum() == 0 && aguarde.ProgressBar1->maximum() == 0;
                cancelaOferecida = aguarde.ButtonCancela->isVisible();
                aguarde.ButtonCancela->click();
            },
            Qt::BlockingQueuedConnection);
    };
    janela->DBGrid4->setDataSource(nullptr);
    Roda(0);
    ASSERT_EQ(passos.size(), 1);
    EXPECT_TRUE(passos[0].startsWith(QStringLiteral("levantando o estoque do período ..."))) << passos[0].toStdString();
    EXPECT_TRUE(cancelaOferecida);
    EXPECT_TRUE(ocupada) << "the bar stood still while the survey read";
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("levantamento interrompido: nenhum resultado exibido")});
    EXPECT_EQ(janela->DBGrid4->dataSource(), nullptr);
    EXPECT_TRUE(posicoes.isEmpty()) << "a cancelled survey does not reach its end";
    EXPECT_FALSE(aguarde.isVisible());
    EXPECT_EQ(dm.pool().Ocupados(), 0) << "the cancelled survey's query is given back";

    janela->AoLevantar = nullptr;
    Roda(0);
    EXPECT_EQ(Grade(janela->DBGrid4, kQte),
              QStringList({"10|10|0|10|20|15|5|2|3", "11|5|0|2|7|1|6|9|-3", "12|0|0|0|0|2|-2|2|-4"}));
    EXPECT_EQ(Grade(janela->DBGrid4, kVlr),
              QStringList({"10|100|120|165|55|20|35|300", "11|50|20|10|60|90|-30|15", "12|0|0|0|0|20|-20|40"}));
    EXPECT_EQ(posicoes, QList<int>{1}) << "the survey's step is reported done";
    EXPECT_EQ(aguarde.ProgressBar1->maximum(), 1) << "the bar is whole at the end";
    // With the records it read: at least the rows of the movement above.
    const QStringList dito = aguarde.Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(dito.size(), 2) << aguarde.Memo1->toPlainText().toStdString();
    EXPECT_EQ(dito[0], QStringLiteral("levantando o estoque do período ..."));
    ASSERT_TRUE(dito[1].startsWith(QStringLiteral("registros lidos: "))) << dito[1].toStdString();
    EXPECT_GE(dito[1].mid(17).toLongLong(), 10) << dito[1].toStdString();
    EXPECT_FALSE(aguarde.isVisible());
    EXPECT_EQ(dialogos.messages().size(), 1);
    FrAguarde = anterior;
}

// "Cancela" clicked with the mouse while the stock window runs modal, as
// the program shows it: the click comes through the window system, as a
// user's does, to the waiting window beside it while the survey runs (a
// modal window lets no input through to a window not its own), and the
// survey shows no view.
TEST_F(Levantamento, ACancelClickedWithTheMouseWhileTheWindowRunsModalStopsTheSurvey) {
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    const auto volta = qScopeGuard([anterior] { FrAguarde = anterior; });
    bool modal = false;
    janela->AoLevantar = [&] {
        QMetaObject::invokeMethod(
            &aguarde,
            [&] {
                modal = QApplication::activeModalWidget() == janela.get() && aguarde.ButtonCancela->isVisible();
                QTest::mouseClick(aguarde.windowHandle(), Qt::LeftButton, {},
                                  aguarde.ButtonCancela->mapTo(&aguarde, aguarde.ButtonCancela->rect().center()));
            },
            Qt::BlockingQueuedConnection);
    };
    janela->DBGrid4->setDataSource(nullptr);
    QTimer::singleShot(0, janela.get(), [&] {
        Roda(0);
        janela->done(QDialog::Rejected);
    });
    janela->exec();
    EXPECT_TRUE(modal) << "the stock window was not running modal with Cancela up";
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("levantamento interrompido: nenhum resultado exibido")});
    EXPECT_EQ(janela->DBGrid4->dataSource(), nullptr);
    EXPECT_FALSE(aguarde.isVisible());
}

// A statement of the survey stopped by the engine's cancel before any
// "Cancela" was seen: the survey is taken as stopped, as by its "Cancela",
// with no error window and not as the module's error.
TEST_F(Levantamento, ASurveyWhoseStatementTheEngineCancelledIsSaidAsStoppedNotAsAnError) {
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    const auto volta = qScopeGuard([anterior] { FrAguarde = anterior; });
    bool parada = false;
    janela->AoLevantar = [&] {
        testsupport::LeituraParadaPeloBanco(dm, QStringLiteral("ERRO Tdmarquivos::AudEstoqueTotaisItens\n "), parada);
    };
    const auto semLeitura = qScopeGuard([this] { janela->AoLevantar = nullptr; });
    janela->DBGrid4->setDataSource(nullptr);
    Roda(0);
    ASSERT_TRUE(parada) << "the survey was not stopped by the engine's cancel";
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("levantamento interrompido: nenhum resultado exibido")});
    EXPECT_EQ(relatos, QStringList{});
    EXPECT_EQ(Erros(), QStringList{});
    EXPECT_EQ(janela->DBGrid4->dataSource(), nullptr);
    EXPECT_EQ(dm.pool().Ocupados(), 0) << "the stopped survey's query is given back";
    EXPECT_FALSE(aguarde.isVisible());
}

// A statement of the survey that fails of itself, no cancel asked by
// anyone: the failure is said as the module's error with its statement, not
// as a stop, and no view is shown.
TEST_F(Levantamento, ASurveyWhoseStatementFailsIsSaidAsItsErrorNotAsStopped) {
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    const auto volta = qScopeGuard([anterior] { FrAguarde = anterior; });
    janela->AoLevantar = [&] {
        dm.Leitura(consulta::OperacaoM(QStringLiteral("ERRO Tdmarquivos::AudEstoqueTotaisItens\n ")),
                   [](QStringList& l) { l << QStringLiteral("SELECT COUNT(*) FROM TABELA_QUE_NAO_HA"); }, [](fb::Query&) {});
    };
    const auto semLeitura = qScopeGuard([this] { janela->AoLevantar = nullptr; });
    janela->DBGrid4->setDataSource(nullptr);
    Roda(0);
    ASSERT_EQ(Erros().size(), 1) << dialogos.messages().join('\n').toStdString();
    EXPECT_TRUE(Erros().first().contains(QStringLiteral("TABELA_QUE_NAO_HA"))) << Erros().first().toStdString();
    EXPECT_FALSE(dialogos.messages().contains(QStringLiteral("levantamento interrompido: nenhum resultado exibido")));
    ASSERT_EQ(relatos.size(), 1) << "the failure reported with its statement";
    EXPECT_TRUE(relatos.first().contains(QStringLiteral("SELECT COUNT(*) FROM TABELA_QUE_NAO_HA"))) << relatos.first().toStdString();
    EXPECT_EQ(janela->DBGrid4->dataSource(), nullptr);
    EXPECT_FALSE(aguarde.isVisible());
}

TEST_F(Levantamento, EveryGroupingFillsItsGridAndPage) {
    struct Caso {
        int agrupamento;
        QStringList linhas;  // CODPRODSERV, QTE_INICIAL, QTE_ENTRADAS, QTE_SAIDAS, QTE_SALDO, QTE_FINAL
    };
    const QStringList porProduto = {"10|10|10|15|5|2", "11|5|2|1|6|9", "12|0|0|2|-2|2"};
    const Caso casos[] = {{1, porProduto}, {3, porProduto}, {4, porProduto}};
    for (const Caso& c : casos) {
        Roda(c.agrupamento);
        EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_1") << c.agrupamento;
        EXPECT_EQ(Grade(janela->DBGrid4,
                        {"CODPRODSERV", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_SALDO", "QTE_FINAL"}),
                  c.linhas)
            << c.agrupamento;
    }
    Roda(2);
    EXPECT_EQ(Pagina3(), "TabSheet3_4");
    EXPECT_EQ(janela->PageControl3_4->ActivePage()->objectName(), "TabSheet3_4_1");
    EXPECT_EQ(janela->Label14->text(), "ESTOQUE NO PERÍODO DE 01/01/2022 a 31/12/2022");
    EXPECT_EQ(Grade(janela->DBGrid6, {"COD_SUBGRUPO", "DESCRICAO", "QTE_INI", "QTE_ENT", "QTE_DISPONIVEL", "QTE_SAI",
                                      "QTE_SDO", "QTE_FIM", "QTE_DIFERENCA"}),
              QStringList({"5|GRÃOS|15|12|27|16|11|11|0", "6|BEBIDAS|0|0|0|2|-2|2|-4"}));
    Foto("levantamento_subsubgrupos");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The second half of 2022, with what happens around 1 July added to the
// year above:
//   inventory 30/06: 10 ARROZ 6 un; inventory 01/07: 10 ARROZ 7 un;
//   entry 15/08: 10 ARROZ 4 un, 11 FEIJAO 1 un; exit 20/09: 10 ARROZ 3 un,
//   12 CAFÉ MOÍDO 1 un.
// Initial stock by modality (survey by item): 0 the inventory of 01/01
// with the net movement of 01/01 to 30/06 as previous balance (entries of
// 10/03 less exits of 20/05: 10 - 15, 2 - 1, 0 - 2); 1 the inventory of
// 01/07; 2 the inventory of 30/06. The groupings by category, subgroup and
// group take the inventory of the start (01/07) and no previous balance.
//   product  modality 0: ini sdoant ent sai saldo fim dif
//   10                   10   -5    4   3    6    2    4
//   11                    5    1    1   0    7    9   -2
//   12                    0   -2    0   1   -3    2   -5
//   modality 1 and the groupings: 10: 7 0 4 3 8 2 6; 11: 0 0 1 0 1 9 -8;
//   12: 0 0 0 1 -1 2 -3. Modality 2: 10: 6 0 4 3 7 2 5; 11 and 12 as in 1.
// Display options (computed balance against the count; the sign of
// ini + ent - sai): 11 is an omission of entries in stock, 12 of entries
// that left, 10 of exits, under every modality and grouping here.
// Sub-subgroups from 01/07: 5 GRÃOS (10 and 11): ini 7, ent 5, sai 3,
// saldo 9, fim 11, dif -2 (entries in stock); 6 BEBIDAS (12): 0, 0, 1, -1,
// 2, -3 (entries that left); none with an omission of exits.
TEST_F(Levantamento, AMidYearPeriodFollowsTheModalityTheGroupingAndTheDisplayOption) {
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (3, 7, '2022-06-30')");
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (4, 7, '2022-07-01')");
    Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE, VALOR, CODESTAB) "
        "VALUES (6, 3, 10, 6, 66, 7)");
    Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE, VALOR, CODESTAB) "
        "VALUES (7, 4, 10, 7, 70, 7)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM, CODIGOESTAB) VALUES (2, '2022-08-15', 7)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, COD_PROD_TRIB, "
        "EMIT_CNPJ_CPF) VALUES (3, 2, 10, 4, 48, 0, 0)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, COD_PROD_TRIB, "
        "EMIT_CNPJ_CPF) VALUES (4, 2, 11, 1, 10, 0, 0)");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, DATASAIDA, CODIGOESTAB) VALUES (2, '2022-09-20', "
        "'2022-09-20', 7)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, COD_PROD_TRIB) "
        "VALUES (4, 2, 10, 3, 60, 0)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, COD_PROD_TRIB) "
        "VALUES (5, 2, 12, 1, 20, 0)");
    dm.GravaIni("ESTOQUE", "DATAINI", "01/07/2022");
    dm.GravaIni("ESTOQUE", "DATAFIM", "31/12/2022");

    const QStringList colunas = {"CODPRODSERV", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS",
                                 "QTE_SALDO",   "QTE_FINAL",   "QTE_DIFERENCA"};
    const QString p10 = "10|7|4|3|8|2|6", p11 = "11|0|1|0|1|9|-8", p12 = "12|0|0|1|-1|2|-3";
    struct Caso {
        int agrupamento, modalidade, opcao;
        QStringList linhas;
    };
    const Caso casos[] = {
        // The survey by item, its three modalities.
        {0, 0, 0, {"10|10|4|3|6|2|4", "11|5|1|0|7|9|-2", "12|0|0|1|-3|2|-5"}},
        {0, 1, 0, {p10, p11, p12}},
        {0, 2, 0, {"10|6|4|3|7|2|5", p11, p12}},
        {0, 0, 1, {"11|5|1|0|7|9|-2"}},
        {0, 0, 2, {"12|0|0|1|-3|2|-5"}},
        {0, 0, 3, {"10|10|4|3|6|2|4"}},
        // The groupings by product: the start's inventory, whatever the
        // modality holds.
        {1, 0, 0, {p10, p11, p12}},
        {1, 0, 1, {p11}},
        {1, 0, 2, {p12}},
        {1, 0, 3, {p10}},
        {3, 2, 0, {p10, p11, p12}},
        {3, 2, 1, {p11}},
        {3, 2, 3, {p10}},
        {4, 0, 0, {p10, p11, p12}},
        {4, 0, 2, {p12}},
        {4, 0, 3, {p10}},
    };
    for (const Caso& c : casos) {
        janela->RadioGroup2->button(c.modalidade)->setChecked(true);
        Roda(c.agrupamento, c.opcao);
        const QString caso =
            QStringLiteral("grouping %1, modality %2, option %3").arg(c.agrupamento).arg(c.modalidade).arg(c.opcao);
        ASSERT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_1") << caso.toStdString();
        EXPECT_EQ(Grade(janela->DBGrid4, colunas), c.linhas) << caso.toStdString();
    }
    // The previous balance: only the survey by item from the exercise's start.
    struct Saldo {
        int modalidade;
        QStringList linhas;
    };
    const Saldo saldos[] = {{0, {"10|-5", "11|1", "12|-2"}}, {1, {"10|0", "11|0", "12|0"}}, {2, {"10|0", "11|0", "12|0"}}};
    for (const Saldo& s : saldos) {
        janela->RadioGroup2->button(s.modalidade)->setChecked(true);
        Roda(0, 0);
        EXPECT_EQ(Grade(janela->DBGrid4, {"CODPRODSERV", "QTE_SDOANT"}), s.linhas) << "modality " << s.modalidade;
    }

    struct SubSub {
        int opcao;
        QStringList linhas;
    };
    const QString g5 = "5|7|5|3|9|11|-2", g6 = "6|0|0|1|-1|2|-3";
    const SubSub subsub[] = {{0, {g5, g6}}, {1, {g5}}, {2, {g6}}, {3, {}}};
    for (const SubSub& c : subsub) {
        Roda(2, c.opcao);
        EXPECT_EQ(janela->PageControl3_4->ActivePage()->objectName(), "TabSheet3_4_1") << c.opcao;
        EXPECT_EQ(Grade(janela->DBGrid6, {"COD_SUBGRUPO", "QTE_INI", "QTE_ENT", "QTE_SAI", "QTE_SDO", "QTE_FIM",
                                          "QTE_DIFERENCA"}),
                  c.linhas)
            << "sub-subgroups, option " << c.opcao;
    }
    // The period is kept as plain dates.
    EXPECT_EQ(dm.LeIni("ESTOQUE", "DATAINI", ""), "01/07/2022");
    EXPECT_EQ(dm.LeIni("ESTOQUE", "DATAFIM", ""), "31/12/2022");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Levantamento, TitleClickSortsAndKeepsTheRowNumberAndTheColumn) {
    Roda(0);
    ui::DBGrid* g = janela->DBGrid4;
    const int coluna = Coluna(g, "QTE_DIFERENCA");
    ASSERT_GE(coluna, 0);
    g->setSelectedIndex(coluna);
    Posiciona(g, "CODPRODSERV", "10");  // row 1
    dialogos.answerYes();
    janela->DBGrid4TitleClick(coluna);
    EXPECT_EQ(dialogos.questions().last(), "ordem ascendente?");
    EXPECT_EQ(Grade(g, {"CODPRODSERV"}), QStringList({"12", "11", "10"}));
    EXPECT_EQ(Atual(g, "CODPRODSERV"), "12") << "row 1 again, whatever product it holds";
    EXPECT_EQ(g->SelectedIndex(), coluna);

    Posiciona(g, "CODPRODSERV", "11");  // row 2
    dialogos.answerNo();
    janela->DBGrid4TitleClick(coluna);
    EXPECT_EQ(Grade(g, {"CODPRODSERV"}), QStringList({"10", "11", "12"}));
    EXPECT_EQ(g->DataSet()->RecNo(), 2);
    EXPECT_EQ(g->SelectedIndex(), coluna);

    // The movement grid sorts the movement of every product, whatever it
    // showed; the sub-subgroup grid sorts ascending and asks nothing.
    Posiciona(g, "CODPRODSERV", "10");
    janela->DBGrid4DblClick();
    ASSERT_EQ(janela->Label13->text(), "10 - ARROZ - KG");
    const int perguntas = dialogos.questions().size();
    janela->DBGrid5TitleClick(Coluna(janela->DBGrid5, "QTE_SAIDAS"));
    EXPECT_EQ(janela->Label13->text(), "TODOS OS PRODUTOS ");
    const QStringList saidas = Grade(janela->DBGrid5, {"QTE_SAIDAS"});
    ASSERT_EQ(saidas.size(), 10);
    EXPECT_EQ(saidas.mid(7), QStringList({"1", "2", "15"})) << "the three exits last, smallest first";
    Roda(2);
    janela->DBGrid6TitleClick(Coluna(janela->DBGrid6, "QTE_DIFERENCA"));
    EXPECT_EQ(Grade(janela->DBGrid6, {"COD_SUBGRUPO", "QTE_DIFERENCA"}), QStringList({"6|-4", "5|0"}));
    EXPECT_EQ(dialogos.questions().size(), perguntas);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Levantamento, DrillDownsCaptionTheirPages) {
    Roda(0);
    Posiciona(janela->DBGrid4, "CODPRODSERV", "10");
    janela->DBGrid4DblClick();
    EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_2");
    EXPECT_EQ(janela->Label12->text(), "PRODUTO NO PERÍODO DE 01/01/2022 a 31/12/2022");
    EXPECT_EQ(janela->Label13->text(), "10 - ARROZ - KG");
    Foto("movimento_produto");
    EXPECT_EQ(Grade(janela->DBGrid5, {"TIPOMOV", "DATA", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_FINAL"}),
              QStringList({"EST.INICIAL|01/01/2022|10|0|0|0", "ENTRADAS|10/03/2022|0|10|0|0",
                           "SAIDAS|20/05/2022|0|0|15|0", "EST.FINAL|31/12/2022|0|0|0|2"}));

    janela->DBGrid5DblClick();
    EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_3");
    EXPECT_EQ(janela->Label41->text(), "10 - ARROZ - KG");
    Foto("movimento_detalhado");
    EXPECT_FALSE(Grade(janela->DBGrid18, {"CODPRODSERV"}).isEmpty());
    janela->BitBtn23->click();
    EXPECT_EQ(janela->DBGrid18->dataSource(), nullptr);
    janela->BitBtn11->click();
    EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_1");

    // "Omissões": the page of the omission reports, captioned with the
    // grouping shown, with its print button.
    EXPECT_EQ(janela->OrigemOmissoes, 0);
    janela->Button37->click();
    EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_4");
    EXPECT_EQ(janela->Label49->text(), "Por ítem");
    EXPECT_EQ(janela->OrigemOmissoes, 1);
    EXPECT_EQ(janela->RadioGroup4->checkedButton()->text(), "TODAS as omissões");
    EXPECT_TRUE(janela->Button21->isEnabled());
    Foto("omissoes");
    janela->BitBtnRetornaOmissoes->click();
    EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_1");
    Roda(1);
    janela->Button37->click();
    EXPECT_EQ(janela->Label49->text(), "Por Categoria");
    janela->BitBtnRetornaOmissoes->click();

    janela->Button28->click();
    EXPECT_EQ(janela->Label12->text(), "PRODUTOS NO PERÍODO DE 01/01/2022 a 31/12/2022");
    EXPECT_EQ(janela->Label13->text(), "TODOS OS PRODUTOS ");
    EXPECT_EQ(Grade(janela->DBGrid5, {"CODPRODSERV"}).size(), 10);

    Roda(2);
    Posiciona(janela->DBGrid6, "COD_SUBGRUPO", "5");
    janela->DBGrid6DblClick();
    EXPECT_EQ(janela->PageControl3_4->ActivePage()->objectName(), "TabSheet3_4_2");
    EXPECT_EQ(janela->Label37->text(), "ÍTENS DO SUB-SUBGRUPO DE PRODUTOS NO PERÍODO DE 01/01/2022 A 31/12/2022");
    EXPECT_EQ(janela->Label36->text(), "SUB-SUBGRUPO: 5 - GRÃOS");
    Foto("itens_subsubgrupo");
    QStringList itens = Grade(janela->DBGrid15, {"TIPOMOV", "CODPRODSERV"});
    itens.sort();
    EXPECT_EQ(itens, QStringList({"ENTRADAS|10", "ENTRADAS|11", "INV INICIAL|10", "INV INICIAL|11", "INV.FINAL|10",
                                  "INV.FINAL|11", "SAÍDAS|10", "SAÍDAS|11"}));
    // "Ver Nota Fiscal": an inventory line names no entry note; an entry
    // line opens the editor on its note.
    Posiciona(janela->DBGrid15, "TIPOMOV", "INV INICIAL");
    janela->Button36->click();
    EXPECT_EQ(Avisos().last(), "a linha não é de nota fiscal de entrada (INV INICIAL)");
    int aberturas = 0;
    FrEditaNotaEntJanela().MostraModal = [&aberturas] {
        ++aberturas;
        return 0;
    };
    Posiciona(janela->DBGrid15, "TIPOMOV", "ENTRADAS");
    ASSERT_EQ(Atual(janela->DBGrid15, "CODIGONOTA"), "1");
    janela->Button36->click();
    EXPECT_EQ(aberturas, 1);
    janela->BitBtn19->click();
    janela->Button27->click();
    EXPECT_EQ(janela->Label37->text(), "ÍTENS DOS SUB-SUBGRUPOS DE PRODUTOS NO PERÍODO DE 01/01/2022 A 31/12/2022");
    EXPECT_EQ(janela->Label36->text(), "TOTOS OS ITENS");
    EXPECT_EQ(Grade(janela->DBGrid15, {"CODPRODSERV"}).size(), 10);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Levantamento, ClicksWithoutAResultOrARowSaySoAndChangeNothing) {
    // Before any survey: the consultation grid's clicks reach the survey's
    // item grid, which holds nothing.
    janela->DBGrid4TitleClick(0);
    EXPECT_EQ(Avisos().last(), "nenhum resultado exibido nesta grade");
    janela->DBGrid4DblClick();
    EXPECT_EQ(Avisos().last(), "nenhum codigo selecionao");
    janela->DBGrid6DblClick();
    EXPECT_EQ(Avisos().last(), "nenhum sub-subgrupo selecionado");
    janela->Button18Click();
    EXPECT_EQ(Avisos().last(), "nenhum resultado exibido nesta grade");
    EXPECT_EQ(Ativa(), "TabSheet1");
    EXPECT_TRUE(dialogos.questions().isEmpty());

    // An option that lists nothing: a double click has no row.
    Sql("DELETE FROM AUD021_ESTQITENS WHERE CODPRODSERV = 11");
    Roda(0, 1);
    ASSERT_TRUE(Grade(janela->DBGrid4, {"CODPRODSERV"}).isEmpty());
    janela->DBGrid4DblClick();
    EXPECT_EQ(Avisos().last(), "nenhum codigo selecionao");
    EXPECT_EQ(janela->PageControl3_2->ActivePage()->objectName(), "TabSheet3_2_1");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Each export of a result page against a file written by hand (Windows
// code page, CR LF), with the name, folder and file types its dialog
// proposes. The rows are those the page shows: the item page with the
// omissions of exits (ARROZ alone), the sub-subgroups with the omissions of
// entries that left (BEBIDAS alone), the movement of ARROZ and the lines of
// BEBIDAS.
TEST_F(Levantamento, ExportsWriteTheRowsShownAsTheGoldenFilesSay) {
    const QString txt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    const QString csv = QStringLiteral("arquivos CSV (*.csv);;todos os arquivos (*.*)");
    const QString pastaTxt = QDir(servico.PastaEmpresa()).filePath("ExportaTxt");
    auto itens = [this] { Roda(0, 3); };
    auto subsub = [this] { Roda(2, 2); };
    auto movimento = [this] {
        Roda(0, 0);
        Posiciona(janela->DBGrid4, "CODPRODSERV", "10");
        janela->DBGrid4DblClick();
    };
    auto linhasSubSub = [this] {
        Roda(2, 0);
        Posiciona(janela->DBGrid6, "COD_SUBGRUPO", "6");
        janela->DBGrid6DblClick();
    };
    struct Caso {
        QPushButton* botao;
        std::function<void()> prepara;
        const char* arquivo;
        bool ehCsv;
    };
    const Caso casos[] = {
        {janela->Button18, itens, "ResumoEstoquePorItens.txt", false},
        {janela->Button38, itens, "ResumoEstoqueItens.csv", true},
        {janela->Button24, subsub, "EstoqueSubSubGrupos.txt", false},
        {janela->Button39, subsub, "ResumoEstoqueSubSubgr.csv", true},
        {janela->Button20, movimento, "EstqMovimPorItensDet.txt", false},
        {janela->Button25, linhasSubSub, "EstoqueSubSubGruposDet.txt", false},
    };
    for (const Caso& c : casos) {
        c.prepara();
        const QString destino = pasta.file(QStringLiteral("saida_") + QLatin1String(c.arquivo));
        dialogos.answerSaveFile(destino).answerNo();
        c.botao->click();
        ASSERT_TRUE(Erros().isEmpty()) << c.arquivo << ": " << Erros().join('\n').toStdString();
        const auto& salvar = dialogos.shown().at(dialogos.shown().size() - 2);
        EXPECT_EQ(salvar.defaultName, QLatin1String(c.arquivo));
        EXPECT_EQ(salvar.folder, c.ehCsv ? Rotinasgerais::PastaTmp() : pastaTxt) << c.arquivo;
        EXPECT_EQ(salvar.filter, c.ehCsv ? csv : txt) << c.arquivo;
        EXPECT_TRUE(QDir(salvar.folder).exists()) << c.arquivo << ": the proposed folder is created";
        EXPECT_EQ(dialogos.questions().last(), "exportado para " + destino + ". Quer vê-lo?") << c.arquivo;
        QFile feito(destino), golden(testsupport::fixturePath(QStringLiteral("stock/")) + QLatin1String(c.arquivo));
        ASSERT_TRUE(feito.open(QIODevice::ReadOnly)) << c.arquivo << ": answering No leaves the file written";
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << c.arquivo;
        EXPECT_EQ(feito.readAll().toStdString(), golden.readAll().toStdString()) << c.arquivo;
    }
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

}  // namespace

namespace {

// The lines expected, in order, among the lines of a page.
void EmOrdem(const QStringList& pagina, const QStringList& esperadas) {
    int desde = 0;
    for (const QString& e : esperadas) {
        const int i = pagina.indexOf(e, desde);
        EXPECT_GE(i, 0) << "missing or out of order: " << e.toStdString() << "\n---\n" << pagina.join('\n').toStdString();
        if (i >= 0) desde = i + 1;
    }
}

TEST_F(Levantamento, SummaryAndOmissionReportsPrintTheRowsWithTheirOmissions) {
    const TInfUsuario antes = UsuarioAtual;
    UsuarioAtual.NOME = QStringLiteral("ANA");
    UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA");
    // The footers print the registration, not the register's key.
    UsuarioAtual.CODIGO = QStringLiteral("77");
    UsuarioAtual.CADASTRO = QStringLiteral("9876543");
    report::RecordingPreviews gravador(pasta.path());
    report::PreviewsScope escopo(gravador);
    Roda(0);
    janela->Button17->click();  // IMPRIME 1
    janela->Button37->click();  // Omissões
    for (int tipo : {0, 1, 2, 3}) {
        janela->RadioGroup4->button(tipo)->setChecked(true);
        janela->Button21->click();
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // "Omissões de Entradas 1" has no report.
    EXPECT_EQ(dialogos.messages().last(), "rotina em elaboração");
    ASSERT_EQ(gravador.count(), 4);
    for (const QString& pdf : gravador.pdfs()) EXPECT_EQ(testsupport::PdfPageCount(pdf), 1) << pdf.toStdString();

    // Summary: two lines a row, quantities over values; the footer totals
    // 300 + 15 + 40 of billing and the value columns.
    EmOrdem(testsupport::PdfPages(gravador.pdfs()[0]).value(0),
            {"RESUMO DO ESTOQUE APURADO NO PERÍODO DE 01/01/2022 A 31/12/2022 - TODOS",
             "10 10 15 5 2 3",
             "10 ARROZ KG 300,00",
             "100,00 120,00 165,00 55,00 20,00 35,00",
             "Totais ou transporte 355,00 150,00 140,00 175,00 115,00 130,00 -15,00",
             "ANA AUDITORA cadastro 9876543"});
    // Every omission: ARROZ 3 too many at 11,00; FEIJAO 3 missing at 10,00;
    // CAFÉ -2 against 2 with no cost.
    EmOrdem(testsupport::PdfPages(gravador.pdfs()[1]).value(0),
            {"RESUMO DE OMISSÕES BASEADAS NO ESTOQUE APURADO NO PERÍODO DE 01/01/2022 A 31/12/2022",
             "PRODUTO (método 1) Saldos em quant. Omissões de entradas (1) Omissões de entradas (2) Omissões de saídas",
             "Apurado Declarado Quant. Valor Quant. Valor Quant. Valor",
             "10 ARROZ KG 5 2 0 0,00 0 0,00 3 33,00",
             "11 FEIJAO KG 6 9 3 30,00 0 0,00 0 0,00",
             "12 CAFÉ MOÍDO UN -2 2 2 0,00 2 0,00 0 0,00",
             "TOTAL OU TRANSPORTE 30,00 0,00 33,00"});
    // Entries of goods that went out: only CAFÉ.
    const QStringList e2 = testsupport::PdfPages(gravador.pdfs()[2]).value(0);
    EXPECT_TRUE(e2.value(3).endsWith("TIPO: 0")) << e2.value(3).toStdString();
    EmOrdem(e2, {"RESUMO OMISSÃO DE ENTRADAS (2) COM BASE EM ESTOQUE DE 01/01/2022 A 31/12/2022",
                 "Código Descrição Unid. Invent. Ini Entradas Disponível Saídas Sdo.Apur. Invent.Final Diferença Quant. "
                 "Custo Unit. Valor",
                 "12 CAFÉ MOÍDO UN 0 0 0 2 -2 2 -4 2 0 0,00", "TOTAL OU TRANSPORTE 0,00", "Página 1 ANA, AUDITORA, cadastro 9876543"});
    EXPECT_FALSE(e2.join('\n').contains("ARROZ"));
    // Exits: only ARROZ, at its average cost.
    const QStringList sa = testsupport::PdfPages(gravador.pdfs()[3]).value(0);
    EXPECT_TRUE(sa.value(3).endsWith("TIPO: 0")) << sa.value(3).toStdString();
    EmOrdem(sa, {"RESUMO OMISSÃO DE SAÍDA COM BASE EM ESTOQUE DE 01/01/2022 A 31/12/2022",
                 "10 ARROZ KG 10 10 20 15 5 2 3 11 3 33,00", "TOTAL/TRANSPORTE 33,00", "ANA, AUDITORA, cadastro 9876543"});
    EXPECT_FALSE(sa.join('\n').contains("FEIJAO"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(testsupport::RenderFirstPage(gravador.pdfs()[i], QStringLiteral("estoques_relatorio_%1").arg(i)).isEmpty());

    // Printing "all omissions" needs the display option "Todos".
    janela->ComboBox1->setCurrentIndex(3);
    janela->RadioGroup4->button(0)->setChecked(true);
    janela->Button21->click();
    EXPECT_EQ(Avisos().last().toStdString(), "para imprimir este relatório a OPÇÃO DE EXIBIÇÃO deve estar posicionado em TODOS");
    EXPECT_EQ(gravador.count(), 4);

    // The summary names the grouping of its rows.
    EXPECT_TRUE(testsupport::PdfPages(gravador.pdfs()[0]).value(0).value(3).endsWith("TIPO: 0"));

    // Rows by category carry the item column names: the exits report binds
    // them as items and names their grouping, whatever the radio button
    // says afterwards.
    janela->ComboBox1->setCurrentIndex(0);
    Roda(1);
    janela->RadioGroup1->button(2)->setChecked(true);
    janela->Button37->click();
    janela->RadioGroup4->button(3)->setChecked(true);
    janela->Button21->click();
    ASSERT_EQ(gravador.count(), 5);
    const QStringList cat = testsupport::PdfPages(gravador.pdfs()[4]).value(0);
    EXPECT_TRUE(cat.value(3).endsWith("TIPO: 1")) << cat.value(3).toStdString();
    EmOrdem(cat, {"10 ARROZ KG 10 10 15 5 2 3 11 3 33,00", "TOTAL/TRANSPORTE 33,00"});

    // From the sub-subgroup page: method 2 and its own column names.
    janela->ComboBox1->setCurrentIndex(0);
    Roda(2);
    janela->Button29->click();
    EXPECT_EQ(janela->OrigemOmissoes, 2);
    EXPECT_EQ(janela->Label49->text(), "Por Sub-subgrupo");
    janela->RadioGroup4->button(0)->setChecked(true);
    janela->Button21->click();
    ASSERT_EQ(gravador.count(), 6);
    // 5 GRÃOS: ARROZ and FEIJAO, 11 computed against 11 counted; 6 BEBIDAS: CAFÉ.
    EmOrdem(testsupport::PdfPages(gravador.pdfs()[5]).value(0),
            {"PRODUTO (método 2) Saldos em quant. Omissões de entradas (1) Omissões de entradas (2) Omissões de saídas",
             "5 GRÃOS 11 11 0 0,00 0 0,00 0 0,00", "6 BEBIDAS -2 2 2 0,00 2 0,00 0 0,00",
             "TOTAL OU TRANSPORTE 0,00 0,00 0,00"});
    janela->BitBtnRetornaOmissoes->click();
    EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabSheet3_4);

    // Printing again from the item page gives the same pages as the first time.
    Roda(0);
    janela->Button17->click();
    janela->Button37->click();
    for (int tipo : {0, 2, 3}) {
        janela->RadioGroup4->button(tipo)->setChecked(true);
        janela->Button21->click();
    }
    ASSERT_EQ(gravador.count(), 10);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(testsupport::PdfPages(gravador.pdfs()[6 + i]), testsupport::PdfPages(gravador.pdfs()[i])) << i;
    UsuarioAtual = antes;
}

// Two notes the year's figures cannot count: from AC, which the routes do
// not reach (no confirmed entry date), 4 un of ARROZ for 48,00; and one
// emitted on 29/12 that entered on 02/01/2023, 1 un of FEIJAO for 10,00.
// Every result page says so above its grid and every report prints their
// list after its own pages; the figures stay as they were.
class LevantamentoComNotasFora : public Levantamento {
protected:
    void SetUp() override {
        Levantamento::SetUp();
        servico.Estab.UF = QStringLiteral("QZ");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, CNPJ, INSCRICAO, END_UF, END_MUNICIPIO) "
            "VALUES (1, 'ACREANA LTDA', '11222333000144', '1', 'AC', 'RIO BRANCO')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, NUMERO, REMETENTE, DATAEMISSAO, CODIGOESTAB) "
            "VALUES (2, 901, 1, '2022-04-05', 7)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, NUMERO, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, CODIGOESTAB) "
            "VALUES (3, 902, 1, '2022-12-29', '2023-01-02', 7)");
        for (const char* i : {"3, 2, 10, 4, 48", "4, 3, 11, 1, 10"})
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, "
                               "COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, 0, 0)")
                    .arg(QLatin1String(i)));
    }
    QString Texto(relatorios::PainelNotasDeixadas* p) { return p->Texto()->text(); }
};

const QString kDuasFora = QStringLiteral(
    "2 nota(s) de entrada fora deste levantamento (valor 58,00; 5 unidades): 1 sem rota do estado AC para o "
    "estado sede (QZ); 1 entrada após o fim do período");
const QString kNota901 = QStringLiteral("2 901 ACREANA LTDA 11222333000144 AC 05/04/2022 1 4 48,00 sem rota do estado AC para o estado sede (QZ)");
const QString kNota902 = QStringLiteral("3 902 ACREANA LTDA 11222333000144 AC 29/12/2022 02/01/2023 1 1 10,00 entrada após o fim do período");

TEST_F(LevantamentoComNotasFora, EveryResultPageNamesTheNotesItLeftOutAndTheFiguresStay) {
    report::RecordingPreviews gravador(pasta.path());
    report::PreviewsScope escopo(gravador);
    EXPECT_FALSE(janela->NotasFora3_2_1->isVisibleTo(janela.get()));
    Roda(0);
    // The survey counts the note of March only, as before.
    EXPECT_EQ(Grade(janela->DBGrid4, {"CODPRODSERV", "QTE_ENTRADAS", "VLR_ENTRADAS"}),
              (QStringList{"10|10|120", "11|2|20", "12|0|0"}));
    relatorios::PainelNotasDeixadas* p = janela->NotasFora3_2_1;
    EXPECT_TRUE(p->isVisibleTo(janela.get()));
    EXPECT_EQ(Texto(p), kDuasFora);
    Foto("levantamento_notas_fora");
    ASSERT_TRUE(p->Lista()->isEnabled());
    // The list opens with each note's number, sender, state, value and reason.
    p->Lista()->click();
    ASSERT_EQ(gravador.count(), 1);
    EmOrdem(testsupport::PdfPages(gravador.pdfs()[0]).value(0),
            {"NOTAS DE ENTRADA FORA DESTE LEVANTAMENTO",
             "Nota Número Chave NF-e Remetente CNPJ UF Emissão Entrada Ítens Quantidade Valor Motivo", kNota901, kNota902,
             kDuasFora});
    // The summary prints its page, then the list's.
    janela->Button17->click();
    ASSERT_EQ(gravador.count(), 2);
    const QList<QStringList> paginas = testsupport::PdfPages(gravador.pdfs()[1]);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].join('\n').contains("RESUMO DO ESTOQUE APURADO"));
    EmOrdem(paginas[1], {"NOTAS DE ENTRADA FORA DESTE LEVANTAMENTO", kNota901, kNota902, kDuasFora});
    // The omission reports print it too.
    janela->Button37->click();
    janela->RadioGroup4->button(3)->setChecked(true);
    janela->Button21->click();
    ASSERT_EQ(gravador.count(), 3);
    EXPECT_EQ(testsupport::PdfPageCount(gravador.pdfs()[2]), 2);

    // The movement of ARROZ names only the note with ARROZ.
    janela->DBGrid4->DataSet()->First();
    janela->DBGrid4DblClick();
    EXPECT_EQ(Texto(janela->NotasFora3_2_2).toStdString(),
              "1 nota(s) de entrada fora deste levantamento (valor 48,00; 4 unidades): 1 sem rota do estado AC para o "
              "estado sede (QZ)");
    janela->Button19->click();  // IMPRIME
    ASSERT_EQ(gravador.count(), 4);
    EmOrdem(testsupport::PdfPages(gravador.pdfs()[3]).value(1), {kNota901});
    // Its movement sheet as well.
    janela->DBGrid5->DataSet()->First();
    janela->DBGrid5DblClick();
    EXPECT_EQ(Texto(janela->NotasFora3_2_3), Texto(janela->NotasFora3_2_2));
    // Every product's movement: both.
    janela->Button28->click();
    EXPECT_EQ(Texto(janela->NotasFora3_2_2), kDuasFora);

    // The sub-subgroup survey and its lines.
    Roda(2);
    EXPECT_EQ(Texto(janela->NotasFora3_4_1), kDuasFora);
    janela->Button27->click();  // Detalhado todos
    EXPECT_EQ(Texto(janela->NotasFora3_4_2), kDuasFora);
    janela->BitBtn21->click();  // Imprimir
    ASSERT_EQ(gravador.count(), 5);
    EXPECT_EQ(testsupport::PdfPageCount(gravador.pdfs()[4]), 2);

    // A first half counts neither and leaves out only the note from AC.
    janela->Button8->click();
    janela->DataFinal->setDate(QDate(2022, 6, 30));
    janela->RadioGroup1->button(0)->setChecked(true);
    janela->Button9->click();
    EXPECT_EQ(Texto(janela->NotasFora3_2_1).toStdString(),
              "1 nota(s) de entrada fora deste levantamento (valor 48,00; 4 unidades): 1 sem rota do estado AC para o "
              "estado sede (QZ)");
    // The previous balance before 01/07 sums the entries of the first half:
    // the same note stays out of it.
    janela->DateTimePicker2->setDate(QDate(2022, 7, 1));
    janela->Button33->click();
    EXPECT_EQ(Texto(janela->NotasFora6), Texto(janela->NotasFora3_2_1));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Levantamento, ASurveyThatLeavesNoNoteOutSaysSoAndPrintsNoList) {
    report::RecordingPreviews gravador(pasta.path());
    report::PreviewsScope escopo(gravador);
    Roda(0);
    EXPECT_EQ(janela->NotasFora3_2_1->Texto()->text(), "Nenhuma nota de entrada ficou fora deste levantamento.");
    EXPECT_FALSE(janela->NotasFora3_2_1->Lista()->isEnabled());
    janela->Button17->click();
    ASSERT_EQ(gravador.count(), 1);
    EXPECT_EQ(testsupport::PdfPageCount(gravador.pdfs()[0]), 1);
}

}  // namespace
