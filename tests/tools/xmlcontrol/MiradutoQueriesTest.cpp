// Miraduto's query module on a control database of its own: the pool and its
// lending order, the release routines, the commands, and the register and
// stored-XML queries.

#include "MiradutoFixture.h"

#include "common/QueryPool.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/DBMemo.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// The control database open, a query module on it, and what the message
// window was given.
struct Modulo {
    // The order matters: the database is opened, the query module is made on it, and only then is
    // the reporter replaced.
    Modulo() {
        p.db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        // The reporter is set through a static function and is shared by the whole process. While
        // this one is in place, what would go to the message window is collected in mostrados; the
        // previous one is kept for the destructor.
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& msg, const QStringList& linhas, const QString&) { mostrados.append({msg, linhas}); });
    }
    ~Modulo() {
        // The reporter captures this object, so it is put back before anything is torn down. The
        // module then goes before the program, whose database it works on.
        TFrMensBrevanton2::DefineRelator(anterior);
        m.reset();
    }
    void Insere(const QStringList& comandos) {
        for (const QString& c : comandos) p.db->EnviaComandoDb(c);
    }
    // Each row's columns joined by " | ".
    static QStringList Linhas(ui::DataSource* ds) {
        // Reads from the first row to the end and leaves the query open, so its pair stays busy
        // until FechaQueryGenerico or the end of the module.
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << std::as_const(q).Fields(i).AsString();
            r << l.join(QStringLiteral(" | "));
        }
        return r;
    }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    QList<QPair<QString, QStringList>> mostrados;
    TFrMensBrevanton2::Relator anterior;
};

// Turns a failure into text that can be compared. When nothing is thrown a fixed text comes back,
// so a missing error shows up as a readable difference.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return consulta::TextoDoErro(e);
    }
    return QStringLiteral("(nenhum erro)");
}

}  // namespace

