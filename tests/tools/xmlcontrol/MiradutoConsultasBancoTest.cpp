// The main window's consultation page, opened by "Consultas ao Banco de
// Dados": the drill-down of the entries keys per CNPJ, year and month with
// the company headings, and the registered clients with their title clicks.

#include "MiradutoFixture.h"

#include "fb/Query.h"
#include "tools/xmlcontrol/PaginaConsultasBanco.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// The constant goes into the SQL without quotes, as a number, and is compared with the text read
// back from the grids. That round trip works because neither CNPJ here starts with a zero.
const QString C = QStringLiteral("11222333000181");
const QString X = QStringLiteral("22333444000172");

// Builds a 44-digit key from a fixed prefix of 25 digits and n padded to 19, so K(1) ends in
// eighteen zeros and a 1. The prefix does not follow the CNPJ, year or month of the row, so the
// counts expected below can come only from the columns.
QString K(int n) { return QStringLiteral("2919031122233300028155002") + QStringLiteral("%1").arg(n, 19, 10, QLatin1Char('0')); }

struct Consultas {
    // The order matters: the database is opened first, the data module is built on it, and the
    // global pointer is set before the page is constructed. Creating the database announces itself
    // in a message, so the dialogs are cleared last and a test sees only what its own clicks bring
    // up.
    Consultas() {
        p.db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        miraduto::dmarquivos = m.get();
        pagina = new miraduto::PaginaConsultasBanco(*p.w);
        p.dialogos.clear();
    }
    // This body runs before the members are destroyed, so the global pointer is already null when
    // m goes away.
    ~Consultas() { miraduto::dmarquivos = nullptr; }
    // Each tuple is CNPJ, year, month and how many keys to insert: {C, 2017, 6, 2} stores K(1) and
    // K(2) for June 2017. The counter runs on across the tuples of one call but restarts with the
    // next, so a second call on the same database would repeat keys.
    void Chaves(const QList<std::tuple<QString, int, int, int>>& grupos) {
        int n = 0;
        for (const auto& [cnpj, ano, mes, quantas] : grupos)
            for (int i = 0; i < quantas; ++i)
                p.db->EnviaComandoDb(QStringLiteral("INSERT INTO A1_CHAVESXML_1 (CHAVE, CNPJ, ANO, MES) VALUES ('%1', %2, %3, %4)")
                                         .arg(K(++n), cnpj)
                                         .arg(ano)
                                         .arg(mes));
    }
    // Joins each row's trimmed fields with a space and sorts the rows, so expectations do not
    // depend on the order of the query. A grid with no query, or with a closed one, gives an empty
    // list, the same as a query without rows.
    static QStringList Linhas(ui::DBGrid* g) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (int i = 0; i < q->FieldCount(); ++i) l << std::as_const(*q).Fields(i).AsString().trimmed();
            r << l.join(QLatin1Char(' '));
        }
        // The loop leaves the query past its last row. It goes back to the first because a later
        // double click works on the current row.
        q->First();
        r.sort();
        return r;
    }
    // Puts the grid on the row whose first column is that text.
    static void Em(ui::DBGrid* g, const QString& primeira) {
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof() && std::as_const(*q).Fields(0).AsString().trimmed() != primeira; q->Next()) {
        }
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_FALSE(q->Eof()) << primeira;
    }
    // Members are destroyed in reverse order, so m must stay declared after p: the data module
    // then goes before the connection it was built on.
    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    miraduto::PaginaConsultasBanco* pagina = nullptr;
};

}  // namespace

