// The workbench's SINTEGRA page on the audit database of the current
// service: the launchers fill the SINTEGRA and EFD connection records from
// the audit in hand (and from the next one after a switch) and open their
// stores; the record views, the stock reckoning and the cash estimate bind
// their lists to a small store written here, and every "&Retornar" gives its
// grid back; both stock exports ask first and write the files compared with
// ones written by hand.

#include "BancadaTeste.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "audit/TFrAuditoriasSintegra.h"
#include "common/TVarDb.h"
#include "imports/sintegra/TFrIniImportaSintegra.h"
#include "imports/sintegra/TFrInicialEfd.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbefd.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using bancadateste::Bancada;

// Decodes the bytes as Windows-1252, so both sides of a comparison are read alike. A file that
// cannot be opened gives a marker with its path; two unreadable files therefore still compare as
// different.
QString Le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo ") + caminho + QLatin1Char('>');
    const QByteArray b = f.readAll();
    return text::Cp1252::decode(b.constData(), b.size());
}

// The named columns of every row the grid shows, joined by "|".
QStringList Linhas(ui::DBGrid* g, const QStringList& colunas) {
    // No bound or open query gives "<sem dados>", while an open query without rows gives an empty
    // list, so the two cases stay apart.
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active()) return {QStringLiteral("<sem dados>")};
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList v;
        // Trimmed so that the blank padding of fixed-width columns does not enter the comparison.
        for (const QString& c : colunas) v << q->FieldByName(c).AsString().trimmed();
        r << v.join(u'|');
    }
    // The walk moves the grid's own cursor. It is put back on the first row, not on the one it
    // stood on before.
    q->First();
    return r;
}

// The connection records, both stores and the two windows are globals that outlast a test, so this
// fixture empties the records before each test and closes the rest after it.
class PaginaSintegra : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // Emptied, so that the values a test finds were put there by the launcher it ran.
        VarDbImpSinte.Limpa();
        VarDbImpEfd.Limpa();
        // Files to be shown to the user are noted in abertos instead of being opened.
        abridorAnterior = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
    }
    void TearDown() override {
        // The replacement captures this fixture, so the former opener comes back before the
        // fixture goes.
        Rotinasgerais::DefineAbridorArquivo(abridorAnterior);
        // The windows go before the stores they work on are closed. Deleting a null pointer does
        // nothing, so a test that opened neither window passes here as well.
        delete FrInicialEfd;
        delete FrIniImportaSintegra;
        if (dmdbefd().db.Connected()) dmdbefd().FechaBancoDados();
        Tdmdbsint& m = dmdbsint();
        // Pool numbers run from 1 to Quantidade inclusive. Each query is given back before the
        // transaction ends and the database closes, including those a failed test left bound to a
        // grid.
        for (int i = 1; i <= m.pool().Quantidade(); ++i) m.FechaQueryGenerico(m.pool().ds(i));
        if (m.db.Connected()) {
            if (m.tr.InTransaction()) m.tr.Commit();
            m.db.Close();
        }
        Bancada::TearDown();
    }
    TFrAuditorias::Sintegra& S() { return *w->PaginaSintegra; }
    QString Sub() { return S().PageControlTab14->ActivePage()->objectName(); }
    // Pooled queries not in use. Tests take this number first and compare it later to see that a
    // list was given back.
    int Livres() { return dmdbsint().pool().Quantidade() - dmdbsint().pool().Ocupados(); }
    QStringList Sinte() {
        // The expected lists in the tests follow this order: folder, file, server, user, password,
        // CNPJ, year, heading.
        const TVarDbImpSinte& v = VarDbImpSinte;
        return {v.Diretorio, v.Arquivo, v.Servidor, v.Usuario, v.Senha, v.Cnpj, v.Exercicio, v.TextoServico};
    }
    // The SINTEGRA launcher, which also makes the store's tables.
    void AbreSintegra() {
        // The ASSERTs leave only this helper; a test goes on after a failed launch and then fails
        // at its own checks.
        ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ImportaSintegra1Click")));
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
    Rotinasgerais::AbridorArquivo abridorAnterior;
    QStringList abertos;
};

