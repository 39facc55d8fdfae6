/*
 * Runs the query module Tdmarquivosapl against a new copy of the model application database for
 * each fixture test, and checks the rows it lists, the records it loads, the texts it raises and
 * the reports it makes. The fixture gives its connection and transaction to dm and puts a recorder
 * in the place of the message window, so reports end up in relatos. A listing hands out a data
 * source and its query from a pool of 45 pairs, busy while the query is open. Tests read the pair
 * and give it back with FechaQueryGenerico, and many end by checking that none is left busy.
 */
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/application/Tdmdbapl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "reports/RelatoriosComum.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/TInfServico.h"
#include "records/TListaParamBrevanton.h"
#include "text/TextoNaJanela.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace Geralbrevanton;

namespace {

const QString kSenha = QStringLiteral("masterkey");
// Raised when no pair is free. Tests compare it alone or behind a method's own heading, which
// shows whether that method passes the text on as it is or wraps it.
const QString kEsgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// One call of the message window. The single-text form of EnviaComandoDb leaves its statement in
// detalhe, while the list form and the listings leave their SQL in linhas.
struct Relato {
    QString mensagem;
    QStringList linhas;
    QString detalhe;
};

// Fixture with one connection and one transaction, shared by the test's own statements and by dm.
// A test that ends the transaction must start it again before it uses dm or Sql.
class DmArquivosAplTest : public ::testing::Test {
protected:
    void SetUp() override {
        scope = std::make_unique<ui::DialogsScope>(dialogs);
        arquivo = programa.file(QStringLiteral("APL.GDB"));
        // A failed copy stops SetUp and skips the test body, but TearDown still runs, with db
        // never opened.
        ASSERT_TRUE(CopiaAplicacaoModelo(programa.path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = arquivo;
        p.password = kSenha;
        db.setParams(p);
        db.Open();
        db.DefaultTransaction().StartTransaction();
        // dm receives db's default transaction itself, so what Sql writes is in the same
        // transaction that dm reads through.
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        // The recorder holds this fixture's address, so the earlier one is kept and put back in
        // TearDown before the fixture goes away.
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString& d) { relatos.push_back({m, l, d}); });
    }
    void TearDown() override {
        TFrMensBrevanton2::DefineRelator(anterior);
        // dm lets go of the connection and transaction before they are committed and closed below.
        dm.AtribuiDb(nullptr, nullptr);
        // Both states are asked for because SetUp may have stopped before opening, and a test may
        // have left no transaction running.
        if (db.Connected()) {
            if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
            db.Close();
        }
        scope.reset();
    }

    void Sql(const QString& s) {
        // CommitRetaining makes the change permanent while the transaction stays active with its
        // context, so dm can go on without a new StartTransaction. Tests that change a table's
        // structure add a full Commit and a new start.
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    // Values of one column over the rows of an open dataset.
    static QStringList Coluna(ui::DataSource* ds, const QString& campo) {
        // Leaves the query open at its end, so several columns can be read one after the other and
        // the caller still has to release the pair. A null field comes out as an empty text.
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(campo).AsString();
        return r;
    }
    // The SQL lines of an open pair, read without touching the query.
    static QStringList Linhas(ui::DataSource* ds) { return std::as_const(*ds->DataSet()).SQL(); }
    // Runs f, expecting ErroConsulta; returns its text.
    template <class F>
    QString Erro(F f) {
        // Turns each outcome into a text. An ErroConsulta gives its plain message, another
        // exception is marked by a prefix, and no exception gives its own marker. A test for
        // equality or for a prefix thus also checks the exception type, while a test that only
        // excludes the last marker accepts any standard exception.
        try {
            f();
        } catch (const consulta::ErroConsulta& e) {
            return e.message();
        } catch (const std::exception& e) {
            return QStringLiteral("<outra exceção> ") + QString::fromUtf8(e.what());
        }
        return QStringLiteral("<nada lançado>");
    }

    // User 1 (ZULMIRA) has signature rows for reports 30 and 31, default signatures for prefixes
    // 12 and 7'A, and the sets 4 and 5. User 2 (ALBERTO) has a default signature for prefix 12 as
    // well, so a lookup by prefix that forgot the user could answer the wrong row.
    void Usuarios() {
        Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, CADASTRO) VALUES (1, 'ZULMIRA', 'AUDITORA', 77)");
        Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, CADASTRO) VALUES (2, 'ALBERTO', 'AGENTE', 88)");
        Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, LARGURA_ASSINA) "
            "VALUES (1, 1, 30, 'a.bmp', 120)");
        Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, LARGURA_ASSINA) "
            "VALUES (2, 1, 31, 'b.bmp', 130)");
        // The stored path names a folder of another place. The picture tests expect only its file
        // name, assina.png, to be used, within the images folder. Top 7 and left 9 differ, so
        // swapped coordinates would show.
        Sql("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, PATH_ASSINA, "
            "LARGURA_ASSINA, ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) "
            "VALUES (1, 1, 'TERMO', 2, '12', 'C:\\OUTRA\\PASTA\\assina.png', 40, 20, 7, 9, 1)");
        Sql("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, PATH_ASSINA) "
            "VALUES (2, 1, 'INTIMACAO', 1, '7''A', 'x.png')");
        Sql("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, PATH_ASSINA, "
            "STRETCH_ASSINA) VALUES (3, 2, 'TERMO', 1, '12', 'falta.png', 0)");
        // Set 5 goes in before set 4, and report R2 before R1 below, so a listing that merely kept
        // the order of insertion would fail.
        Sql("INSERT INTO AA003_01USUAR_ASSCAB (CODIGO, CODUSUARIO, DESCRICAO) VALUES (5, 1, 'SEGUNDA')");
        Sql("INSERT INTO AA003_01USUAR_ASSCAB (CODIGO, CODUSUARIO, DESCRICAO) VALUES (4, 1, 'PRIMEIRA')");
        Sql("INSERT INTO AA003_01USUAR_ASSCAB (CODIGO, CODUSUARIO, DESCRICAO) VALUES (6, 2, 'OUTRO')");
        Sql("INSERT INTO AA003_02USUAR_ASSDET (CODIGO, COD_ASS_CAB, RELATORIO, N_ORDEM, PREFIXO) "
            "VALUES (1, 4, 'R2', 2, '2')");
        Sql("INSERT INTO AA003_02USUAR_ASSDET (CODIGO, COD_ASS_CAB, RELATORIO, N_ORDEM, PREFIXO) "
            "VALUES (2, 4, 'R1', 1, '1')");
        Sql("INSERT INTO AA003_02USUAR_ASSDET (CODIGO, COD_ASS_CAB, RELATORIO, N_ORDEM, PREFIXO) "
            "VALUES (3, 5, 'R3', 1, '3')");
    }

    // Two companies; company 10 has establishments 100 (two exercises in
    // 2019, one in 2020, named in service order 500 of two batches) and 101
    // (no exercise, no service order, no state registration); company 20
    // has establishment 200 whose CNPJ is in the taxpayer register.
    void Empresas() {
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (10, 'BETA LTDA', 'BETA', 111)");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (20, 'ALFA SA', 'ALFA', 222)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_MUNICIPIO, END_UF) VALUES (100, 10, 'BETA MATRIZ', 111, 11222333000181, 'RUA', 'DAS FLORES', "
            "'MACEIO', 'AL')");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (101, 10, 'BETA FILIAL', "
            "11222333000262)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) VALUES (200, 20, 'ALFA UNICA', "
            "222, 44555666000100)");
        // The exercise codes do not follow the start dates: code 1 starts in 2020, codes 2 and 3
        // in 2019. An order by start therefore gives 2, 3, 1.
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1, 100, 'SEGUNDO', '2020-01-01', '2020-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (2, 100, 'PRIMEIRO', '2019-01-01', '2019-06-30')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (3, 100, 'PRIMEIRO B', '2019-07-01', '2019-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (4, 200, 'ALFA', '2018-01-01', '2018-12-31')");
        // The two order tables hold the same number 500 but differ in date (1 and 5 March) and in
        // CAMPO1 (9 and 8), so a test can tell which table a value was read from.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CODIGOIMP) "
            "VALUES (500, '2021-03-01', '2019-01-01', '2020-12-31', 9, 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, CAMPO1, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (500, 8, '2021-03-05', '2019-01-01', '2020-12-31', 1)");
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 111, 1)");
        // This link belongs to batch 2, for which no order row is inserted. Listings that match
        // orders within the batch give a second row for registration 111 with empty order columns.
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 111, 2)");
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (1, 44555666000100, 0, 0, 'ALFA SA', 222)");
    }

    // Members are destroyed in reverse order: dm goes before the database it works on, and the
    // folder object last, after the database whose file lies in it.
    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::DialogsScope> scope;
    QString arquivo;
    fb::Database db;
    Tdmarquivosapl dm;
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator anterior;
};