TEST(MiradutoConsultasBanco, TheKeysDrillDownCountsPerCnpjYearAndMonth) {
    Consultas c;
    // C gets 2 + 3 + 1 + 2 = 8 keys over three years and X gets one. X shares March 2019 with C,
    // which shows that the levels below keep the two CNPJs apart.
    c.Chaves({{C, 2017, 6, 2}, {C, 2018, 1, 3}, {C, 2019, 3, 1}, {C, 2019, 5, 2}, {X, 2019, 3, 1}});
    // Both establishments carry the same CNPJ. The one with code 5 is inserted first and belongs
    // to the second company, so a heading of EMPRESA UM proves the choice by lowest code and not
    // by order of insertion.
    for (const QString& s : {QStringLiteral("INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (1, 'EMPRESA UM')"),
                             QStringLiteral("INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (2, 'EMPRESA DOIS')"),
                             QStringLiteral("INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (5, 2, 'B', %1)").arg(C),
                             QStringLiteral("INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (3, 1, 'A', %1)").arg(C)})
        c.p.db->EnviaComandoDb(s);
    miraduto::PaginaConsultasBanco& g = *c.pagina;
    // A click on a disabled button does nothing, so this is checked before the click.
    ASSERT_TRUE(c.p.w->Button16->isEnabled());
    c.p.w->Button16->click();
    ASSERT_EQ(c.p.w->PageControl1->ActivePageIndex(), 6);
    EXPECT_EQ(c.p.w->PageControlTab7->ActivePageIndex(), 0) << "the menu";
    g.Button17->click();
    ASSERT_TRUE(Erros(c.p.dialogos).isEmpty()) << Erros(c.p.dialogos).join('\n');
    EXPECT_EQ(Consultas::Linhas(g.DBGrid4), (QStringList{C + " 8", X + " 1"}));

    Consultas::Em(g.DBGrid4, C);
    // The index sent is invalid, so the row drilled into is the query's current one, placed there
    // by Em.
    emit g.DBGrid4->doubleClicked(QModelIndex());
    EXPECT_EQ(c.p.w->PageControlTab7_2->ActivePageIndex(), 1);
    EXPECT_EQ(Consultas::Linhas(g.DBGrid5), (QStringList{C + " 2017 2", C + " 2018 3", C + " 2019 3"})) << "2 + 3 + 3 = 8";
    EXPECT_EQ(g.Label14->text(), QStringLiteral("EMPRESA UM")) << "the first establishment by code";
    Consultas::Em(g.DBGrid5, C);
    // The three rows of this grid all start with the same CNPJ, so Em stops at the first of them
    // and this loop moves on to the year. It relies on a 2019 row being present.
    for (fb::Query* q = g.DBGrid5->DataSet(); std::as_const(*q).FieldByName("ANO").AsInteger() != 2019;) q->Next();
    emit g.DBGrid5->doubleClicked(QModelIndex());
    EXPECT_EQ(c.p.w->PageControlTab7_2->ActivePageIndex(), 2);
    EXPECT_EQ(Consultas::Linhas(g.DBGrid6), (QStringList{C + " 2019 3 1", C + " 2019 5 2"}));
    EXPECT_EQ(g.Label15->text(), QStringLiteral("EMPRESA UM"));
    g.BitBtn12->click();
    EXPECT_EQ(c.p.w->PageControlTab7_2->ActivePageIndex(), 1);
    EXPECT_EQ(Consultas::Linhas(g.DBGrid5).size(), 3) << "the level above as it was";
    g.BitBtn11->click();
    Consultas::Em(g.DBGrid4, X);
    emit g.DBGrid4->doubleClicked(QModelIndex());
    EXPECT_EQ(g.Label14->text(), QStringLiteral("(CNPJ sem estabelecimento cadastrado)"));
    g.BitBtn11->click();
    g.BitBtn10->click();
    EXPECT_EQ(c.p.w->PageControlTab7->ActivePageIndex(), 0);
    EXPECT_EQ(c.m->pool().Ocupados(), 0);
    EXPECT_TRUE(Erros(c.p.dialogos).isEmpty()) << Erros(c.p.dialogos).join('\n');
}

// The double click has no row to drill into, so the drill-down must stay on its first level and
// show no dialog.
TEST(MiradutoConsultasBanco, AnEmptyKeyListAndItsDoubleClickDoNothing) {
    Consultas c;
    c.p.w->Button16->click();
    c.pagina->Button17->click();
    EXPECT_TRUE(Consultas::Linhas(c.pagina->DBGrid4).isEmpty());
    emit c.pagina->DBGrid4->doubleClicked(QModelIndex());
    EXPECT_EQ(c.p.w->PageControlTab7_2->ActivePageIndex(), 0);
    EXPECT_TRUE(c.p.dialogos.shown().isEmpty());
}

TEST(MiradutoConsultasBanco, ClientsListEveryPeriodAndEveryColumnOrdersIt) {
    Consultas c;
    // Period 2 points to establishment 99, which does not exist. It must still be listed, with the
    // company name and the CNPJ null, so a join that drops unmatched periods would fail here.
    for (const QString& s : {QStringLiteral("INSERT INTO A01_EMPRESA (CODIGO, NOME) VALUES (1, 'EMPRESA UM')"),
                             QStringLiteral("INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (3, 1, 'A', %1)").arg(C),
                             QStringLiteral("INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
                                            "VALUES (1, 3, 'P1', '2019-01-01', '2019-12-31')"),
                             QStringLiteral("INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
                                            "VALUES (2, 99, 'SEM ESTAB', '2018-01-01', '2018-12-31')")})
        c.p.db->EnviaComandoDb(s);
    miraduto::PaginaConsultasBanco& g = *c.pagina;
    c.p.w->Button16->click();
    g.Button18->click();
    EXPECT_EQ(c.p.w->PageControlTab7->ActivePageIndex(), 2);
    fb::Query* q = g.DBGrid8->DataSet();
    ASSERT_EQ(q->FieldCount(), 25);
    q->First();
    EXPECT_EQ(std::as_const(*q).FieldByName("EXERCICIO").AsString(), QStringLiteral("SEM ESTAB")) << "by start date";
    EXPECT_TRUE(std::as_const(*q).FieldByName("NOME_EMPRESA").IsNull());
    EXPECT_TRUE(std::as_const(*q).FieldByName("CNPJ").IsNull());
    // Each title must give an ordering that runs and still returns both periods. The data set is
    // fetched from the grid again after each click, so the check does not depend on the click
    // keeping the same query object.
    for (int coluna = 0; coluna < 25; ++coluna) {
        emit g.DBGrid8->titleClicked(coluna);
        ASSERT_TRUE(Erros(c.p.dialogos).isEmpty()) << coluna << Erros(c.p.dialogos).join('\n');
        EXPECT_EQ(g.DBGrid8->DataSet()->RecordCount(), 2) << coluna;
    }
    // The period's code (column 9) puts P1 first.
    emit g.DBGrid8->titleClicked(8);
    // Code 1 comes before code 2, the reverse of the order by start date seen at the beginning, so
    // the click is shown to have changed the order.
    g.DBGrid8->DataSet()->First();
    EXPECT_EQ(std::as_const(*g.DBGrid8->DataSet()).FieldByName("EXERCICIO").AsString(), QStringLiteral("P1"));
    g.BitBtn14->click();
    EXPECT_EQ(c.p.w->PageControlTab7->ActivePageIndex(), 0);
    EXPECT_EQ(c.m->pool().Ocupados(), 0);
}