TEST_F(PaginaSintegra, TheLaunchersPointBothStoresAtTheAuditInHandAndAtTheNextOneAfterASwitch) {
    // Kept now, because PastaEmpresa follows servico and will name another folder after the switch
    // below.
    const QString pasta = servico.PastaEmpresa();
    const QString titulo2010 =
        QStringLiteral("ALFA COMERCIO LTDA / 11222333000181 / 290000001 / Exercício de 01/01/2010 a 31/12/2010(0) ()");
    // Starts on another page, so that finding TabSheet14 in front is the launcher's doing.
    w->PageControl1->setActivePage(w->TabSheet9);
    AbreSintegra();
    EXPECT_EQ(Sinte(), QStringList({pasta, "AUD11222333000181_2010.GDB", "LOCALHOST", "SYSDBA", "", "11222333000181", "2010",
                                    titulo2010}));
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet14"));
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_1"));
    EXPECT_EQ(S().Label140->text(), QStringLiteral("OPERAÇÕES SOBRE REGISTROS SINTEGRA IMPORTADOS"));
    EXPECT_TRUE(dmdbsint().db.Connected());
    EXPECT_EQ(dmdbsint().db.params().databaseName, ArquivoAuditoria());
    // The model file is opened by the launcher, and the presence of TIPO75 stands for the tables
    // it makes.
    EXPECT_EQ(ValorNoArquivo("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TIPO75'"), "1");

    // "Examina EFD": the five values, the window on this audit's file.
    QStringList efd;
    QString aberto;
    // Stands in for showing the window and returns at once. The values have to be read in here,
    // because the EFD store is closed again by the time the handler returns. The function stays
    // installed for the second launch below and writes to the same two locals, so it must not run
    // after this test's body.
    JanelaSobDemanda(FrInicialEfd).MostraModal = [&] {
        efd = {VarDbImpEfd.diretorio, VarDbImpEfd.arquivo, VarDbImpEfd.servidor, VarDbImpEfd.usuario, VarDbImpEfd.senha};
        aberto = dmdbefd().db.params().databaseName;
        return 0;
    };
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("Button25Click")));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(efd, QStringList({pasta, "AUD11222333000181_2010.GDB", "LOCALHOST", "SYSDBA", ""}));
    EXPECT_EQ(aberto, ArquivoAuditoria());
    // The EFD store closes with its window; the SINTEGRA store stays open.
    EXPECT_FALSE(dmdbefd().db.Connected());
    EXPECT_TRUE(dmdbsint().db.Connected());
    // The EFD tables land in the same audit file as the SINTEGRA ones.
    EXPECT_EQ(ValorNoArquivo("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'EFD_'"), "22");
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet14"));

    // Another company's audit, with its own database file.
    SqlApl("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) "
           "VALUES (22333444000155, 'BETA MERCADO LTDA', 'BETA', 290000002)");
    SqlApl("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_UF) VALUES (202, 22333444000155, "
           "'BETA LOJA', 290000002, 22333444000155, 'TO')");
    SqlApl("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
           "VALUES (2003, 202, 'EXERCICIO 2012', '2012-01-01', '2012-12-31')");
    {
        // Loads company, establishment and exercise into servico one after the other, reusing one
        // query. The block ends the query's life before the launchers run.
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql("SELECT * FROM AUD_01_EMPRESA WHERE CODIGO = 22333444000155");
        q.Open();
        servico.CarregaEmpresa(q);
        q.Close();
        q.setSql("SELECT * FROM AUD_02_ESTAB WHERE CODIGO = 202");
        q.Open();
        servico.CarregaEstab(q);
        q.Close();
        q.setSql("SELECT * FROM AUD_03_PERIODO WHERE CODIGO = 2003");
        q.Open();
        servico.CarregaExercicio(q);
    }
    // Read after the load, so this is already BETA's folder.
    const QString pastaBeta = servico.PastaEmpresa();
    QDir().mkpath(pastaBeta);
    // The file has to carry the name the launcher builds: AUD, the CNPJ, an underscore and the
    // year of the exercise, here AUD22333444000155_2012.GDB.
    ASSERT_TRUE(CopiaAuditoriaXmlModelo(pastaBeta, QStringLiteral("AUD22333444000155_2012.GDB")));
    // The store is still open on ALFA's file at this point, so the launcher has to move it and not
    // just keep the open connection.
    AbreSintegra();
    EXPECT_NE(pastaBeta, pasta);
    EXPECT_EQ(Sinte(), QStringList({pastaBeta, "AUD22333444000155_2012.GDB", "LOCALHOST", "SYSDBA", "", "22333444000155", "2012",
                                    "BETA MERCADO LTDA / 22333444000155 / 290000002 / Exercício de 01/01/2012 a "
                                    "31/12/2012(0) ()"}));
    EXPECT_EQ(dmdbsint().db.params().databaseName, pastaBeta + "/AUD22333444000155_2012.GDB");
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("Button25Click")));
    // Both locals were overwritten by the second run of the function installed above; ALFA's
    // values here would mean that the window was not shown again.
    EXPECT_EQ(efd, QStringList({pastaBeta, "AUD22333444000155_2012.GDB", "LOCALHOST", "SYSDBA", ""}));
    EXPECT_EQ(aberto, pastaBeta + "/AUD22333444000155_2012.GDB");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(PaginaSintegra, TheMenuEntryThePanelButtonAndThePageOpenWhatTheySay) {
    Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
    // Each case fills exactly one of menu and botao. An empty janela means that no window may
    // open.
    struct Caso {
        const char* menu;    // handler of a menu entry, or
        const char* botao;   // a button of the panel or of the page
        const char* pagina;  // the workbench page in front afterwards
        const char* janela;  // the window that opened, if any
    };
    // Button25 opens its window without changing the page: started from the main page it stays on
    // TabSheet6, while the test above started it on TabSheet14 and stayed there.
    const Caso casos[] = {
        {"ImportaSintegra1Click", nullptr, "TabSheet14", ""},
        {nullptr, "ButtonExaminaSintegras", "TabSheet14", ""},
        {nullptr, "Button25", "TabSheet6", "FrInicialEfd"},
        // The import window, from the page's menu.
        {nullptr, "Button32", "TabSheet14", "FrIniImportaSintegra"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu ? c.menu : c.botao);
        dialogos.clear();
        abertas.clear();
        // Button32 belongs to the SINTEGRA page, so that page is brought up first. The other cases
        // start from the main page.
        if (c.botao == QLatin1String("Button32")) w->ExecutaHandler(QStringLiteral("ImportaSintegra1Click"));
        else w->MostraPaginaPrincipal();
        // Switched on before the click, because a modal window keeps the click from returning
        // until it is closed, and off again right after it.
        FechaJanelasModais(true);
        if (c.menu) {
            QAction* a = w->AcaoMenu(QString::fromLatin1(c.menu));
            ASSERT_TRUE(a && a->isEnabled());
            a->trigger();
        } else {
            auto* b = w->findChild<QPushButton*>(QString::fromLatin1(c.botao));
            ASSERT_TRUE(b && b->isEnabled());
            b->click();
        }
        FechaJanelasModais(false);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(PaginaAtual(), QString::fromLatin1(c.pagina));
        // The joined names show a second, unexpected window as well as an absent one.
        EXPECT_EQ(abertas.join(QLatin1Char(',')), QString::fromLatin1(c.janela));
    }
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_1"));
}