// ------------------------------------------------------------------- pool

TEST_F(DmArquivosAplTest, PoolHandsOutTheFirstFreePairAndTakesItBackEveryWay) {
    // Pairs are numbered from 1. The test takes three and gives one back by data source, one by
    // query and one through a grid, then checks that the lowest free pair is the one offered.
    consulta::QueryPool& pool = dm.pool();
    ASSERT_EQ(pool.Quantidade(), 45);
    // Asking for a free pair does not take it; it becomes busy when its query is opened. That is
    // why the first listing below still gets pair 1.
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), pool.ds(1));

    // Pairs 1 and 3 busy, 2 free: pair 2 comes next.
    std::vector<ui::DataSource*> abertos;
    for (int i = 0; i < 3; ++i) abertos.push_back(dm.AaCadUsuarios(QString()));
    EXPECT_EQ(abertos[0], pool.ds(1));
    EXPECT_EQ(abertos[2], pool.ds(3));
    EXPECT_EQ(abertos[0]->DataSet(), pool.qr(1));
    dm.FechaQueryGenerico(abertos[1]);
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), pool.ds(2));

    // By dataset: a filter set by the window is gone after the release.
    fb::Query* q3 = abertos[2]->DataSet();
    // A filter that refuses each row: were it to outlive the release, the next user of the pair
    // would see an empty list.
    q3->setFilter([](const fb::Query&, int) { return false; });
    q3->setFiltered(true);
    dm.FechaQueryGenerico(q3);
    EXPECT_FALSE(q3->Active());
    EXPECT_FALSE(q3->Filtered());
    // Pairs 2 and 3 are free at this point and pair 1 is still busy, so the two calls get exactly
    // these, the second on the query that had the filter.
    ASSERT_EQ(dm.CsParametrosApl(QString()), pool.ds(2));
    ASSERT_EQ(dm.CsParametrosApl(QString()), pool.ds(3));
    // The handler was removed, not just switched off.
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'X', 'Y')");
    // Reopened to fetch the row just inserted. With filtering switched on again and no handler
    // left, the row passes and the count is 1; the old handler would have made it 0.
    q3->Close();
    q3->Open();
    q3->setFiltered(true);
    EXPECT_EQ(q3->RecordCount(), 1);

    // By grid: the grid is detached, its query closed.
    ui::DBGrid grade;
    grade.setDataSource(abertos[0]);
    dm.LiberaGrade(&grade);
    EXPECT_EQ(grade.dataSource(), nullptr);
    EXPECT_FALSE(pool.qr(1)->Active());

    // Nothing given: nothing happens.
    dm.FechaQueryGenerico(static_cast<ui::DataSource*>(nullptr));
    dm.FechaQueryGenerico(static_cast<fb::Query*>(nullptr));
    // The grid was detached above and has no data source any more, so a second release must do
    // nothing.
    dm.LiberaGrade(&grade);
    // Pairs 2 and 3, opened by CsParametrosApl, are the two still busy.
    EXPECT_EQ(pool.Ocupados(), 2);
    EXPECT_TRUE(relatos.empty());
}

// Opens all 45 pairs and calls methods of different kinds. Those that take a pair directly raise
// the pool's text unchanged and report nothing; those that go through another method put their own
// heading before it.
TEST_F(DmArquivosAplTest, FullPoolRaisesWithoutReportAndTheFreedPairIsTheNextOneHandedOut) {
    std::vector<ui::DataSource*> abertos;
    for (int i = 0; i < 45; ++i) abertos.push_back(dm.AaCadUsuarios(QString()));
    EXPECT_EQ(dm.pool().Ocupados(), 45);
    // This call only looks for a pair, so a full pool gives null where the listings raise.
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), nullptr);

    // Listings, loaders, checks and value readers all stop at once.
    EXPECT_EQ(Erro([&] { dm.AaCadUsuarios(QString()); }), kEsgotado);
    EXPECT_EQ(Erro([&] { dm.AaUsuarioCadastrado("1"); }), kEsgotado);
    EXPECT_EQ(Erro([&] { dm.ObtemDadosEmp("10"); }), kEsgotado);
    EXPECT_EQ(Erro([&] { dm.ValorDetermParamApl(1, "A"); }), kEsgotado);
    EXPECT_TRUE(relatos.empty());
    // The parameter writer hands it on under its own prefix.
    EXPECT_EQ(Erro([&] { dm.GravaParametros(1, "A", "B"); }),
              QStringLiteral("ERRO ROTINA Tdmarquivosapl::GravaParametros\n") + kEsgotado);
    // Methods that borrow through another method report it under their text.
    EXPECT_EQ(Erro([&] { dm.StringPeriodoAnos("100"); }),
              QStringLiteral("erro rotina Tdmarquivosapl::StringPeriodoAnos:") + kEsgotado);
    // The single report comes from StringPeriodoAnos, so neither the direct calls nor
    // GravaParametros reported anything. The text reported and the text raised have different
    // headings, which is why each is compared by itself.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, QStringLiteral("ERRO ROTINA Tdmarquivosapl::StringPeriodoAnos: ") + kEsgotado);
    EXPECT_TRUE(relatos[0].linhas.isEmpty());

    // Index 16 is pair 17. It is the only free one, so the next listing must get the very same
    // data source and the pool is full again.
    dm.FechaQueryGenerico(abertos[16]);
    EXPECT_EQ(dm.AaCadUsuarios(QString()), abertos[16]);
    EXPECT_EQ(dm.pool().Ocupados(), 45);
}

// Fills a second pool on the same connection and transaction. Its 45 open queries must not count
// in dm's pool, which still offers its first pair.
TEST_F(DmArquivosAplTest, TwoPoolsOnOneConnectionAreIndependent) {
    consulta::QueryPool outro;
    outro.AtribuiDb(&db, &db.DefaultTransaction());
    for (int i = 0; i < 45; ++i) {
        // The query has to be opened within the loop: a pair that was only asked for stays free
        // and would be handed out again on the next turn.
        fb::Query* q = outro.PegaQueryLivre()->DataSet();
        q->setSql("SELECT * FROM AA002_CADUSUARIOS");
        q->Open();
    }
    EXPECT_EQ(Erro([&] { outro.PegaQueryLivre(); }), kEsgotado);
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), dm.pool().ds(1));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// --------------------------------------------------------------- commands

