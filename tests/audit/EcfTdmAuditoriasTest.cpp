// The workbench's ECF memory-dump page on the audit database of the current
// service: the launcher points the ECF store at the audit in hand (and at
// the next one after a switch) and shows the menu; the corpus dump imported
// into the audit of its taxpayer is walked down from the year to the items
// of one coupon against figures added up by hand from the dump's lines, and
// back up, every return giving its grids back; small hand-made rows show
// the cancelled coupons and items left out of the totals, the totalizers'
// hundredths, the reduction picked by its key and the empty results.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasEcfTdm.h"
#include "common/QueryPool.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

const QString kFab = QStringLiteral("BE050775600700016162");

// The named columns of every row the grid shows, joined by "|".
QStringList Linhas(ui::DBGrid* g, const QStringList& colunas) {
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active()) return {QStringLiteral("<sem dados>")};
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList v;
        for (const QString& c : colunas) v << q->FieldByName(c).AsString().trimmed();
        r << v.join(u'|');
    }
    q->First();
    return r;
}

class PaginaEcfTdm : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        VarDbImpEcf.Limpa();
        // The taxpayer of the corpus dump, audited for 2015.
        SqlApl("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) "
               "VALUES (18219329000103, 'EMPRESA DE TESTE DE DESENV LTDA', 'TESTE', 290000003)");
        SqlApl("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_UF) VALUES (301, "
               "18219329000103, 'TESTE LOJA', 290000003, 18219329000103, 'TO')");
        SqlApl("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
               "VALUES (3001, 301, 'EXERCICIO 2015', '2015-01-01', '2015-12-31')");
    }
    void TearDown() override {
        if (w)
            for (ui::DBGrid* g : Grades()) dmecf().LiberaGrade(g);
        Tdmecf& m = dmecf();
        for (int i = 1; i <= m.pool().Quantidade(); ++i) m.FechaQueryGenerico(m.pool().ds(i));
        m.FechaBancoDeDados();
        VarDbImpEcf.Limpa();
        Bancada::TearDown();
    }
    TFrAuditorias::EcfTdm& E() { return *w->PaginaEcfTdm; }
    std::vector<ui::DBGrid*> Grades() {
        return {E().DBGrid51, E().DBGrid52, E().DBGrid53, E().DBGrid54, E().DBGrid55,
                E().DBGrid56, E().DBGrid57, E().DBGrid58, E().DBGrid59};
    }
    QString Sub() { return E().SubPagina()->objectName(); }
    int Ocupados() { return dmecf().pool().Ocupados(); }
    QStringList Registro() {
        const TVarDbImpEcf& v = VarDbImpEcf;
        return {v.diretorio, v.arquivo, v.servidor, v.usuario, v.senha, v.cnpj, v.ano, v.titulo};
    }
    // The service of the corpus' taxpayer, with its audit database in place.
    void AuditoriaDoCorpus() {
        auto carrega = [this](const char* sql, bool (TInfServico::*carga)(const fb::Query&)) {
            fb::Query q(apl, &apl.DefaultTransaction());
            q.setSql(QString::fromUtf8(sql));
            q.Open();
            ASSERT_FALSE(q.Eof()) << sql;
            (servico.*carga)(q);
        };
        carrega("SELECT * FROM AUD_01_EMPRESA WHERE CODIGO = 18219329000103", &TInfServico::CarregaEmpresa);
        carrega("SELECT * FROM AUD_02_ESTAB WHERE CODIGO = 301", &TInfServico::CarregaEstab);
        carrega("SELECT * FROM AUD_03_PERIODO WHERE CODIGO = 3001", &TInfServico::CarregaExercicio);
        QDir().mkpath(servico.PastaEmpresa());
        ASSERT_TRUE(CopiaAuditoriaXmlModelo(servico.PastaEmpresa(), QStringLiteral("AUD18219329000103_2015.GDB")));
    }
    void Clica(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }
    // The launcher's panel button, then the dump imported as the import
    // window imports it.
    void AbreComCorpus() {
        AuditoriaDoCorpus();
        Clica(w->findChild<QPushButton*>(QStringLiteral("ButtonExaminaEcfTdm")));
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        const QString dump = pasta.file(QStringLiteral("01_arquivo.tdm"));
        ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
        ASSERT_TRUE(dmecf().AbreTdmEcfTxt(dump)) << dmecf().Log.join(u'\n').toStdString();
        ASSERT_EQ(dmecf().UltimoResultado.falhas, 0);
    }
    // The row of the grid whose column holds the value made current, then
    // double-clicked.
    void DuploClique(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
        ASSERT_TRUE(q) << g->objectName().toStdString();
        int linha = -1, i = 0;
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (linha < 0 && q->FieldByName(coluna).AsString().trimmed() == valor) linha = i;
        ASSERT_GE(linha, 0) << coluna.toStdString() << " " << valor.toStdString();
        q->First();
        for (int k = 0; k < linha; ++k) q->Next();
        const QModelIndex idx = g->model()->index(linha, 0);
        g->setCurrentIndex(idx);
        emit g->doubleClicked(idx);
    }
    // Down from "TOTAIS ECF-TDM" to the items of coupon 017250 of 01/04/2015.
    void DesceAteCupom() {
        Clica(E().Button53);
        DuploClique(E().DBGrid51, QStringLiteral("ANO"), QStringLiteral("2015"));
        DuploClique(E().DBGrid52, QStringLiteral("MES"), QStringLiteral("4"));
        DuploClique(E().DBGrid53, QStringLiteral("DATAMOVIM"), QStringLiteral("01/04/2015"));
        DuploClique(E().DBGrid54, QStringLiteral("CRZ"), QStringLiteral("2017"));
        DuploClique(E().DBGrid58, QStringLiteral("NUMDOCTO"), QStringLiteral("017250"));
    }
    QStringList Totais() {
        QStringList r;
        for (QLabel* l : E().TotaisReducao) r << l->text();
        return r;
    }
    void SqlEcf(const QString& s) { dmecf().EnviaComandoDb(s); }
};