TEST(MiradutoQueryPool, LendsTheLowestFreePairAndRefusesWhenAllAreBusy) {
    Modulo x;
    consulta::QueryPool& pool = x.m->pool();
    // ASSERT, because the loops below address the pairs 1 to 45 by number.
    ASSERT_EQ(pool.Quantidade(), 45);
    for (int n = 1; n <= 45; ++n) {
        // An open query is what makes a pair busy. RDB$DATABASE is a Firebird system table with a
        // single row, so this statement needs none of the tool's tables.
        pool.qr(n)->setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        pool.qr(n)->Open();
    }
    // Two kinds of call meet the full pool: one that returns an open query and one that only tests
    // a key. Both need a pair and raise the same text.
    EXPECT_EQ(Erro([&] { x.m->CsEmpresas(); }), QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    EXPECT_EQ(Erro([&] { x.m->ChaveXmlNaoCadastrada(QStringLiteral("1")); }),
              QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    EXPECT_TRUE(x.mostrados.isEmpty()) << "a pool shortage shows nothing";
    EXPECT_EQ(pool.Ocupados(), 45);

    // Closing the query is enough to give the pair back; no call to the module is needed. As 7 is
    // then the only free one, the next query must come out on its data source.
    pool.qr(7)->Close();
    EXPECT_EQ(x.m->CsEmpresas(), pool.ds(7));
    for (int n = 1; n <= 45; ++n) pool.qr(n)->Close();

    // 1 and 3 free, 2 busy: 1, then 3.
    pool.qr(2)->setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    pool.qr(2)->Open();
    EXPECT_EQ(x.m->CsEmpresas(), pool.ds(1));
    EXPECT_EQ(x.m->CsXmlAgrupadoEmit(), pool.ds(3));
    // Pair 2, opened by hand, plus 1 and 3, lent by the two calls above.
    EXPECT_EQ(pool.Ocupados(), 3);
}

TEST(MiradutoQueryPool, TestsLoadersAndFailedOpensLeaveTheBusyCountAsItWas) {
    Modulo x;
    consulta::QueryPool& pool = x.m->pool();
    // This query is left open on purpose of the count: one busy pair is the base against which the
    // calls below are measured.
    x.m->CsEmpresas();
    ASSERT_EQ(pool.Ocupados(), 1);
    x.m->EmpresaTemEstab(QStringLiteral("1"));
    x.m->ChaveXmlNaoCadastrada(QStringLiteral("x"));
    x.m->ObtemDadosA3TextoXml(QStringLiteral("x"));
    // These three calls return a value, not an open query, so each has given its pair back by the
    // time it returns.
    EXPECT_EQ(pool.Ocupados(), 1);
    // A code that is no number never reaches the statement; the pair is free.
    EXPECT_EQ(Erro([&] { x.m->CsEstabEmpresa(QStringLiteral("1 OR 1=1")); }).left(41),
              QStringLiteral("erro rotina dmarquivos2::CsEstabEmpresa:\n"));
    EXPECT_EQ(pool.Ocupados(), 1);
    // A failed open of the second form shows the statement's lines first.
    x.p.db->db.ReleaseIdleStatements();
    // The key checks above have just used this table, and Firebird refuses to drop a table that
    // prepared statements still hold, hence the release of the idle ones first.
    x.p.db->EnviaComandoDb(QStringLiteral("DROP TABLE A3_TEXTOXML"));
    const QString e = Erro([&] { x.m->CsXmlAgrupadoDest(); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("erro na rotina Tdmarquivos::CsXmlAgrupadoDest: "))) << e;
    ASSERT_EQ(x.mostrados.size(), 1);
    // The window gets the very text that is thrown, together with the statement line by line, so a
    // user sees which query failed.
    EXPECT_EQ(x.mostrados[0].first, e);
    EXPECT_EQ(x.mostrados[0].second,
              (QStringList{"SELECT CNPJ_DEST, COUNT(*) QTE", "FROM A3_TEXTOXML", "GROUP by CNPJ_DEST", "order by CNPJ_DEST"}));
    EXPECT_EQ(pool.Ocupados(), 1);
}

TEST(MiradutoQueryPool, ReleaseByGridMemoAndDataSet) {
    Modulo x;
    ui::DBGrid vazia;
    x.m->LiberaGrade(&vazia);  // nothing shown: nothing changes
    x.m->LiberaGrade(nullptr);
    x.m->LiberaMemo(nullptr);

    ui::DataSource* ds = x.m->CsEmpresas();
    fb::Query* q = ds->DataSet();
    // A filter that rejects every row. Left on the query, it would hide the rows of whoever
    // borrows the pair next, so the release has to switch it off as well as close the query.
    q->setFilter([](const fb::Query&, int) { return false; });
    q->setFiltered(true);
    ui::DBGrid grade;
    grade.setDataSource(ds);
    x.m->LiberaGrade(&grade);
    EXPECT_FALSE(q->Active());
    EXPECT_FALSE(q->Filtered());
    // The grid is detached too, so it does not go on showing a data source that may be lent to
    // another query.
    EXPECT_EQ(grade.dataSource(), nullptr);

    // A memo is detached, its pair stays busy until released.
    x.Insere({"INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (1, 'ALFA')"});
    ds = x.m->CsEmpresas();
    miraduto::DBMemo memo;
    memo.setDataSource(ds);
    memo.setDataField(QStringLiteral("NOME"));
    // The memo follows the named field of the current row, here the only company.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ALFA"));
    x.m->LiberaMemo(&memo);
    EXPECT_EQ(memo.DataSource(), nullptr);
    EXPECT_TRUE(memo.DataField().isEmpty());
    EXPECT_TRUE(ds->DataSet()->Active());
    EXPECT_EQ(x.m->pool().Ocupados(), 1);
    x.m->FechaQueryGenerico(ds);
    EXPECT_EQ(x.m->pool().Ocupados(), 0);
}

TEST(MiradutoQueryCommands, LinesCommandShowsEveryLineAndRaisesItsOwnText) {
    Modulo x;
    const QStringList linhas{"UPDATE A4_TOT_CHAVES_SEFAZ", "SET QUANTIDADE = 1", "WHERE COLUNA_QUE_NAO_HA = 1"};
    // The column does not exist, so the database rejects the statement; the text raised is the
    // routine's own heading followed by the database's explanation, which names the column.
    const QString e = Erro([&] { x.m->EnviaComandoDb(linhas); });
    EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb::( TStringList* ): \n"))) << e;
    EXPECT_TRUE(e.contains(QStringLiteral("COLUNA_QUE_NAO_HA"))) << e;
    ASSERT_EQ(x.mostrados.size(), 1);
    EXPECT_EQ(x.mostrados[0].first, e);
    // The lines are handed over as they were given, not joined into one string.
    EXPECT_EQ(x.mostrados[0].second, linhas);

    // A good one is committed at once.
    x.m->EnviaComandoDb(QStringList{"INSERT INTO A4_TOT_CHAVES_SEFAZ (CNPJ, ANO, MES, QUANTIDADE)", "VALUES (5, 2020, 1, 3)"});
    // Read through the program's database with a statement of its own, not through one of the
    // module's pairs.
    EXPECT_EQ(Linhas(x.p.Banco(), QStringLiteral("SELECT QUANTIDADE FROM A4_TOT_CHAVES_SEFAZ")), QStringList{"3"});

    // Without a running transaction the commit does nothing.
    x.p.db->FechaBancoDeDados();
    x.m->ConfirmaTransacao();
    // The commit must not attach the database again merely to find that it has nothing to do.
    EXPECT_FALSE(x.p.db->db.Connected());
    // The next query attaches the closed connection again.
    EXPECT_EQ(Modulo::Linhas(x.m->CsEmpresas()), QStringList());
    EXPECT_TRUE(x.p.db->db.Connected());
}

TEST(MiradutoRegisterQueries, PeriodsGuardsKeysAndStoredRecords) {
    Modulo x;
    x.Insere({"INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (1, 'COM ESTAB')",
              "INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (2, 'SEM ESTAB')",
              "INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (10, 1, 'COM PERIODOS')",
              "INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (11, 1, 'SEM PERIODOS')",
              // Period 100 starts last but is described first.
              "INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
              "VALUES (100, 10, 'A 2021', '2021-01-01', '2021-12-31')",
              "INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
              "VALUES (101, 10, 'B 2019', '2019-07-01', '2020-06-30')",
              "INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
              "VALUES (102, 10, 'C 2020', '2020-03-01', '2020-04-30')"});
    // Takes the first column of each row, the code, and closes the query afterwards; without that
    // the count of busy pairs at the end of the test would not be 0.
    const auto codigos = [&](ui::DataSource* ds) {
        QStringList r;
        for (const QString& l : Modulo::Linhas(ds)) r << l.section(QStringLiteral(" | "), 0, 0);
        x.m->FechaQueryGenerico(ds);
        return r;
    };
    // With no order given, the start date decides: 101 starts in July 2019, 102 in March 2020, 100
    // in January 2021. The descriptions A, B, C would give 100 first, so the two orders cannot be
    // confused.
    EXPECT_EQ(codigos(x.m->CsExerc("10", "")), (QStringList{"101", "102", "100"})) << "by DATA_INICIO";
    EXPECT_EQ(codigos(x.m->CsExerc("10", "DESCRICAO")), (QStringList{"100", "101", "102"})) << "by DESCRICAO";
    EXPECT_EQ(codigos(x.m->CsEstabEmpresa("1")), (QStringList{"10", "11"}));
    EXPECT_EQ(codigos(x.m->CsEmpresas()).size(), 2);

    // One candidate period, its dates written day/month/year. The field excluido is the code of a
    // period to leave out of the comparison, as when a period is checked against the others while
    // being changed; empty leaves none out.
    struct Sobreposicao {
        const char* estab;
        const char* inicio;
        const char* fim;
        const char* excluido;
        bool esperado;
        const char* porque;
    };
    // Against 2019-07..2020-06 (101), 2020-03..2020-04 (102), 2021 (100).
    const Sobreposicao casos[] = {
        {"10", "01/01/2020", "31/12/2020", "", true, "overlaps 101 and encloses 102"},
        {"10", "01/01/2020", "31/12/2020", "101", true, "102 lies wholly inside it"},
        {"10", "01/05/2020", "30/06/2020", "101", false, "101 left out, nothing else in May and June"},
        {"10", "01/01/2022", "31/12/2022", "", false, "after every period"},
        {"10", "31/12/2021", "31/01/2022", "", true, "the last day of 100 is inside"},
        {"10", "01/01/2021", "31/12/2021", "100", false, "the period against itself, left out"},
        {"11", "01/01/2020", "31/12/2020", "", false, "another establishment's periods do not count"},
        {"10", "", "", "", false, "empty dates match nothing"},
    };
    // Both ends of a period count: 31/12/2021 meets period 100 on its last day. May and June 2020
    // touch only 101, which runs to 30/06/2020, since 102 ends on 30/04/2020; with 101 left out
    // nothing remains.
    for (const Sobreposicao& c : casos)
        EXPECT_EQ(x.m->CsExercJaCadastrado(c.estab, c.inicio, c.fim, c.excluido), c.esperado) << c.porque;

    // 1 means that something below the record forbids its deletion, 0 that nothing does: company 1
    // has establishments and establishment 10 has periods, while company 2, establishment 11 and
    // period 100 have nothing under them.
    EXPECT_EQ(x.m->MotivoNaoExcluirEmpresa("1"), 1);
    EXPECT_EQ(x.m->MotivoNaoExcluirEmpresa("2"), 0);
    EXPECT_EQ(x.m->MotivoNaoExcluirEstab("10"), 1);
    EXPECT_EQ(x.m->MotivoNaoExcluirEstab("11"), 0);
    EXPECT_EQ(x.m->MotivoNaoExcluirExercicio("100"), 0);

    // Each table has a counter of its own, which moves on at every call. It does not look at the
    // rows: it starts at 1 although companies 1 and 2 were inserted above with their codes written
    // out.
    EXPECT_EQ(x.m->PegaGenProcedure(QStringLiteral("A01_EMPRESA")), 1);
    EXPECT_EQ(x.m->PegaGenProcedure(QStringLiteral("A01_EMPRESA")), 2);
    EXPECT_EQ(x.m->PegaGenProcedure(QStringLiteral("A03_PERIODO")), 1);
    // A text that is more than a table's name is refused with an exception.
    EXPECT_THROW(x.m->PegaGenProcedure(QStringLiteral("A3_TEXTOXML; DROP TABLE X")), std::exception);

    // Keys: before and after storing; an apostrophe stays inside the literal.
    const QString chave = QStringLiteral("29130412345678000199550010000000011000000010");
    EXPECT_TRUE(x.m->ChaveXmlNaoCadastrada(chave));
    EXPECT_TRUE(x.m->ChaveXmlNaoImportada(QStringLiteral("x' OR '1'='1")));
    // A key that is not stored is no error: the record comes back as a freshly made one, and
    // Valido tells the two outcomes apart.
    const miraduto::TInfCadA3TextoXml vazio = x.m->ObtemDadosTextoXml(chave);
    EXPECT_FALSE(vazio.Valido());
    EXPECT_EQ(vazio, miraduto::TInfCadA3TextoXml());
    x.Insere({"INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO, TEXTO) "
              "VALUES ('" + chave + "', 12345678000199, 98765432000155, '2013-04-25', 2013, 4, '<nfeProc/>')"});
    EXPECT_FALSE(x.m->ChaveXmlNaoCadastrada(chave));
    const miraduto::TInfCadA3TextoXml r = x.m->ObtemDadosA3TextoXml(chave);
    EXPECT_TRUE(r.Valido());
    // The number column comes back as text with all its 14 digits.
    EXPECT_EQ(r.CNPJ_EMIT, QStringLiteral("12345678000199"));
    EXPECT_EQ(r.DataEmissao(), QDate(2013, 4, 25));
    EXPECT_EQ(r.TEXTO, QByteArray("<nfeProc/>"));
    // CONTROLE and CHAVE2 are not named in the insert above, so both columns are NULL in this row.
    EXPECT_EQ(r.CONTROLE, 0) << "NULL loads 0";
    EXPECT_TRUE(r.CHAVE2.isEmpty()) << "NULL loads the empty text";
    // Every query of this test was either closed by codigos or belonged to a call that gives its
    // pair back itself, even when it threw.
    EXPECT_EQ(x.m->pool().Ocupados(), 0);
}

TEST(MiradutoRegisterQueries, GroupedCountsOfTheRegister) {
    Modulo x;
    // All four queries are open together before the first turn, each on a pair of its own, and
    // each is released at the end of its turn.
    for (auto* f : {x.m->CsXmlAgrupadoEmitDest(), x.m->CsXmlAgrupadoDestEmit(), x.m->CsXmlAgrupadoDest(),
                    x.m->CsXmlAgrupadoEmit()}) {
        EXPECT_TRUE(f->DataSet()->Active());
        EXPECT_EQ(Modulo::Linhas(f), QStringList()) << "an empty register";
        x.m->FechaQueryGenerico(f);
    }
    // C = 11, X = 22, Y = 33, Z = 44: F1 C->X, F2 C->Y, F3 C->C, F4 Z->C, F5 Z->C.
    const char* notas[][3] = {{"F1", "11", "22"}, {"F2", "11", "33"}, {"F3", "11", "11"}, {"F4", "44", "11"},
                              {"F5", "44", "11"}};
    for (const auto& n : notas)
        x.Insere({QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                 "MES_EMISSAO) VALUES ('%1', %2, %3, '2013-01-01', 2013, 1)")
                      .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2]))});
    // Five notes fall into four pairs of issuer and recipient, F4 and F5 sharing 44 to 11. The
    // queries from here on are not released, so each takes a further pair until the module is
    // destroyed.
    EXPECT_EQ(Modulo::Linhas(x.m->CsXmlAgrupadoEmitDest()),
              (QStringList{"11 | 11 | 1", "11 | 22 | 1", "11 | 33 | 1", "44 | 11 | 2"}));
    // The same four groups with the recipient in front, so the rows are ordered by it first.
    EXPECT_EQ(Modulo::Linhas(x.m->CsXmlAgrupadoDestEmit()),
              (QStringList{"11 | 11 | 1", "11 | 44 | 2", "22 | 11 | 1", "33 | 11 | 1"}));
    // 11 receives F3, F4 and F5. F3, which it sends to itself, counts here as received and in the
    // next check as issued.
    EXPECT_EQ(Modulo::Linhas(x.m->CsXmlAgrupadoDest()), (QStringList{"11 | 3", "22 | 1", "33 | 1"}));
    // 11 issues F1, F2 and F3, 44 issues F4 and F5; 22 and 33 issue nothing and have no row, not
    // one with 0.
    EXPECT_EQ(Modulo::Linhas(x.m->CsXmlAgrupadoEmit()), (QStringList{"11 | 3", "44 | 2"}));
    // A title of the grid orders it; a text that names no column is refused.
    EXPECT_EQ(Modulo::Linhas(x.m->CsXmlAgrupadoEmit(QStringLiteral("QTE"))), (QStringList{"44 | 2", "11 | 3"}));
    EXPECT_THROW(x.m->CsXmlAgrupadoEmit(QStringLiteral("1; DELETE FROM A3_TEXTOXML")), std::exception);
}