TEST_F(DmArquivosAplTest, CommandsAreCommittedAndFailuresShowTheStatementThenRaise) {
    // The colon stands inside a quoted value and must reach the table as it is, without being
    // taken for the start of a parameter name.
    dm.EnviaComandoDb(QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'A:B', 'x')"));
    // The three lines are one statement, not three commands.
    dm.EnviaComandoDb(QStringList{"INSERT INTO PARAMETROS (GRUPO, NOME, VALOR)", "VALUES", "(2, 'C', 'y')"});
    // Another connection sees both rows: they were committed.
    {
        // A connection with a transaction of its own sees only committed rows, so a count of 2
        // proves the commit, which a query through dm could not do.
        fb::Database outra(db.params());
        outra.Open();
        fb::Query q(outra);
        q.setSql("SELECT COUNT(*) FROM PARAMETROS");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 2);
        q.Close();
        outra.Close();
    }

    // The text raised and the message reported are the same. The statement goes along separately:
    // in detalhe for the single text, in linhas for the list form below.
    const QString texto = Erro([&] { dm.EnviaComandoDb(QStringLiteral("INSERT INTO NAO_EXISTE VALUES (1)")); });
    EXPECT_TRUE(texto.startsWith("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb( const AnsiString& : \n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("NAO_EXISTE"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, texto);
    EXPECT_EQ(relatos[0].detalhe, QStringLiteral("INSERT INTO NAO_EXISTE VALUES (1)"));

    const QStringList linhas{"UPDATE PARAMETROS", "SET NAO_HA = 1", "WHERE GRUPO = 1"};
    const QString texto2 = Erro([&] { dm.EnviaComandoDb(linhas); });
    EXPECT_TRUE(texto2.startsWith("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb( TStringList* ): \n"));
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_EQ(relatos[1].mensagem, texto2);
    EXPECT_EQ(relatos[1].linhas, linhas);
    // What ran before the failures stays.
    EXPECT_EQ(dm.ValorDetermParamApl(1, "A:B"), "x");
}

// A statement refused for a value of megabytes (a company file's name read
// from a file chosen by mistake) is shown by its start and its length, alone
// and within a unit of commands.
TEST_F(DmArquivosAplTest, ARefusedStatementOfMegabytesIsShownByItsStartAndLength) {
    // Longer than a million characters, and refused by the database. The statement reported should
    // be its first part, an ellipsis and the full length, here 1000063: 61 characters before the
    // value, 1000000 in it and 2 after.
    const QString sql = QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'N', '") +
                        QString(1000000, QLatin1Char('n')) + QStringLiteral("')");
    const QString inicio = QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'N', 'nnn");
    const QString fim = QStringLiteral("n… (%1 caracteres)").arg(sql.size());
    EXPECT_NE(Erro([&] { dm.EnviaComandoDb(sql); }), "<nada lançado>");
    EXPECT_NE(Erro([&] { dm.EnviaComandosDbUnidade(QStringList{sql}); }), "<nada lançado>");
    ASSERT_EQ(relatos.size(), 2u);
    for (const Relato& r : relatos) {
        EXPECT_TRUE(r.detalhe.startsWith(inicio)) << r.detalhe.left(80).toStdString();
        EXPECT_TRUE(r.detalhe.endsWith(fim)) << r.detalhe.right(80).toStdString();
        // The start kept may fill at most one line of the window, so the whole detail is never
        // longer than that line plus the closing text with the length.
        EXPECT_LE(r.detalhe.size(), text::kLarguraDaLinhaNaJanela + fim.size());
        EXPECT_LT(r.mensagem.size(), 4000) << r.mensagem.left(200).toStdString();
    }
    // An empty answer shows that neither attempt stored a value for the parameter.
    EXPECT_EQ(dm.ValorDetermParamApl(3, "N"), "");
}

// With an empty order text the SQL is the bare SELECT; with a column, one more line is added at
// the end. A table name that carries a second statement and a name that does not exist must both
// raise and leave no pair busy.
TEST_F(DmArquivosAplTest, AbreTabelaOrdersOnlyWhenAskedAndRefusesUnknownNames) {
    Usuarios();
    ui::DataSource* ds = dm.AbreTabela(AA002_CADUSUARIOS, QString());
    EXPECT_EQ(Linhas(ds), QStringList{"SELECT * FROM AA002_CADUSUARIOS"});
    dm.FechaQueryGenerico(ds);
    ds = dm.AbreTabela(AA002_CADUSUARIOS, "NOME");
    EXPECT_EQ(Linhas(ds).last(), "order by NOME");
    EXPECT_EQ(Coluna(ds, "NOME"), (QStringList{"ALBERTO", "ZULMIRA"}));
    dm.FechaQueryGenerico(ds);
    EXPECT_NE(Erro([&] { dm.AbreTabela("AA002_CADUSUARIOS; DELETE FROM PARAMETROS", QString()); }),
              "<nada lançado>");
    EXPECT_NE(Erro([&] { dm.AbreTabela("TABELA_QUE_NAO_HA", QString()); }), "<nada lançado>");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------------------- parameters

TEST_F(DmArquivosAplTest, ParameterIsInsertedOnceThenUpdatedAndKeepsApostrophes) {
    // A parameter that does not exist gives the empty text and no exception.
    EXPECT_EQ(dm.ValorDetermParamApl(1, "DataIniAPDataEmissao"), "");
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    dm.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
    EXPECT_EQ(dm.ValorDetermParamApl(1, "DataIniAPDataEmissao"), "01/01/2016");
    dm.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2017");
    EXPECT_EQ(dm.ValorDetermParamApl(1, "DataIniAPDataEmissao"), "01/01/2017");
    // The other group is another setting.
    EXPECT_EQ(dm.ValorDetermParamApl(2, "DataIniAPDataEmissao"), "");

    // The apostrophes are in both name and value, so the lookup and the write each have to quote
    // them properly.
    dm.GravaParametros(2, "D'AVILA", "O'NEIL");
    EXPECT_EQ(dm.ValorDetermParamApl(2, "D'AVILA"), "O'NEIL");

    // A row stored with the empty text is updated, not doubled.
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'VAZIO', '')");
    // Whether to insert or update depends on the row being there, not on its value. The listing
    // below has just one VAZIO, so the empty row was found and updated.
    dm.GravaParametros(1, "VAZIO", "cheio");

    ui::DataSource* ds = dm.CsParametrosApl(QString());
    EXPECT_EQ(Linhas(ds).last(), "ORDER BY GRUPO, NOME");
    // Group 1 comes first with its names in order, then group 2; by name alone D'AVILA would not
    // be last.
    EXPECT_EQ(Coluna(ds, "NOME"), (QStringList{"DataIniAPDataEmissao", "VAZIO", "D'AVILA"}));
    EXPECT_EQ(Coluna(ds, "VALOR"), (QStringList{"01/01/2017", "cheio", "O'NEIL"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.CsParametrosApl("GRUPO DESC, NOME");
    // Output columns of the result are ordered by their position.
    EXPECT_EQ(Linhas(ds).last(), "ORDER BY 1 DESC, 2");
    EXPECT_EQ(Coluna(ds, "NOME"), (QStringList{"D'AVILA", "DataIniAPDataEmissao", "VAZIO"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.CsParametrosEmp();
    // Only the row of group 2 is left, which is the group the company's parameters are kept in.
    EXPECT_EQ(Coluna(ds, "NOME"), QStringList{"D'AVILA"});
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(DmArquivosAplTest, EmptyAndBlankParameterValuesAreStoredAsTheyAre) {
    dm.GravaParametros(1, "VERSAO", "1.0.1");
    dm.GravaParametros(1, "VERSAO", QString());  // an existing row takes the empty text
    dm.GravaParametros(1, "NOVO", "   ");         // a new row keeps its blanks
    dm.GravaParametros(1, "NOVO", "");            // found although blank: updated, not doubled
    dm.GravaParametros(1, "OUTRO", "");           // a new row with the empty text
    // The rows are read through the listing because ValorDetermParamApl answers the empty text
    // both for an empty value and for a missing row. Three names for five writes show that no row
    // was doubled.
    ui::DataSource* ds = dm.CsParametrosApl(QString());
    EXPECT_EQ(Coluna(ds, "NOME"), (QStringList{"NOVO", "OUTRO", "VERSAO"}));
    EXPECT_EQ(Coluna(ds, "VALOR"), (QStringList{"", "", ""}));
    dm.FechaQueryGenerico(ds);
    dm.GravaParametros(1, "OUTRO", "   ");
    EXPECT_EQ(dm.ValorDetermParamApl(1, "OUTRO"), "   ");
}

// Drops the table so that the reader itself fails. The reader reports its SQL and raises the same
// text; the listing CsParametrosEmp raises only.
TEST_F(DmArquivosAplTest, ParameterReaderFailureShowsItsSqlWithItsOwnPrefix) {
    Sql("DROP TABLE PARAMETROS");
    // Sql commits while keeping the transaction's context. The full commit and new start let the
    // reader work in a transaction begun after the table was gone.
    db.DefaultTransaction().Commit();
    db.DefaultTransaction().StartTransaction();
    const QString texto = Erro([&] { dm.ValorDetermParamApl(1, "X"); });
    EXPECT_TRUE(texto.startsWith("erro rotina dmarquivosapl::ValorDetermParamApl:")) << texto.toStdString();
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, texto);
    EXPECT_EQ(relatos[0].linhas, (QStringList{"SELECT VALOR FROM PARAMETROS", "WHERE GRUPO = 1 AND NOME = 'X'"}));
    EXPECT_TRUE(Erro([&] { dm.CsParametrosEmp(); }).startsWith("ERRO ROTINA Tdmarquivosapl::CsParametrosEmp\n"));
    EXPECT_EQ(relatos.size(), 1u);  // handling R shows nothing
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(DmArquivosAplTest, SaversWriteTheServiceListsAndTheGlobalList) {
    // servico and ParametrosApl are shared by the whole program, so they are filled here and
    // emptied at the end; values left behind would reach other tests. The company list is saved
    // under group 2. OUTRO is only in the global list, with its group 3, so its presence shows
    // that this list was written too.
    servico.ParamEmp = QStringList{"SALDO=10", "MES=3"};
    servico.ParamApl = QStringList{"VERSAO_APL=1.0.1"};
    ParametrosApl.Limpa();
    ParametrosApl.AdicionaItem("1", "VERSAO_APL", "1.0.1");
    ParametrosApl.AdicionaItem("3", "OUTRO", "z");
    dm.SalvaParametrosEmp();
    dm.SalvaParametrosApl();
    EXPECT_EQ(dm.ValorDetermParamApl(2, "SALDO"), "10");
    EXPECT_EQ(dm.ValorDetermParamApl(2, "MES"), "3");
    EXPECT_EQ(dm.ValorDetermParamApl(1, "VERSAO_APL"), "1.0.1");
    EXPECT_EQ(dm.ValorDetermParamApl(3, "OUTRO"), "z");

    // The rewrite of the whole table goes through the module that owns it
    // when one is given.
    int chamadas = 0;
    // Once a writer is defined, SalvaParametrosApl calls it. Its exception is of another type, yet
    // Erro returns it without the marker for such types, so the method must have turned it into an
    // ErroConsulta under its own heading.
    dm.DefineGravadorParametrosApl([&] {
        ++chamadas;
        throw std::runtime_error("falhou");
    });
    EXPECT_EQ(Erro([&] { dm.SalvaParametrosApl(); }), "ERRO ROTINA Tdmarquivosapl::SalvaParametrosApl\nfalhou");
    EXPECT_EQ(chamadas, 1);
    ParametrosApl.Limpa();
    servico.ParamEmp.clear();
    servico.ParamApl.clear();
}

// ------------------------------------------ users, signatures and registers

TEST_F(DmArquivosAplTest, UsersAndSignaturesAreListedAndLoaded) {
    Usuarios();
    ui::DataSource* ds = dm.AaCadUsuarios(QString());
    EXPECT_EQ(Coluna(ds, "NOME"), (QStringList{"ALBERTO", "ZULMIRA"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.AaCadUsuarios("CODIGO DESC");
    EXPECT_EQ(Coluna(ds, "CODIGO"), (QStringList{"2", "1"}));
    dm.FechaQueryGenerico(ds);

    // The loaders return a record with a flag instead of raising when no row is found, as code 9
    // shows; callers have to look at the flag before the fields.
    const TInfUsuario u = dm.AaObtemDadosCadUsuario("1");
    EXPECT_TRUE(u.ok);
    EXPECT_EQ(u.NOME, "ZULMIRA");
    EXPECT_EQ(u.FUNCAO, "AUDITORA");
    EXPECT_EQ(u.CADASTRO, "77");
    EXPECT_FALSE(dm.AaObtemDadosCadUsuario("9").ok);
    EXPECT_TRUE(dm.AaUsuarioCadastrado("2"));
    EXPECT_FALSE(dm.AaUsuarioCadastrado("0"));

    // The key is the user together with the report: user 1 has reports 30 and 31, and user 2 has
    // none, so the same report gives nothing for user 2.
    const TInfUsuarioAssinatura a = dm.AaObtemDadosCadUsuarioAssina("1", "31");
    EXPECT_TRUE(a.Ok());
    EXPECT_EQ(a.PATH_ASSINA, "b.bmp");
    EXPECT_EQ(a.LARGURA_ASSINA, 130);
    EXPECT_FALSE(dm.AaObtemDadosCadUsuarioAssina("2", "31").Ok());

    const TInfAssinaPadrao p = dm.ObtemAssinaPadraoRelat("1", "12");
    EXPECT_TRUE(p.Ok());
    EXPECT_EQ(p.RELATORIO, "TERMO");
    EXPECT_EQ(p.CODIGO, 1);
    // The prefix is stored with an apostrophe, 7'A, and belongs to user 1 alone; the check for
    // user 2 further down must therefore be false.
    EXPECT_EQ(dm.ObtemAssinaPadraoRelat("1", "7'A").CODIGO, 2);
    EXPECT_FALSE(dm.ObtemAssinaPadraoRelat("1", "99").Ok());
    EXPECT_TRUE(dm.ExisteRelotPreviPrefixo("2", "12"));
    EXPECT_FALSE(dm.ExisteRelotPreviPrefixo("2", "7'A"));

    ds = dm.AssPadraoUsuarioRels("1", QString());
    EXPECT_EQ(Coluna(ds, "RELATORIO"), (QStringList{"INTIMACAO", "TERMO"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.AssAdicionaisUsuario("1", QString());
    EXPECT_EQ(Coluna(ds, "DESCRICAO"), (QStringList{"PRIMEIRA", "SEGUNDA"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.AssAdicionaisUsuarioRelats("4", QString());
    EXPECT_EQ(Coluna(ds, "RELATORIO"), (QStringList{"R1", "R2"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.AssAdicionaisUsuarioRelats("4", "N_ORDEM DESC");
    // Detail R2 has N_ORDEM 2 and R1 has 1, so falling order puts R2 first, the reverse of the
    // default above.
    EXPECT_EQ(Coluna(ds, "RELATORIO"), (QStringList{"R2", "R1"}));
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

// The column mostra separates two ways of failing: methods that report the text with their SQL and
// then raise it, and listings that raise it and report nothing. In both, the text begins with the
// method's heading and the pair is free afterwards.
TEST_F(DmArquivosAplTest, CodesThatAreNoNumbersFailWithTheMethodsTextAndSql) {
    struct Caso {
        const char* nome;
        std::function<void()> chama;
        QString prefixo;
        bool mostra;
    };
    const std::vector<Caso> casos = {
        {"user check", [&] { dm.AaUsuarioCadastrado("1 OR 1=1"); },
         "erro rotina Tdmarquivosapl::AaUsuarioCadastrado: \n", true},
        {"user loader", [&] { dm.AaObtemDadosCadUsuario(""); }, "erro rotina Tdmarquivosapl::AaObtemDadosCadUsuario: ",
         true},
        {"signature listing", [&] { dm.AssPadraoUsuarioRels("x", ""); },
         "erro rotina Tdmarquivosapl::AssPadraoUsuarioRels: ", true},
        {"company loader", [&] { dm.ObtemDadosEmp("10;"); }, "ERRO ROTINA Tdmarquivosapl::ObtemDadosEmp: ", true},
        {"listing R", [&] { dm.AaCadUsuarios("NAO_HA_COLUNA"); }, "ERRO Tdmarquivosapl::AaCadUsuarios\n", false},
    };
    for (const Caso& c : casos) {
        // Emptied for each case, since the count of reports is checked per case.
        relatos.clear();
        const QString texto = Erro(c.chama);
        EXPECT_TRUE(texto.startsWith(c.prefixo)) << c.nome << ": " << texto.toStdString();
        if (c.mostra) {
            ASSERT_EQ(relatos.size(), 1u) << c.nome;
            EXPECT_EQ(relatos[0].mensagem, texto) << c.nome;
            // Although a bad code is refused, the report still carries the SELECT that was being
            // built.
            EXPECT_TRUE(relatos[0].linhas.value(0).startsWith("SELECT")) << c.nome;
        } else {
            EXPECT_TRUE(relatos.empty()) << c.nome;
        }
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
}

TEST_F(DmArquivosAplTest, OfficeIsFoundIgnoringCaseAndBlanksOfTheSixComparedColumns) {
    Sql("INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, "
        "TITULAR_FUNCAO, REPART_INTIMA, CIDADE, UF) VALUES (1, 'Gerencia Sul', 'GS', 'Diretoria', 'DIR', "
        "'GS/DIR', 'JOANA', 'GERENTE', 'Setor D''Agua', 'MACEIO', 'AL')");
    // Matches the stored row in the six compared columns but for case and outer blanks. The
    // holder's name and the city differ from the row on purpose, and the office must be found all
    // the same.
    auto orgao = [] {
        TInfOrgao o;
        o.QUZ = "  GERENCIA SUL ";
        o.QUZ_ABREV = "gs";
        o.MURZA = "diretoria";
        o.MURZA_ABREV = "Dir ";
        o.RESUMIDO = "gs/dir";
        o.REPART_INTIMA = "SETOR D'AGUA";
        o.TITULAR_NOME = "OUTRO";
        o.CIDADE = "RECIFE";
        return o;
    };
    EXPECT_TRUE(dm.AaOrgaoCadastrado(orgao()));
    QString TInfOrgao::*campos[] = {&TInfOrgao::QUZ,         &TInfOrgao::QUZ_ABREV, &TInfOrgao::MURZA,
                                     &TInfOrgao::MURZA_ABREV, &TInfOrgao::RESUMIDO,  &TInfOrgao::REPART_INTIMA};
    // Changes one compared column at a time. If one of the six were left out of the comparison,
    // its changed copy would still be found and the test would fail.
    for (auto campo : campos) {
        TInfOrgao o = orgao();
        o.*campo += "X";
        EXPECT_FALSE(dm.AaOrgaoCadastrado(o));
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Taxpayer 1 has an action, and that action has a notice. Taxpayer 2 has registration 0 and
// taxpayer 3 a null one, the two cases that the listing without registration must treat alike.
TEST_F(DmArquivosAplTest, TaxpayersAndFiscalActionsComeWithWhatTheyPointAt) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_UF) "
        "VALUES (1, 11222333000181, 0, 0, 'BETA', 111, 'AL')");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
        "VALUES (2, 22, 0, 0, 'ZERO', 0)");
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME) VALUES (3, 33, 0, 0, 'NULA')");
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (7, 11222333000181, 'ACAO BETA')");
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (3, 7, '2022-05-10', 2, 'AI-1')");

    const TInfCadContrib c = dm.ObtemDadosNovoCadContrib("11222333000181");
    EXPECT_TRUE(c.Pronto());
    EXPECT_EQ(c.NOME, "BETA");
    EXPECT_FALSE(dm.ObtemDadosNovoCadContrib("1").Pronto());

    ui::DataSource* ds = dm.AaContribSemNumeroInscricao("NOME");
    QStringList nomes = Coluna(ds, "NOME");
    // The SQL of this listing has no ORDER BY, even with NOME asked for, so the rows may come in
    // any order and are sorted before the comparison.
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"NULA", "ZERO"}));
    EXPECT_FALSE(Linhas(ds).join(' ').contains("ORDER BY"));
    dm.FechaQueryGenerico(ds);

    // The loader follows the action's CNPJ and fills in the taxpayer as well. The notice loader
    // below goes one step further and brings the action together with that taxpayer.
    const TInfCadAcoesFiscais a = dm.ObtemDadosAcaoFiscal("7");
    EXPECT_TRUE(a.Ok());
    EXPECT_EQ(a.DESCRICAO, "ACAO BETA");
    EXPECT_TRUE(a.Contrib.Pronto());
    EXPECT_EQ(a.Contrib.NOME, "BETA");
    EXPECT_EQ(dm.ContribTemAcaoFiscal("11222333000181").CODIGO, 7);
    // CNPJ 22 is in the register but has no action. The nested taxpayer stays empty too, so
    // callers cannot take it from this answer.
    const TInfCadAcoesFiscais nenhuma = dm.ContribTemAcaoFiscal("22");
    EXPECT_FALSE(nenhuma.Ok());
    EXPECT_FALSE(nenhuma.Contrib.Pronto());

    const TInfCadAiNfTe ai = dm.ObtemDadosAiNfTe("3");
    EXPECT_TRUE(ai.Ok());
    EXPECT_EQ(ai.NUMERO, "AI-1");
    EXPECT_EQ(ai.DATA_LAVRATURA, "10/05/2022");
    EXPECT_EQ(ai.AcaoFiscal.CODIGO, 7);
    EXPECT_EQ(ai.AcaoFiscal.Contrib.NOME, "BETA");
    EXPECT_FALSE(dm.ObtemDadosAiNfTe("4").Ok());
    EXPECT_EQ(dm.MotivoNaoExcluirGenerico(""), 0);
    EXPECT_EQ(dm.MotivoNaoExcluirGenerico("7"), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(DmArquivosAplTest, DefaultSignaturePictureComesFromTheImagensFolder) {
    Usuarios();
    // UsuarioAtual is shared by the whole program and decides whose signature is looked up, so it
    // is copied here and put back at the end.
    const TInfUsuario antes = UsuarioAtual;
    QLabel imagem;
    imagem.setGeometry(1, 2, 3, 4);

    UsuarioAtual.CODIGO = "1";
    EXPECT_EQ(Erro([&] { dm.ObtemAssinaturaPadrao("99", &imagem); }),
              QStringLiteral("OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO"));

    // The folder stored in the row is dropped: only assina.png is kept and looked for in the
    // images folder.
    const QString caminho = QDir::toNativeSeparators(QDir(PastaImagens()).filePath("assina.png"));
    EXPECT_EQ(Erro([&] { dm.ObtemAssinaturaPadrao("12", &imagem); }),
              QStringLiteral("ARQUIVO DE ASSINATURA (") + caminho + QStringLiteral(") NÃO ENCONTRADO"));
    // Both failures above left the label where it was; it must not be moved before the picture is
    // known to exist.
    EXPECT_EQ(imagem.geometry(), QRect(1, 2, 3, 4));

    QImage png(8, 6, QImage::Format_RGB32);
    png.fill(Qt::blue);
    ASSERT_TRUE(png.save(caminho));
    dm.ObtemAssinaturaPadrao("12", &imagem);
    EXPECT_TRUE(imagem.hasScaledContents());
    // Left 9 and top 7 come first, then width 40 and height 20. The pixmap keeps its own 8 x 6
    // pixels and the label does the scaling.
    EXPECT_EQ(imagem.geometry(), QRect(9, 7, 40, 20));
    EXPECT_EQ(imagem.pixmap().size(), QSize(8, 6));

    // User 2's row keeps the picture unstretched.
    UsuarioAtual.CODIGO = "2";
    QImage(4, 4, QImage::Format_RGB32).save(QDir(PastaImagens()).filePath("falta.png"));
    dm.ObtemAssinaturaPadrao("12", &imagem);
    EXPECT_FALSE(imagem.hasScaledContents());
    UsuarioAtual = antes;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The same lookup for an image of a report layout: sizes and places are
// pixels at 96 per inch, so 9, 7, 40 x 20 px are 2.381, 1.852, 10.583 x 5.292 mm.
TEST_F(DmArquivosAplTest, ReportImagesTakeTheSignaturesByTheSameRules) {
    Usuarios();
    const TInfUsuario antes = UsuarioAtual;
    // PosicionaAssinatura is not given dm; it finds the module through this global pointer, which
    // is therefore set here and put back at the end.
    Tdmarquivosapl* const moduloAntes = dmarquivosapl;
    dmarquivosapl = &dm;
    UsuarioAtual.CODIGO = "1";
    report::Element img;
    EXPECT_EQ(Erro([&] { dm.ObtemAssinaturaPadrao("99", img); }),
              QStringLiteral("OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO"));
    const QString caminho = QDir::toNativeSeparators(QDir(PastaImagens()).filePath("assina.png"));
    EXPECT_EQ(Erro([&] { dm.ObtemAssinaturaPadrao("12", img); }),
              QStringLiteral("ARQUIVO DE ASSINATURA (") + caminho + QStringLiteral(") NÃO ENCONTRADO"));
    // After the two failures the element still has no picture.
    EXPECT_TRUE(img.image.isNull());
    QImage png(8, 6, QImage::Format_RGB32);
    png.fill(Qt::blue);
    ASSERT_TRUE(png.save(caminho));
    dm.ObtemAssinaturaPadrao("12", img);
    EXPECT_EQ(img.kind, report::Element::Kind::Image);
    EXPECT_TRUE(img.stretch);
    EXPECT_EQ(img.image.size(), QSize(8, 6));
    EXPECT_NEAR(img.rect.x(), 2.381, 0.001);
    EXPECT_NEAR(img.rect.y(), 1.852, 0.001);
    EXPECT_NEAR(img.rect.width(), 10.583, 0.001);
    EXPECT_NEAR(img.rect.height(), 5.292, 0.001);

    // The report's own coordinates: row 31 of user 1 is 130 px (34.396 mm) wide.
    relatorios::PosicionaAssinatura(31, img);
    EXPECT_NEAR(img.rect.width(), 34.396, 0.001);
    // User 1 has no row for report 7. The marker before the text shows that this function raises a
    // type other than ErroConsulta.
    EXPECT_EQ(Erro([&] { relatorios::PosicionaAssinatura(7, img); }),
              QStringLiteral("<outra exceção> REGISTRO DE COORDENADAS DA ASSINATURA (7) NÃO ENCONTRADA"));
    // 0 or less: the user's own settings, without the module.
    dmarquivosapl = nullptr;
    // This time the sizes come from the user's own record. At 96 pixels an inch, 192 is two inches
    // or 50.8 mm, 96 is 25.4 mm and 48 is 12.7 mm, which gives the rectangle expected below.
    UsuarioAtual.PATH_ASSINA = caminho;
    UsuarioAtual.POS_ESQ_ASSINA = 192;
    UsuarioAtual.POS_TOPO_ASSINA = 0;
    UsuarioAtual.LARGURA_ASSINA = 96;
    UsuarioAtual.ALTURA_ASSINA = 48;
    UsuarioAtual.STRETCH_ASSINA = 0;
    relatorios::PosicionaAssinatura(0, img);
    EXPECT_EQ(img.rect, QRectF(50.8, 0, 25.4, 12.7));
    EXPECT_FALSE(img.stretch);
    EXPECT_EQ(img.image.size(), QSize(8, 6));
    dmarquivosapl = moduloAntes;
    UsuarioAtual = antes;
}

// ----------------------------------- companies, establishments, exercises

TEST_F(DmArquivosAplTest, CompanyListingsJoinEstablishmentsExercisesAndServiceOrders) {
    Empresas();
    ui::DataSource* ds = dm.CsExercicioTodos(QString());
    // The three exercises of company 10 come by start date, and the one of company 20 last,
    // although it is the oldest and ALFA comes before BETA by name. The default order is thus
    // neither by name nor by start alone.
    EXPECT_EQ(Coluna(ds, "CODIGO"), (QStringList{"2", "3", "1", "4"}));
    EXPECT_EQ(Coluna(ds, "NOME_ESTAB"), (QStringList{"BETA MATRIZ", "BETA MATRIZ", "BETA MATRIZ", "ALFA UNICA"}));
    EXPECT_EQ(Coluna(ds, "COD_EM_EMP"), (QStringList{"10", "10", "10", "20"}));
    EXPECT_EQ(ds->DataSet()->FieldNames().mid(0, 3), (QStringList{"COD_EM_EMP", "NOME", "FANTASIA"}));
    EXPECT_EQ(ds->DataSet()->FieldNames().last(), "END_UF");
    dm.FechaQueryGenerico(ds);
    ds = dm.CsExercicioTodos("A.CODIGO DESC");
    EXPECT_EQ(Coluna(ds, "CODIGO"), (QStringList{"4", "3", "2", "1"}));
    dm.FechaQueryGenerico(ds);

    // One row per OS_CONTRIB_OS row naming the registration, one for none.
    ds = dm.CsEmpresaEstab(QString());
    EXPECT_EQ(Coluna(ds, "NOME_ESTAB").value(0), "ALFA UNICA");  // ordered by the company's name
    QStringList beta;
    fb::Query& q = *ds->DataSet();
    for (q.First(); !q.Eof(); q.Next())
        beta << q.FieldByName("NOME_ESTAB").AsString() + "|" + q.FieldByName("OS_NUMERO").AsString() + "|" +
                    q.FieldByName("OS_VIGENCIA").AsString();
    // BETA MATRIZ gives two rows, one with order 500 and one empty for the link of batch 2. Their
    // order is not relied on, so the texts are sorted.
    beta.sort();
    EXPECT_EQ(beta, (QStringList{"ALFA UNICA||", "BETA FILIAL||", "BETA MATRIZ|500|05/03/2021", "BETA MATRIZ||"}));
    dm.FechaQueryGenerico(ds);

    // These two listings complete each other: ALFA's CNPJ is in the taxpayer register, and the two
    // establishments of BETA are the ones missing from it.
    ds = dm.CadNovaTabContrib(QString());
    EXPECT_EQ(Coluna(ds, "NOME"), QStringList{"ALFA SA"});
    dm.FechaQueryGenerico(ds);
    ds = dm.CsEmpresaEstabSemNovoCad("A.CODIGO");
    EXPECT_EQ(Coluna(ds, "CODIGO"), (QStringList{"100", "101"}));
    EXPECT_EQ(Coluna(ds, "CNPJ_EM_NOVOCAD"), (QStringList{"", ""}));
    dm.FechaQueryGenerico(ds);

    ds = dm.AudCsPeriodosEstab("100");
    QStringList codigos = Coluna(ds, "CODIGO");
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"1", "2", "3"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.CsExerciciosEstab("101", QString());
    // An establishment without exercises gives an open query with no rows, so a window can show it
    // like any other.
    EXPECT_TRUE(ds->DataSet()->Active());
    EXPECT_EQ(ds->DataSet()->RecordCount(), 0);
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(DmArquivosAplTest, YearTextsAndYearListFollowTheExercises) {
    Empresas();
    QStringList anos{"ja estava"};
    // The method adds to the list it is given and returns how many years it added. The two
    // exercises of 2019 count once here, unlike in the texts further down.
    EXPECT_EQ(dm.AudPreenchePeriodosAnos(anos), 3);
    EXPECT_EQ(anos.first(), "ja estava");
    QStringList resto = anos.mid(1);
    resto.sort();
    EXPECT_EQ(resto, (QStringList{"2018", "2019", "2020"}));

    // Exercises without a start form one group of their own.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO) VALUES (9, 200, 'SEM DATA')");
    QStringList comVazio;
    EXPECT_EQ(dm.AudPreenchePeriodosAnos(comVazio), 4);
    EXPECT_TRUE(comVazio.contains(QString()));
    // Removed again because it belongs to establishment 200, whose text is expected to be 2018
    // alone below.
    Sql("DELETE FROM AUD_03_PERIODO WHERE CODIGO = 9");

    // Two exercises of 2019 give 2019 twice; the order is the rows' order.
    QStringList partes = dm.StringPeriodoAnos("100").split(", ");
    partes.sort();
    EXPECT_EQ(partes, (QStringList{"2019", "2019", "2020"}));
    partes = dm.StringExercFiscalizar("100").split(", ");
    partes.sort();
    EXPECT_EQ(partes, (QStringList{"2019", "2019", "2020"}));
    EXPECT_EQ(dm.StringPeriodoAnos("200"), "2018");
    EXPECT_EQ(dm.StringPeriodoAnos("101"), "");
    EXPECT_EQ(dm.StringExercFiscalizar("101"), "");
    // An exercise without a start date stands as -1, after a message.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO) VALUES (8, 101, 'SEM DATA')");
    EXPECT_EQ(dm.StringPeriodoAnos("101"), "-1");
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(DmArquivosAplTest, LoadersFillCompanyEstablishmentExerciseAndTheCompleteEstablishment) {
    Empresas();
    const TInfEmpresa e = dm.ObtemDadosEmp("10");
    EXPECT_TRUE(e.Ok());
    EXPECT_EQ(e.nome, "BETA LTDA");
    EXPECT_EQ(e.inscricao, "111");
    EXPECT_FALSE(dm.ObtemDadosEmp("99").Ok());

    // This loader searches by CNPJ, while ObtemDadosEmpEstab_2 below takes the establishment's
    // code; passing one for the other finds no row.
    const TInfEstab est = dm.ObtemDadosEmpEstab("44555666000100");
    EXPECT_TRUE(est.Valido());
    EXPECT_EQ(est.CODIGO, "200");
    EXPECT_FALSE(dm.ObtemDadosEmpEstab("1").Valido());

    const TInfExerc x = dm.ObtemDadosExercicio("2");
    EXPECT_TRUE(x.Ok());
    EXPECT_EQ(x.DATAINICIO, "01/01/2019");
    EXPECT_EQ(x.DESCRICAO, "PRIMEIRO");

    // The list starts with one element to show that the loader replaces the contents. With no
    // exercises it empties the list, so earlier rows cannot be left over.
    QList<TInfExerc> lista{TInfExerc()};
    EXPECT_EQ(dm.ObtemListaExercicios("100", lista), 3);
    QStringList descr;
    for (const TInfExerc& i : lista) descr << i.DESCRICAO;
    descr.sort();
    EXPECT_EQ(descr, (QStringList{"PRIMEIRO", "PRIMEIRO B", "SEGUNDO"}));
    EXPECT_EQ(dm.ObtemListaExercicios("101", lista), 0);
    EXPECT_TRUE(lista.isEmpty());

    // The complete loader gathers the establishment, its company, one order from each order table
    // and the exercises. Date and CAMPO1 prove that each order came from its own table.
    const TInfEstab_2 c = dm.ObtemDadosEmpEstab_2("100");
    EXPECT_TRUE(c.Ok());
    EXPECT_EQ(c.NOME, "BETA MATRIZ");
    EXPECT_EQ(c.Empresa.nome, "BETA LTDA");
    EXPECT_TRUE(c.OrdServ1.Ok());
    EXPECT_EQ(c.OrdServ1.NUMERO, 500);
    EXPECT_EQ(c.OrdServ1.DATA, "01/03/2021");
    EXPECT_EQ(c.OrdServ1.CAMPO1, 9);
    EXPECT_TRUE(c.OrdServ2.Ok());
    EXPECT_EQ(c.OrdServ2.DATA, "05/03/2021");
    EXPECT_EQ(c.Exercicios.size(), 3);

    // No state registration, so no service order; company and exercises
    // still come.
    const TInfEstab_2 filial = dm.ObtemDadosEmpEstab_2("101");
    EXPECT_TRUE(filial.Ok());
    EXPECT_FALSE(filial.OrdServ1.Ok());
    EXPECT_FALSE(filial.OrdServ2.Ok());
    EXPECT_EQ(filial.Empresa.codigo, "10");
    EXPECT_TRUE(filial.Exercicios.isEmpty());
    // A registration no service order names.
    const TInfEstab_2 alfa = dm.ObtemEmpEstab_2_ViaCnpj("44555666000100");
    EXPECT_EQ(alfa.CODIGO, "200");
    EXPECT_FALSE(alfa.OrdServ1.Ok());
    EXPECT_EQ(alfa.Empresa.nome, "ALFA SA");
    EXPECT_EQ(alfa.Exercicios.size(), 1);

    // An unknown code leaves the nested records empty as well and is not an error: nothing is
    // raised or reported.
    const TInfEstab_2 nada = dm.ObtemDadosEmpEstab_2("999");
    EXPECT_FALSE(nada.Ok());
    EXPECT_FALSE(nada.Empresa.Ok());
    EXPECT_FALSE(nada.OrdServ1.Ok());
    EXPECT_TRUE(nada.Exercicios.isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(DmArquivosAplTest, DatabaseFailuresAreShownWithTheSqlThenRaisedAndFreeThePair) {
    Empresas();
    // A listing: form c, shown with its lines.
    QString texto = Erro([&] { dm.CsExercicioTodos("NAO_HA"); });
    EXPECT_TRUE(texto.startsWith("erro rotina Tdmarquivosapl::CsExercicioTodos: ")) << texto.toStdString();
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, texto);
    EXPECT_EQ(relatos[0].linhas.first(), "SELECT");
    EXPECT_EQ(relatos[0].linhas.last(), "ORDER BY NAO_HA");

    // The exercises of an establishment: one text with the SQL, the message
    // alone raised.
    relatos.clear();
    // The empty code is refused. Unlike the listing above, this one reports its heading, the SQL
    // and the cause in a single message, and raises only the cause, without the method's name.
    texto = Erro([&] { dm.CsExerciciosEstab("", QString()); });
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("erro modulo Tdmarquivosapl::CsExerciciosEstab\nSELECT\n"));
    EXPECT_TRUE(relatos[0].mensagem.endsWith("\n" + texto));
    EXPECT_FALSE(texto.contains("Tdmarquivosapl"));

    // A nested failure is reported by each level, the outer text holding the
    // inner one.
    relatos.clear();
    // Takes away a column that the company loader needs, so the failure happens inside
    // ObtemDadosEmp while ObtemDadosEmpEstab_2 is running.
    Sql("ALTER TABLE AUD_01_EMPRESA DROP FANTASIA");
    db.DefaultTransaction().Commit();
    db.DefaultTransaction().StartTransaction();
    texto = Erro([&] { dm.ObtemDadosEmpEstab_2("100"); });
    // The inner method reports first and the outer one next, its heading placed before the whole
    // inner text. The lines that go with the outer report are its own SQL, not the statement that
    // failed.
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO ROTINA Tdmarquivosapl::ObtemDadosEmp: "));
    EXPECT_EQ(relatos[1].mensagem, "ERRO ROTINA Tdmarquivosapl::ObtemDadosEmpEstab_2: " + relatos[0].mensagem);
    EXPECT_EQ(texto, relatos[1].mensagem);
    EXPECT_EQ(relatos[1].linhas, (QStringList{"SELECT * FROM AUD_02_ESTAB", "WHERE CODIGO = 100"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(DmArquivosAplTest, SelectionListingsOfCompaniesAndEstablishments) {
    Empresas();
    // An establishment whose company row is missing.
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (300, 99, 'ORFA')");
    ui::DataSource* ds = dm.CsAuditEstabEmpresa(QString(), QString());
    // ORFA is listed with empty company columns, so a missing company row does not hide its
    // establishment.
    EXPECT_EQ(Coluna(ds, "NOME"), (QStringList{"ALFA UNICA", "BETA FILIAL", "BETA MATRIZ", "ORFA"}));
    EXPECT_EQ(Coluna(ds, "NOME_EMPRESA"), (QStringList{"ALFA SA", "BETA LTDA", "BETA LTDA", ""}));
    EXPECT_EQ(Coluna(ds, "CODIGO_EM_EMPRESA"), (QStringList{"20", "10", "10", ""}));
    dm.FechaQueryGenerico(ds);
    ds = dm.CsAuditEstabEmpresa("10", "A.CODIGO");
    EXPECT_EQ(Coluna(ds, "CODIGO"), (QStringList{"100", "101"}));
    dm.FechaQueryGenerico(ds);

    // A company is listed once per OS_CONTRIB_OS row naming its
    // registration, the orders matched within that row's batch: the link of
    // batch 2 finds no order.
    ds = dm.CsAuditEmpresas(QString());
    EXPECT_EQ(Coluna(ds, "NOME"), (QStringList{"ALFA SA", "BETA LTDA", "BETA LTDA"}));
    // The two rows of BETA have no fixed order between them, so the order columns are sorted
    // before the comparison. One of three rows carries order 500; ALFA has no link and the link of
    // batch 2 finds no order.
    auto ordenada = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(ordenada(Coluna(ds, "OS1_NUMERO")), (QStringList{"", "", "500"}));
    EXPECT_EQ(ordenada(Coluna(ds, "OS2_DATA")), (QStringList{"", "", "05/03/2021"}));
    EXPECT_EQ(ordenada(Coluna(ds, "OS1_INI")), (QStringList{"", "", "01/01/2019"}));
    EXPECT_EQ(ordenada(Coluna(ds, "OS2_INI")), (QStringList{"", "", "01/01/2019"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.CsAuditEmpresas("CODIGO");
    EXPECT_EQ(Coluna(ds, "CODIGO"), (QStringList{"10", "10", "20"}));
    dm.FechaQueryGenerico(ds);

    // The two listings fail in different forms. This one reports the SQL within the message and
    // raises the cause alone; CsAuditEmpresas below raises the text it reports and passes its SQL
    // as lines.
    const QString texto = Erro([&] { dm.CsAuditEstabEmpresa("1x", QString()); });
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("erro modulo Tdmarquivosapl::CsAuditEstabEmpresa\nSELECT\n"));
    EXPECT_TRUE(relatos[0].mensagem.endsWith("\n" + texto));
    const QString texto2 = Erro([&] { dm.CsAuditEmpresas("NAO_HA"); });
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_TRUE(texto2.startsWith("erro modulo Tdmarquivosapl::CsAuditEmpresas: "));
    EXPECT_EQ(relatos[1].mensagem, texto2);
    EXPECT_EQ(relatos[1].linhas.last(), "ORDER BY NAO_HA");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(DmArquivosAplTest, TakesConnectionCommandsAndParameterRewriteFromTheApplicationModule) {
    {
        // A second connection to the same file, with its own transaction. The module lives only in
        // this block, so dm must let go of it before the block ends.
        Tdmdbapl modulo;
        modulo.db.setParams(db.params());
        modulo.db.Open();
        modulo.tr.StartTransaction();
        dm.AtribuiModuloApl(&modulo);
        EXPECT_EQ(dm.db(), &modulo.db);
        EXPECT_EQ(dm.tr(), &modulo.tr);
        EXPECT_EQ(dm.ServidorBancoApl(), "");
        EXPECT_EQ(dm.NomeArquivoBancoApl(), modulo.NomeArquivoBancoDeDados());
        EXPECT_EQ(dm.PastaDadosApl(), modulo.PastaBancoDeDados());

        // With a module assigned, writing and reading back go through its connection; the part
        // after the block shows that the value was committed to the file.
        dm.GravaParametros(1, "PELO_MODULO", "sim");
        EXPECT_EQ(dm.ValorDetermParamApl(1, "PELO_MODULO"), "sim");
        ParametrosApl.Limpa();
        ParametrosApl.AdicionaItem("1", "DA_LISTA", "v");
        dm.SalvaParametrosApl();
        ParametrosApl.Limpa();
        EXPECT_EQ(dm.ValorDetermParamApl(1, "DA_LISTA"), "v");

        // The module's small pool and this one are separate.
        ui::DataSource* ds = dm.AaCadUsuarios(QString());
        // dm has a pair open at this moment, yet the module still offers its own first one.
        EXPECT_EQ(modulo.PegaQueryGenericoVazio(), &modulo.Ds(1));
        EXPECT_EQ(ds->DataSet()->transaction().database().params().databaseName, db.params().databaseName);
        dm.FechaQueryGenerico(ds);
        // Detached before the module's transaction and database are closed, so dm keeps no pointer
        // to objects about to be destroyed.
        dm.AtribuiModuloApl(nullptr);
        modulo.tr.Commit();
        modulo.db.Close();
    }
    // What the module's connection committed is in the file.
    db.DefaultTransaction().Commit();
    // The fixture's transaction had been running since before the module committed; a new one is
    // started so that the module's rows can be seen. dm then gets the fixture's connection back.
    db.DefaultTransaction().StartTransaction();
    dm.AtribuiDb(&db, &db.DefaultTransaction());
    EXPECT_EQ(dm.ValorDetermParamApl(1, "PELO_MODULO"), "sim");
    // Without the module, server, file and folder come from the connection.
    EXPECT_EQ(dm.ServidorBancoApl(), "");
    EXPECT_EQ(dm.NomeArquivoBancoApl(), "APL.GDB");
    // Compared as QDir objects, so a different separator or a closing slash in the text does not
    // matter.
    EXPECT_EQ(QDir(dm.PastaDadosApl()), QDir(programa.path()));
    EXPECT_EQ(dm.NomeBancoApl(), arquivo);
}

TEST_F(DmArquivosAplTest, SettingsAreReadAndWrittenThroughTheProgramsSettingsFile) {
    // Before a settings file is assigned, reading raises and does not fall back on the default
    // given.
    EXPECT_NE(Erro([&] { dm.LeIni("EMPRESA", "CODIGO", "x"); }), "<nada lançado>");
    ini::IniFile cfg(programa.file("Brevanton2.cfg"));
    dm.AtribuiIni(&cfg);
    EXPECT_EQ(dm.LeIni("EMPRESA", "CODIGO", "padrao"), "padrao");
    dm.GravaIni("EMPRESA", "CODIGO", "10");
    EXPECT_EQ(dm.LeIni("empresa", "codigo", "padrao"), "10");
    // A second object reads the file from disk, so the value was written at once and not just held
    // in cfg. The lookup before it also shows that section and key ignore case.
    EXPECT_EQ(ini::IniFile(programa.file("Brevanton2.cfg")).ReadString("EMPRESA", "CODIGO", ""), "10");
}

TEST(SqlTextFile, IsWrittenWholeInCp1252WithCrLfReplacingAnOlderOne) {
    testsupport::TempFolder tmp;
    const QString pasta = tmp.file("TextosSql");
    // The longer text goes first: if the second write did not cut the file, the old third line
    // would remain after the two new ones.
    consulta::SalvaTextoSql({"SELECT 'AÇÃO'", "FROM X", "bem mais longo do que a segunda vez"}, pasta, "Q.txt");
    consulta::SalvaTextoSql({"SELECT 'AÇÃO'", "FROM X"}, pasta, "Q.txt");
    QFile f(QDir(pasta).filePath("Q.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In code page 1252, Ç is the single byte C7 and Ã is C3; UTF-8 would give two bytes for each.
    // The last line ends in CR LF as well.
    EXPECT_EQ(f.readAll(), QByteArray("SELECT 'A\xC7\xC3O'\r\nFROM X\r\n"));
}

// The text returned is the number written anew, not the input: blanks are cut and 007 becomes 7. A
// CNPJ of 14 digits needs more than 32 bits and is accepted, while the number of 20 digits does
// not fit in 64 bits and is refused.
TEST(InteiroSql, AcceptsOnlyWholeDecimalNumbers) {
    EXPECT_EQ(consulta::InteiroSql(" 11222333000181 "), "11222333000181");
    EXPECT_EQ(consulta::InteiroSql("-5"), "-5");
    EXPECT_EQ(consulta::InteiroSql("007"), "7");
    for (const char* ruim : {"", " ", "1.5", "1,5", "1e3", "12 OR 1=1", "0x10", "99999999999999999999", "--1"})
        EXPECT_THROW(consulta::InteiroSql(ruim), consulta::ErroConsulta) << ruim;
}

}  // namespace

TEST_F(DmArquivosAplTest, ReadersGoThroughTheirRowsOnceAndGiveThePairBackBuffered) {
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'LIDO', 'sim')");
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'OUTRO', 'nao')");
    EXPECT_EQ(dm.ValorDetermParamApl(1, "LIDO"), "sim");
    // The reader's pair is the first free one again, and a window that
    // takes it gets a query that moves both ways.
    ui::DataSource* ds = dm.CsParametrosApl(QString());
    ASSERT_EQ(ds, dm.pool().ds(1));
    fb::Query* q = ds->DataSet();
    EXPECT_FALSE(q->UniDirectional());
    // The order is by group and name, so the last row is OUTRO and one step back reaches LIDO. Bof
    // stays false because that step did move to a row.
    q->Last();
    q->Prior();  // refused by a forward-only query
    EXPECT_FALSE(q->Bof());
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "LIDO");
    dm.FechaQueryGenerico(ds);
    EXPECT_TRUE(relatos.empty());
}