TEST_F(PaginaSintegra, ALauncherWhoseStoreDoesNotOpenShowsTheErrorAndStaysOnItsPage) {
    // The audit's file gone from its folder.
    emp->FechaBancoDeDados();
    ASSERT_TRUE(QFile::rename(ArquivoAuditoria(), ArquivoAuditoria() + ".fora"));
    const QString esperado = QStringLiteral("banco de dados ") + ArquivoAuditoria() + QStringLiteral(" não encontrado");
    for (const char* botao : {"ButtonExaminaSintegras", "Button25"}) {
        SCOPED_TRACE(botao);
        dialogos.clear();
        abertas.clear();
        // Put back in front for each button, so that staying there is checked for both launchers.
        w->PageControl1->setActivePage(w->TabSheet6);
        FechaJanelasModais(true);
        w->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
        FechaJanelasModais(false);
        EXPECT_EQ(Erros(), QStringList{esperado});
        EXPECT_TRUE(abertas.isEmpty()) << abertas.join(" | ").toStdString();
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
        // A failed launch must not leave a new, empty database where the audit's file used to be.
        EXPECT_FALSE(QFile::exists(ArquivoAuditoria()));
    }
    // Neither store may stay half open after the error.
    EXPECT_FALSE(dmdbsint().db.Connected());
    EXPECT_FALSE(dmdbefd().db.Connected());
}