// ---- launcher -------------------------------------------------------------------

TEST_F(PaginaEcfTdm, TheLauncherPointsTheStoreAtTheAuditInHandAndAtTheNextOneAfterASwitch) {
    const QString pasta = servico.PastaEmpresa();
    EXPECT_EQ(E().Label142->text(), QStringLiteral("OPERAÇÕES SOBRE REGISTROS ECF-TDM IMPORTADOS"));
    // The panel button, from another page.
    w->PageControl1->setActivePage(w->TabSheet9);
    Clica(w->findChild<QPushButton*>(QStringLiteral("ButtonExaminaEcfTdm")));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Registro(), QStringList({pasta, "AUD11222333000181_2010.GDB", "LOCALHOST", "SYSDBA", "", "11222333000181",
                                       "2010",
                                       "ALFA COMERCIO LTDA / 11222333000181 / 290000001 / Exercício de 01/01/2010 a "
                                       "31/12/2010(0) ()"}));
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet15"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_1"));
    EXPECT_TRUE(dmecf().BancoConectado());
    EXPECT_EQ(dmecf().db.params().databaseName, ArquivoAuditoria());
    EXPECT_EQ(ValorNoArquivo("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'A114_REGE14'"), "1");

    // Down to the years, then the menu entry of another audit: the record
    // and the store follow it, and the page is back on its menu.
    Clica(E().Button53);
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_1"));
    AuditoriaDoCorpus();
    const QString pastaCorpus = servico.PastaEmpresa();
    EXPECT_NE(pastaCorpus, pasta);
    QAction* menu = w->AcaoMenu(QStringLiteral("ECFTDM1Click"));
    ASSERT_TRUE(menu && menu->isEnabled());
    EXPECT_EQ(menu->text(), QStringLiteral("ECF - TDM"));
    menu->trigger();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Registro(), QStringList({pastaCorpus, "AUD18219329000103_2015.GDB", "LOCALHOST", "SYSDBA", "",
                                       "18219329000103", "2015",
                                       "EMPRESA DE TESTE DE DESENV LTDA / 18219329000103 / 290000003 / Exercício de "
                                       "01/01/2015 a 31/12/2015(0) ()"}));
    EXPECT_EQ(dmecf().db.params().databaseName, pastaCorpus + "/AUD18219329000103_2015.GDB");
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet15"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_1"));
    // "&Retornar" of the menu: the home page.
    Clica(E().BitBtn51);
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
}

// Neither the launcher nor a step goes on when the store does not open: the
// error is shown and the page stays where it was.
TEST_F(PaginaEcfTdm, AStoreThatDoesNotOpenShowsItsErrorAndThePageStaysWhereItWas) {
    // The audit's file gone from its folder: the launcher shows nothing.
    emp->FechaBancoDeDados();
    ASSERT_TRUE(QFile::rename(ArquivoAuditoria(), ArquivoAuditoria() + ".fora"));
    w->MostraPaginaPrincipal();
    Clica(w->findChild<QPushButton*>(QStringLiteral("ButtonExaminaEcfTdm")));
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA (2) Tdmecf::AbreBancoDeDados\n\n"))) << Erros()[0].toStdString();
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
    EXPECT_FALSE(dmecf().BancoConectado());
    EXPECT_FALSE(QFile::exists(ArquivoAuditoria())) << "an audit database is never created by the store";

    // Back in place, the page opens; an incomplete record with the store
    // closed stops "TOTAIS ECF-TDM" with the store's text, on the menu.
    ASSERT_TRUE(QFile::rename(ArquivoAuditoria() + ".fora", ArquivoAuditoria()));
    dialogos.clear();
    Clica(w->findChild<QPushButton*>(QStringLiteral("ButtonExaminaEcfTdm")));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    dmecf().FechaBancoDeDados();
    VarDbImpEcf.arquivo.clear();
    Clica(E().Button53);
    EXPECT_EQ(Erros(), QStringList{QStringLiteral("ERRO ROTINA (2) Tdmecf::AbreBancoDeDados\n\nERRO ROTINA "
                                                  "Tdmecf::AbreBancoDeDados\n\nVariáveis do objeto VarDbImpEcf estão vazias")});
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_1"));
    EXPECT_EQ(E().DBGrid51->dataSource(), nullptr);
    EXPECT_EQ(Ocupados(), 0);
}

// The import window closes the store behind it; "TOTAIS ECF-TDM" opens it again.
TEST_F(PaginaEcfTdm, TheImportWindowLeavesThePageOnItsMenuAndTheTotalsWorkAfterIt) {
    AbreComCorpus();
    FechaJanelasModais(true);
    Clica(E().Button49);
    FechaJanelasModais(false);
    EXPECT_EQ(abertas, QStringList{QStringLiteral("FrIniImportaECF")});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet15"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_1"));
    EXPECT_FALSE(dmecf().BancoConectado());
    Clica(E().Button53);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_1"));
    EXPECT_EQ(Linhas(E().DBGrid51, {"ANO"}), QStringList{"2015"});
    EXPECT_EQ(E().TotalAnos->text(), QStringLiteral("222.833,69"));
}

// ---- the corpus dump ------------------------------------------------------------