TEST_F(PaginaSintegra, TheRecordViewsListTheExerciseWithTheirHeadingAndGiveTheGridBack) {
    // The launcher makes the TIPO tables, so the inserts have to follow it.
    AbreSintegra();
    // Entries and exits around the exercise 01/01/2010 - 31/12/2010.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (1, 1, '2010-03-10', 11, '1102', 10)");
    // On the last day: inside.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (2, 1, '2010-12-31', 12, '2102', 20)");
    // The day after, and the day before: outside.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (3, 1, '2011-01-01', 13, '1102', 30)");
    // With 1102 and 2102 above, this covers the first digits 1, 2 and 3 of entries; the exits
    // below use 5, 6 and 7. The notes with 3 and 7 fall outside the exercise, so their absence
    // from the lists is due to their dates.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (4, 1, '2009-12-31', 14, '3102', 40)");
    // Exits, the first on the first day.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (5, 1, '2010-01-01', 21, '5102', 50)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (6, 1, '2010-06-15', 22, '6102', 60)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (7, 1, '2011-02-01', 23, '7101', 70)");
    // Coupons: one day of the exercise with its two partial totals, one
    // day after it.
    Sql("INSERT INTO TIPO60M (CODIGO, CODTIPO10, DATAEMISSAO, SERIEFABRICACAO, VALORVENDABRUTA, VALORTOTALEQUIP) "
        "VALUES (1, 1, '2010-05-02', 'ECF1', 100, 150)");
    Sql("INSERT INTO TIPO60M (CODIGO, CODTIPO10, DATAEMISSAO, SERIEFABRICACAO, VALORVENDABRUTA, VALORTOTALEQUIP) "
        "VALUES (2, 1, '2011-01-03', 'ECF1', 5, 5)");
    Sql("INSERT INTO TIPO60A (CODIGO, CODTIPO10, DATAEMISSAO, SERIEFABRICACAO, VALORACUMULADOTOTPARCI) "
        "VALUES (1, 1, '2010-05-02', 'ECF1', 60)");
    Sql("INSERT INTO TIPO60A (CODIGO, CODTIPO10, DATAEMISSAO, SERIEFABRICACAO, VALORACUMULADOTOTPARCI) "
        "VALUES (2, 1, '2010-05-02', 'ECF1', 40.5)");
    EXPECT_EQ(S().Label141->text(), QStringLiteral("registros sintegra"));
    // Taken after the launcher and before the first view, as the level each return has to reach
    // again.
    const int livres = Livres();
    struct Caso {
        QPushButton* botao;
        const char* titulo;
        QStringList colunas;
        QStringList linhas;
    };
    // The last view puts the partial totals of one day and machine beside that day's record: 60 +
    // 40.5 gives 100,5 next to a gross sale of 100. The coupon day of January 2011 appears in
    // neither coupon view.
    const Caso casos[] = {
        {S().Button33, "Notas de Entradas", {"NUMERO", "CFOP", "DATA"}, {"11|1102|10/03/2010", "12|2102|31/12/2010"}},
        {S().Button35, "Notas de Saídas", {"NUMERO", "CFOP", "DATA"}, {"21|5102|01/01/2010", "22|6102|15/06/2010"}},
        {S().Button36, "Saídas por Cupons Fiscais", {"CODIGO", "VALORVENDABRUTA"}, {"1|100"}},
        {S().Button38, "Confere totais registro 60",
         {"DATAEMISSAO", "SERIEFABRICACAO", "VALORACUMULADOTOTPARCI", "CODIGO", "VALORVENDABRUTA", "VALORTOTALEQUIP"},
         {"02/05/2010|ECF1|100,5|1|100|150"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        c.botao->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_2"));
        EXPECT_EQ(S().Label141->text(), QString::fromUtf8(c.titulo));
        // Compares rows and their order, so notes must come by date within the exercise.
        EXPECT_EQ(Linhas(S().DBGrid47, c.colunas), c.linhas);
        // One pooled query in use, whichever view came before.
        EXPECT_EQ(Livres(), livres - 1);
        S().BitBtn47->click();
        EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_1"));
        // Unbinding the grid and giving the query back to the pool are checked separately, since
        // one could happen without the other.
        EXPECT_EQ(S().DBGrid47->dataSource(), nullptr);
        EXPECT_EQ(Livres(), livres);
    }
    // Two views in a row without "&Retornar": the first list is given back.
    S().Button33->click();
    S().Button35->click();
    // Still one query in use after two views. Without giving the first one back it would be two.
    EXPECT_EQ(Livres(), livres - 1);
    S().BitBtn47->click();
    // The menu's "&Retornar" goes to the home page.
    S().BitBtn46->click();
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
}

TEST_F(PaginaSintegra, TheNoteListsNameTheNotesOfTheExerciseThatNoListHolds) {
    AbreSintegra();
    // An entry and an exit of the exercise 01/01/2010 - 31/12/2010.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (1, 1, '2010-03-10', 11, '1102', 10)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (2, 1, '2010-06-15', 21, '5102', 20)");
    // Without CFOP: NULL on the first day, blanks on the last, an empty text
    // between (named by date), and NULL the day after (outside).
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (3, 1, '2010-12-31', 32, '    ', 30)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (4, 1, '2010-01-01', 31, NULL, 40)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (5, 1, '2010-05-05', 34, '', 50)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (6, 1, '2011-01-01', 33, NULL, 60)");
    // A CFOP whose first digit no list takes: "0000" as stored, and 4102.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (7, 1, '2010-02-02', 35, '0', 70)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (8, 1, '2010-04-04', 36, '4102', 80)");
    // The numbers follow the notes' dates: 31 on 01/01, 35 on 02/02, 36 on 04/04, 34 on 05/05 and
    // 32 on 31/12. Note 33 is dated the day after the exercise and is not counted.
    const QString aviso = QStringLiteral("5 nota(s) sem CFOP: fora das listas de entradas e saídas e da estimativa de caixa "
                                         "(número(s) 31, 35, 36, 34, 32)");
    EXPECT_TRUE(S().Label142->isHidden());
    // An empty linhas leaves the rows of that view uncompared; an empty aviso requires the label
    // to be hidden.
    struct Caso {
        QPushButton* botao;
        const char* titulo;
        QStringList linhas;
        QString aviso;  // empty: none shown
    };
    const Caso casos[] = {
        {S().Button33, "Notas de Entradas", {"11|1102"}, aviso},
        {S().Button35, "Notas de Saídas", {"21|5102"}, aviso},
        // Another view after a note list: the note goes.
        {S().Button36, "Saídas por Cupons Fiscais", {}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        c.botao->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(S().Label141->text(), QString::fromUtf8(c.titulo));
        if (!c.linhas.isEmpty()) EXPECT_EQ(Linhas(S().DBGrid47, {"NUMERO", "CFOP"}), c.linhas);
        // isHidden looks at the label's own state. isVisible would also be false just because the
        // window around it is not shown.
        EXPECT_EQ(S().Label142->isHidden(), c.aviso.isEmpty());
        if (!c.aviso.isEmpty()) EXPECT_EQ(S().Label142->text(), c.aviso);
        S().BitBtn47->click();
    }
    // Once every note of the exercise has a CFOP a list takes, the lists
    // name none.
    Sql("UPDATE TIPO50 SET CFOP = '1102' WHERE CODIGO IN (3, 4, 5, 7, 8)");
    S().Button33->click();
    EXPECT_TRUE(S().Label142->isHidden());
    // The five corrected notes now join note 11 by date. Number 21 is an exit and 33 is out of the
    // exercise.
    EXPECT_EQ(Linhas(S().DBGrid47, {"NUMERO"}), (QStringList{"31", "35", "11", "36", "34", "32"}));
    S().BitBtn47->click();
}

class EstoqueSintegra : public PaginaSintegra {
protected:
    // The launcher has to run before the inserts, since it makes the tables they fill. Tests
    // derived from this one find the store open and take their pool level from there.
    void SetUp() override {
        PaginaSintegra::SetUp();
        AbreSintegra();
        // P1: inventory of 31/12/2009 (opening, before the audit's year) and
        // of 31/12/2010 (closing), one entry and one exit. P2: one exit, no
        // inventory.
        Sql("INSERT INTO TIPO75 (CODIGO, CODTIPO10, CODPRODSERV, DESCRICAO, UNIDADE) VALUES (1, 1, 'P1', 'CANETA AZUL', 'UN')");
        Sql("INSERT INTO TIPO75 (CODIGO, CODTIPO10, CODPRODSERV, DESCRICAO, UNIDADE) VALUES (2, 1, 'P2', 'LAPIS', 'CX')");
        // An inventory dated the day before the exercise serves as its opening stock, and one
        // dated its last day as the closing stock.
        Sql("INSERT INTO TIPO74 (CODIGO, CODTIPO10, DATA, CODIGOPRODUTO, QUANTIDADE, VALOR) VALUES (1, 1, '2009-12-31', 'P1', 10, 20)");
        Sql("INSERT INTO TIPO74 (CODIGO, CODTIPO10, DATA, CODIGOPRODUTO, QUANTIDADE, VALOR) VALUES (2, 1, '2010-12-31', 'P1', 4, 8)");
        // The item lines carry no date; the first digit of the CFOP alone makes them an entry or
        // an exit here.
        Sql("INSERT INTO TIPO54 (CODIGO, CODTIPO10, CFOP, CODPRODSERV, QUANTIDADE, VALORPRODUTO) VALUES (1, 1, '1102', 'P1', 5, 10)");
        Sql("INSERT INTO TIPO54 (CODIGO, CODTIPO10, CFOP, CODPRODSERV, QUANTIDADE, VALORPRODUTO) VALUES (2, 1, '5102', 'P1', 8, 24)");
        Sql("INSERT INTO TIPO54 (CODIGO, CODTIPO10, CFOP, CODPRODSERV, QUANTIDADE, VALORPRODUTO) VALUES (3, 1, '5102', 'P2', 2, 3.5)");
    }
};

// Fixes the order of the values in the expected texts. The differences are opening + entries -
// exits - closing, first in units and then in value.
const QStringList kColunasEstoque = {"CODPRODSERV", "DESCRICAO",  "UNIDADE",    "QTE_INICIAL", "QTE_ENTRADAS",
                                     "QTE_SAIDAS",  "QTE_FINAL",  "DIFERENCA_QTE", "VLR_INICIAL", "VLR_ENTRADAS",
                                     "VLR_SAIDAS",  "VLR_FINAL",  "DIFERENCA_VLR"};

TEST_F(EstoqueSintegra, TheStockPerProductAndOfOneProductBindWithNarrowColumnsAndGiveTheirGridsBack) {
    // The level before the list opens; both grids have to be given back to reach it again.
    const int livres = Livres();
    S().Button39->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_3"));
    EXPECT_EQ(S().PageControlTab14_3->ActivePage(), S().TabSheet14_3_1);
    // P1: 10 + 5 - 8 - 4 = 3 units and 20 + 10 - 24 - 8 = -2 in value.
    EXPECT_EQ(Linhas(S().DBGrid48, kColunasEstoque),
              QStringList({"P1|CANETA AZUL|UN|10|5|8|4|3|20|10|24|8|-2", "P2|LAPIS|CX|0|0|2|0|-2|0|0|3,5|0|-3,5"}));
    // Without columns the width loop would pass without checking a thing.
    ASSERT_GT(S().DBGrid48->model()->columnCount(), 0);
    for (int c = 0; c < S().DBGrid48->model()->columnCount(); ++c) EXPECT_LE(S().DBGrid48->columnWidth(c), 250);

    // The double click on P1: its movement line by line.
    S().DBGrid48->DataSet()->First();
    S().DBGrid48DblClick();
    EXPECT_EQ(S().PageControlTab14_3->ActivePage(), S().TabSheet14_3_2);
    // One row per movement, each with a single quantity and its value filled: 10 opening, 5 in, 8
    // out and 4 closing, the same figures the product's row sums up.
    QStringList linhas = Linhas(S().DBGrid49, {"CODPRODSERV", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_FINAL",
                                               "VLR_INICIAL", "VLR_ENTRADAS", "VLR_SAIDAS", "VLR_FINAL"});
    // Sorted as text because the order of the movements is not what is being checked.
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, QStringList({"P1|0|0|0|4|0|0|0|8", "P1|0|0|8|0|0|0|24|0", "P1|0|5|0|0|0|10|0|0",
                                   "P1|10|0|0|0|20|0|0|0"}));
    for (int c = 0; c < S().DBGrid49->model()->columnCount(); ++c) EXPECT_LE(S().DBGrid49->columnWidth(c), 250);
    // The list of products stays bound behind the detail, so two queries are in use at once.
    EXPECT_EQ(Livres(), livres - 2);

    // The detail returns to the list and only then the list to the menu; each step gives back its
    // own grid.
    S().BitBtn50->click();
    EXPECT_EQ(S().DBGrid49->dataSource(), nullptr);
    EXPECT_EQ(S().PageControlTab14_3->ActivePage(), S().TabSheet14_3_1);
    S().BitBtn48->click();
    EXPECT_EQ(S().DBGrid48->dataSource(), nullptr);
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_1"));
    EXPECT_EQ(Livres(), livres);
}

TEST_F(EstoqueSintegra, TheCashEstimateSumsTheMonthsWithNarrowColumnsAndGivesItsGridBack) {
    // March: an entry of 100, an exit of 250, a cancelled exit that moves
    // nothing and coupons of 40. April: coupons of 10 alone.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (1, 1, '2010-03-10', 1, '1102', 100)");
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL) VALUES (2, 1, '2010-03-20', 2, '5102', 250)");
    // With this note the receipts of March would be 1249 instead of 250, so the expected row shows
    // that SITUACAONOTA 'S' keeps it out.
    Sql("INSERT INTO TIPO50 (CODIGO, CODTIPO10, DATA, NUMERO, CFOP, VALORTOTAL, SITUACAONOTA) "
        "VALUES (3, 1, '2010-03-25', 3, '5102', 999, 'S')");
    Sql("INSERT INTO TIPO60A (CODIGO, CODTIPO10, DATAEMISSAO, SERIEFABRICACAO, VALORACUMULADOTOTPARCI) "
        "VALUES (1, 1, '2010-03-05', 'ECF1', 40)");
    Sql("INSERT INTO TIPO60A (CODIGO, CODTIPO10, DATAEMISSAO, SERIEFABRICACAO, VALORACUMULADOTOTPARCI) "
        "VALUES (2, 1, '2010-04-01', 'ECF1', 10)");
    const int livres = Livres();
    S().Button45->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_4"));
    // March: 250 + 40 = 290 received, less 100 paid, leaves 190. April has coupons only and still
    // gets its row, with zeros for the notes. Months without movement do not appear.
    EXPECT_EQ(Linhas(S().DBGrid50, {"ANO", "MES", "RECTO_NF_SAIDAS", "RECTO_ECF", "TOTAL_RECTOS", "PGTO_NF_ENTRADAS",
                                    "SALDO_LIQ_MENSAL"}),
              QStringList({"2010|3|250|40|290|100|190", "2010|4|0|10|10|0|10"}));
    for (int c = 0; c < S().DBGrid50->model()->columnCount(); ++c) EXPECT_LE(S().DBGrid50->columnWidth(c), 250);
    S().BitBtn49->click();
    EXPECT_EQ(S().DBGrid50->dataSource(), nullptr);
    EXPECT_EQ(Sub(), QStringLiteral("TabSheet14_1"));
    EXPECT_EQ(Livres(), livres);
}

TEST_F(EstoqueSintegra, BothExportsAskFirstAndWriteTheFilesWrittenByHand) {
    // The exports write the list on this page, so it has to be opened first.
    S().Button39->click();
    const QString html = pasta.file(QStringLiteral("estoque.html"));
    const QString txt = pasta.file(QStringLiteral("estoque.txt"));
    const QString perguntaHtml = QStringLiteral("exporta os dados abaixo para arquivo no formato HTML?");
    const QString perguntaTxt = QStringLiteral("exporta os dados para TXT?");

    // No at the first question: no chooser, no file.
    for (QPushButton* b : {S().Button46, S().Button47}) {
        SCOPED_TRACE(b->objectName().toStdString());
        dialogos.clear();
        // Just one answer is queued. One dialog shown and none pending mean that the question was
        // asked and that nothing followed the refusal.
        dialogos.answerNo();
        b->click();
        EXPECT_EQ(dialogos.shown().size(), 1);
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
    }
    EXPECT_FALSE(QFile::exists(html));
    EXPECT_FALSE(QFile::exists(txt));

    // HTML: the name typed without its extension gets ".html".
    dialogos.clear();
    // Three answers in the order they are used: yes to the export, the file name, no to viewing
    // it.
    dialogos.answerYes().answerSaveFile(pasta.file(QStringLiteral("estoque"))).answerNo();
    S().Button46->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(), QStringList({perguntaHtml, "exportado para " + html + ". Quer vê-lo?"}));
    // Index 1 is the file chooser, between the two questions; it has to start in the export
    // folder.
    EXPECT_EQ(dialogos.shown().at(1).folder, Rotinasgerais::PastaExportaHtml());
    EXPECT_EQ(Le(html), Le(testsupport::fixturePath(QStringLiteral("audit/sintegra_estoque.html"))));

    // TXT: the export's own question, then the page's, which opens it.
    dialogos.clear();
    // One answer more than for HTML, since two questions follow the chooser: no to the export's
    // own, yes to the page's.
    dialogos.answerYes().answerSaveFile(txt).answerNo().answerYes();
    S().Button47->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(), QStringList({perguntaTxt, "exportado para " + txt + ". Quer vê-lo?",
                                                 "dados exportados para o arquivo\n\n" + txt + ".\n\nQuer vè-lo?"}));
    EXPECT_EQ(dialogos.shown().at(1).folder, Rotinasgerais::PastaExportaTxt());
    EXPECT_EQ(Le(txt), Le(testsupport::fixturePath(QStringLiteral("audit/sintegra_estoque.txt"))));
    // One entry only: the HTML export and the first question of the TXT export were declined, and
    // the page's question opened the file once.
    EXPECT_EQ(abertos, QStringList{txt});
}

// Saves pictures for a person to look at; the test itself only checks that each file could be
// written.
TEST_F(EstoqueSintegra, PicturesOfThePage) {
    // Both revenue codes set: showing the workbench asks for nothing.
    Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
    const QString pastaFotos = testsupport::pagesForReview();
    // The window must be shown and its pending events handled before the grab, so that the layout
    // and contents of the new size are in the picture.
    auto foto = [&](const char* nome) {
        w->resize(1280, 800);
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(pastaFotos + "/bancada_sintegra_" + nome + ".png"));
    };
    foto("menu");
    S().Button39->click();
    foto("estoque");
    // Gives the list back before the window is hidden, so TearDown finds the grid unbound.
    S().BitBtn48->click();
    w->hide();
}

}  // namespace