// By hand from the dump: the 136 E14 lines net 225.382,89, of which the two
// cancelled coupons of 24/04 make 2.549,20, so the year shows 222.833,69;
// the 20 E12 lines, all with movement in April, add up to 229.100,29; line
// 12 is the reduction of 01/04 (CRZ 2017, COO 27746, CRO 3, issued
// 01/04/2015 19:02:56, gross 8.614,82), its totalizers lines 32-33 (01T1800
// 8.480,32, DT 134,50), payments lines 610-616 (3.434,71 + 3.745,61 +
// 1.300,00), coupons lines 74-82; coupon 017250 has the items of lines
// 210-211 (562,77 and 653,23).
TEST_F(PaginaEcfTdm, TheDumpWalksDownFromTheYearToTheItemsOfOneCoupon) {
    AbreComCorpus();
    Clica(E().Button53);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_1"));
    EXPECT_EQ(Linhas(E().DBGrid51, {"ANO", "TOTLIQUIDO"}), QStringList{"2015|222833,69"});
    EXPECT_EQ(E().TotalAnos->text(), QStringLiteral("222.833,69"));

    DuploClique(E().DBGrid51, QStringLiteral("ANO"), QStringLiteral("2015"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_2"));
    EXPECT_EQ(Linhas(E().DBGrid52, {"ANO", "MES", "TOT_VENDA_BRUTA"}), QStringList{"2015|4|229100,29"});
    EXPECT_EQ(E().TotalMeses->text(), QStringLiteral("229.100,29"));

    DuploClique(E().DBGrid52, QStringLiteral("MES"), QStringLiteral("4"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_3"));
    const QStringList dias = Linhas(E().DBGrid53, {"DATAMOVIM", "VENDA_BRUTA_DIA"});
    EXPECT_EQ(dias.size(), 20);
    EXPECT_TRUE(dias.contains(QStringLiteral("01/04/2015|8614,82"))) << dias.join(" ").toStdString();
    // The days of April add up to April.
    EXPECT_EQ(E().TotalDias->text(), QStringLiteral("229.100,29"));

    DuploClique(E().DBGrid53, QStringLiteral("DATAMOVIM"), QStringLiteral("01/04/2015"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_4"));
    EXPECT_EQ(Linhas(E().DBGrid54, {"CRZ", "VENDA_BRUTA_DIA"}), QStringList{"2017|8614,82"});
    EXPECT_EQ(E().TotalDia->text(), QStringLiteral("8.614,82"));

    DuploClique(E().DBGrid54, QStringLiteral("CRZ"), QStringLiteral("2017"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_5"));
    EXPECT_EQ(E().PageControlTab15_2_5->ActivePage(), E().AbasReducao[0]);
    QStringList dados;
    for (QLabel* l : E().DadosReducao) dados << l->text();
    // The first reduction of the first batch has key 1.
    EXPECT_EQ(dados, QStringList({"DATAMOVIM: 01/04/2015", "VENDA_BRUTA_DIA: 8614,82", "NUMFAB: " + kFab,
                                  "MODELO: MP-2100 TH FI", "NUMUSUARIO: 1", "CRZ: 2017", "CODIGO: 1", "CODIGOIMP: 1",
                                  "TIPO: E12", "MFADICIONAL: ", "COO: 27746", "CRO: 3", "DATAEMISSAO: 01/04/2015",
                                  "HORAEMISSAO: 19:02:56"}));
    EXPECT_EQ(Totais(), QStringList({"8.614,82", "0,00", "8.480,32", "8.480,32"}));
    EXPECT_EQ(Linhas(E().DBGrid58, {"NUMDOCTO"}).size(), 9);

    DuploClique(E().DBGrid58, QStringLiteral("NUMDOCTO"), QStringLiteral("017250"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_6"));
    EXPECT_EQ(Linhas(E().DBGrid59, {"VLRTOTLIQ"}), (QStringList{"562,77", "653,23"}));
    EXPECT_EQ(E().TotalItens->text(), QStringLiteral("1.216,00"));
    for (int c = 0; c < E().DBGrid59->ColumnCount(); ++c)
        EXPECT_LE(E().DBGrid59->columnWidth(c), 150) << "column " << c;

    // Back from the coupon: the reduction Z on its coupons tab.
    Clica(E().BitBtn57);
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_5"));
    EXPECT_EQ(E().PageControlTab15_2_5->ActivePage(), E().AbasReducao[3]);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// 24/04/2015 (CRZ 2032, line 25): totalizers DT 40,93, Can-T 2.549,20 and
// 01T1800 12.014,57 (lines 58-60); the twelve coupons of lines 164-175, two
// of them cancelled (1.319,72 and 1.229,48), so 12.014,57 are sales, as the
// ECF's own 01T1800 and its payments say.
TEST_F(PaginaEcfTdm, ADayWithCancelledCouponsListsThemAndLeavesThemOutOfTheTotal) {
    AbreComCorpus();
    Clica(E().Button53);
    DuploClique(E().DBGrid51, QStringLiteral("ANO"), QStringLiteral("2015"));
    DuploClique(E().DBGrid52, QStringLiteral("MES"), QStringLiteral("4"));
    DuploClique(E().DBGrid53, QStringLiteral("DATAMOVIM"), QStringLiteral("24/04/2015"));
    DuploClique(E().DBGrid54, QStringLiteral("CRZ"), QStringLiteral("2032"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    QStringList parciais = Linhas(E().DBGrid55, {"TOTPARCIAL", "VLRACUMULADO"});
    std::sort(parciais.begin(), parciais.end());
    EXPECT_EQ(parciais, (QStringList{"01T1800|1201457", "Can-T|254920", "DT|4093"}));
    EXPECT_EQ(Totais(), QStringList({"14.604,70", "0,00", "12.014,57", "12.014,57"}));
    const QStringList cupons = Linhas(E().DBGrid58, {"INDICACANCELA"});
    EXPECT_EQ(cupons.size(), 12);
    EXPECT_EQ(cupons.count(QStringLiteral("S")), 2);
}

// Every return goes up one level and gives its grids back; ten walks down
// and up, Esc pressing each "&Retornar", leave no pooled query taken.
TEST_F(PaginaEcfTdm, EveryReturnGivesItsGridsBackAndTenWalksLeaveThePoolFree) {
    AbreComCorpus();
    ASSERT_EQ(Ocupados(), 0);
    DesceAteCupom();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    for (ui::DBGrid* g : Grades()) EXPECT_NE(g->dataSource(), nullptr) << g->objectName().toStdString();
    EXPECT_EQ(Ocupados(), 9);

    struct Passo {
        QPushButton* retornar;
        const char* sub;
        std::vector<ui::DBGrid*> soltas;  // grids released by this return
    };
    const Passo passos[] = {
        {E().BitBtn57, "TabSheet15_2_5", {E().DBGrid59}},
        {E().BitBtn56, "TabSheet15_2_4", {E().DBGrid55, E().DBGrid56, E().DBGrid57, E().DBGrid58}},
        {E().BitBtn55, "TabSheet15_2_3", {E().DBGrid54}},
        {E().BitBtn54, "TabSheet15_2_2", {E().DBGrid53}},
        {E().BitBtn53, "TabSheet15_2_1", {E().DBGrid52}},
        {E().BitBtn52, "TabSheet15_1", {E().DBGrid51}},
    };
    int ocupados = 9;
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.retornar->objectName().toStdString());
        Clica(p.retornar);
        EXPECT_EQ(Sub(), QString::fromLatin1(p.sub));
        for (ui::DBGrid* g : p.soltas) EXPECT_EQ(g->dataSource(), nullptr) << g->objectName().toStdString();
        ocupados -= int(p.soltas.size());
        EXPECT_EQ(Ocupados(), ocupados);
    }

    for (int volta = 0; volta < 10; ++volta) {
        SCOPED_TRACE(volta);
        DesceAteCupom();
        EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_6"));
        EXPECT_EQ(E().TotalItens->text(), QStringLiteral("1.216,00"));
        for (int i = 0; i < 6; ++i) w->TeclaEsc();
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet15"));
        EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_1"));
        EXPECT_EQ(Ocupados(), 0);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// ---- hand-made rows -------------------------------------------------------------

// On the audit's own store: an empty store shows an empty year list with a
// zero total and a double click on it does nothing. Then two reductions of
// ECF FAB1 with the same counter CRZ 7 (keys 1 and 7, days 10/03 and
// 11/03): the details of key 1 are its own rows, not those of key 7; its
// totalizer of 12345 hundredths is 123,45; of its two coupons the cancelled
// 50,00 is listed and left out; of its coupon's items the cancelled one too.
TEST_F(PaginaEcfTdm, HandMadeRowsShowTheTotalsRulesAndTheReductionPickedByItsKey) {
    Clica(w->findChild<QPushButton*>(QStringLiteral("ButtonExaminaEcfTdm")));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    Clica(E().Button53);
    EXPECT_EQ(Linhas(E().DBGrid51, {"ANO"}), QStringList{});
    EXPECT_EQ(E().TotalAnos->text(), QStringLiteral("0,00"));
    emit E().DBGrid51->doubleClicked(QModelIndex());
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_1"));
    EXPECT_EQ(E().DBGrid52->dataSource(), nullptr);
    Clica(E().BitBtn52);

    const char* const linhas[] = {
        "INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP, TIPO, NUMFAB, CRZ, COO, DATAMOVIM, DATAEMISSAO, VENDABRUDIA) "
        "VALUES (1, 1, 'E12', 'FAB1', 7, 100, '2015-03-10', '2015-03-10', 20000)",
        "INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP, TIPO, NUMFAB, CRZ, COO, DATAMOVIM, DATAEMISSAO, VENDABRUDIA) "
        "VALUES (7, 2, 'E12', 'FAB1', 7, 200, '2015-03-11', '2015-03-11', 99999)",
        "INSERT INTO A113_REGE13 (CODIGO, CODIGOIMP, CODREDZ, NUMFAB, CRZ, TOTPARCIAL, VLRACUMULADO) "
        "VALUES (1, 1, 1, 'FAB1', 7, 'T1', 12345)",
        "INSERT INTO A113_REGE13 (CODIGO, CODIGOIMP, CODREDZ, NUMFAB, CRZ, TOTPARCIAL, VLRACUMULADO) "
        "VALUES (2, 2, 7, 'FAB1', 7, 'T1', 99999)",
        "INSERT INTO A117_REGE17 (CODIGO, CODIGOIMP, CODREDZ, NUMFAB, CRZ, TOTNAOFISCAL, VLRACUMULADO) "
        "VALUES (1, 1, 1, 'FAB1', 7, 'SU', 5)",
        "INSERT INTO A118_REGE18 (CODIGO, CODIGOIMP, CODREDZ, NUMFAB, CRZ, DESCRICAO, VLRACUMULADO) "
        "VALUES (1, 1, 1, 'FAB1', 7, 'Dinheiro', 15000)",
        "INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, DATAINIEMISSAO, TOTLIQUIDO, INDICACANCELA) "
        "VALUES (1, 1, 'FAB1', '000001', '2015-03-10', 5000, 'S')",
        "INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, DATAINIEMISSAO, TOTLIQUIDO, INDICACANCELA) "
        "VALUES (2, 1, 'FAB1', '000002', '2015-03-10', 15000, 'N')",
        "INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM, CODPRODSERV, QUANTIDADE, VLRUNITARIO, VLRTOTLIQ, "
        "DECIMAISQTE, DECIMAISVLR, INDCANCELA) VALUES (1, 1, 2, 'P1', 1, 2500, 2500, 0, 2, 'S')",
        "INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM, CODPRODSERV, QUANTIDADE, VLRUNITARIO, VLRTOTLIQ, "
        "DECIMAISQTE, DECIMAISVLR, INDCANCELA) VALUES (2, 1, 2, 'P2', 1, 15000, 15000, 0, 2, 'N')",
    };
    for (const char* s : linhas) SqlEcf(QString::fromLatin1(s));

    Clica(E().Button53);
    DuploClique(E().DBGrid51, QStringLiteral("ANO"), QStringLiteral("2015"));
    EXPECT_EQ(E().TotalMeses->text(), QStringLiteral("1.199,99"));
    DuploClique(E().DBGrid52, QStringLiteral("MES"), QStringLiteral("3"));
    EXPECT_EQ(E().TotalDias->text(), QStringLiteral("1.199,99"));
    DuploClique(E().DBGrid53, QStringLiteral("DATAMOVIM"), QStringLiteral("10/03/2015"));
    EXPECT_EQ(E().TotalDia->text(), QStringLiteral("200,00"));
    DuploClique(E().DBGrid54, QStringLiteral("CODIGO"), QStringLiteral("1"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(E().DBGrid55, {"CODREDZ", "VLRACUMULADO"}), QStringList{"1|12345"});
    EXPECT_EQ(Totais(), QStringList({"123,45", "0,05", "150,00", "150,00"}));
    EXPECT_EQ(Linhas(E().DBGrid58, {"NUMDOCTO", "TOTLIQUIDO", "INDICACANCELA"}),
              (QStringList{"000001|50|S", "000002|150|N"}));
    DuploClique(E().DBGrid58, QStringLiteral("NUMDOCTO"), QStringLiteral("000002"));
    EXPECT_EQ(Linhas(E().DBGrid59, {"CODPRODSERV", "VLRTOTLIQ", "INDCANCELA"}),
              (QStringList{"P1|25|S", "P2|150|N"}));
    EXPECT_EQ(E().TotalItens->text(), QStringLiteral("150,00"));

    // A day whose reductions went away after the days were listed: an empty
    // grid and a zero total.
    Clica(E().BitBtn57);
    Clica(E().BitBtn56);
    Clica(E().BitBtn55);
    SqlEcf(QStringLiteral("DELETE FROM A112_REGE12 WHERE CODIGO = 7"));
    DuploClique(E().DBGrid53, QStringLiteral("DATAMOVIM"), QStringLiteral("11/03/2015"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_4"));
    EXPECT_EQ(Linhas(E().DBGrid54, {"CRZ"}), QStringList{});
    EXPECT_EQ(E().TotalDia->text(), QStringLiteral("0,00"));
    // A double click on the empty day does nothing.
    emit E().DBGrid54->doubleClicked(QModelIndex());
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet15_2_4"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

}  // namespace
