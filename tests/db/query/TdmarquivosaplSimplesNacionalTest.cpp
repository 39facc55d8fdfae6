// The listings of the Simples Nacional registers on a new application
// database that the test fills with a few rows of its own.

#include "AplicacaoTeste.h"

#include "registers/Classes_tsimplesnacional.h"
#include "seed/Preenchesimplesnacional.h"
#include "text/BrFormat.h"

namespace {

// Compared whole in AFullPoolGivesThePoolTextAlone, so a listing that put its own heading before
// this text would fail there.
const QString kPoolEsgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// The four registers are refilled as a small tree. Period 1 has tables 1 and 3, table 1 has bands
// 4 and 5, band 4 has rates 10 and 11 and band 5 has rate 12. Two gaps are used by the empty-list
// test: table 3 has no bands and band 6 has no rates. A row added to either breaks that test.
class RegistrosSimplesNacional : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        // Goes from the rates up to the periods, so no step leaves a row pointing at a parent
        // already deleted, and the fixed codes inserted below cannot meet a row that is already
        // there.
        for (const char* t : {"AA013_SN_ALIQUOTAS", "AA012_SN_FAIXAS", "AA011_SN_VIGTABELAS", "AA010_SN_VIGENCIAS"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Rows inserted out of key order, so the default order shows.
        Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM) "
            "VALUES (2, 'A SEGUNDA', '2012-01-01', NULL)");
        // The descriptions run against the codes: by code the periods come as 1, 2 and by
        // DESCRICAO as 2, 1, so the two orders cannot be mistaken for each other.
        Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM) "
            "VALUES (1, 'B PRIMEIRA', '2000-01-01', '2011-12-31')");
        // Tables 3 and 1 of period 1, table 2 of period 2.
        Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (3, 1, 'ANEXO II')");
        Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (2, 2, 'ANEXO I')");
        Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (1, 1, 'ANEXO I')");
        // Bands 5 and 4 of table 1; table 3 has none.
        Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) "
            "VALUES (5, 1, 120000.01, 240000)");
        Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) "
            "VALUES (4, 1, 0, 120000)");
        // Band 6 hangs on table 2, so it would turn up among the bands of table 1 if the listing
        // did not filter by its table.
        Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) "
            "VALUES (6, 2, 0, 180000)");
        // Two rates of band 4, one of band 5; the register keeps fractions.
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (11, 4, 'ALIQ_CPP', 0.0275)");
        // Code and rate rise together here: by code the list is 10, 11 and by falling percentage
        // 11, 10, which lets one pair of rows tell both orders apart.
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (10, 4, 'ALIQ_ICMS', 0.0125)");
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (12, 5, 'ALIQ_SN', 0.0547)");
    }
};

// Each case calls one listing with an order text, empty for the default, and compares the chosen
// columns of each row joined by a bar. The pool check after the loop covers all cases together: a
// pair kept by one of them would still be counted there.
TEST_F(RegistrosSimplesNacional, EachRegisterListsItsRowsByCodeOrTheOrderAsked) {
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*(const QString&)> lista;
        QString ordem;
        QStringList campos;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"periods by code", [&](const QString& o) { return dm.AaAbreCadSimpesNacional(o); }, "",
         {"CODIGO", "DESCRICAO", "DATAFIM"}, {"1|B PRIMEIRA|31/12/2011", "2|A SEGUNDA|"}},
        {"periods by description", [&](const QString& o) { return dm.AaAbreCadSimpesNacional(o); }, "DESCRICAO",
         {"CODIGO"}, {"2", "1"}},
        {"tables of period 1", [&](const QString& o) { return dm.AaAbreCadVibTabelasSn("1", o); }, "",
         {"CODIGO", "DESCRICAO"}, {"1|ANEXO I", "3|ANEXO II"}},
        {"tables of period 1, last first", [&](const QString& o) { return dm.AaAbreCadVibTabelasSn("1", o); },
         "CODIGO DESC", {"CODIGO"}, {"3", "1"}},
        {"bands of table 1", [&](const QString& o) { return dm.AaAbreCadFaixasSn("1", o); }, "",
         {"CODIGO", "LIMITE_INICIAL", "LIMITE_FINAL"}, {"4|0|120000", "5|120000,01|240000"}},
        // The register's fractions come out as percentages.
        {"rates of band 4", [&](const QString& o) { return dm.AaAbreCadAliquotasSn("4", o); }, "",
         {"CODIGO", "COD_FAIXA", "DESCRICAO", "ALIQUOTA"}, {"10|4|ALIQ_ICMS|1,25", "11|4|ALIQ_CPP|2,75"}},
        {"rates of band 4 by the percentage", [&](const QString& o) { return dm.AaAbreCadAliquotasSn("4", o); },
         "ALIQUOTA DESC", {"DESCRICAO"}, {"ALIQ_CPP", "ALIQ_ICMS"}},
        {"rates of band 5", [&](const QString& o) { return dm.AaAbreCadAliquotasSn("5", o); }, "", {"ALIQUOTA"},
         {"5,47"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.lista(c.ordem), c.campos), c.esperado) << c.nome;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

// Reads the query directly instead of through Le, because a formatted text could hide a rounded
// value or a column that came out under another name.
TEST_F(RegistrosSimplesNacional, RatesComeAsExactPercentagesUnderTheirOwnColumnNames) {
    ui::DataSource* ds = dm.AaAbreCadAliquotasSn(QStringLiteral("4"), QString());
    fb::Query& q = *ds->DataSet();
    EXPECT_EQ(q.FieldNames(), (QStringList{"CODIGO", "COD_FAIXA", "DESCRICAO", "ALIQUOTA"}));
    // The default order is by code, so the last row of band 4 is rate 11, stored as 0.0275. The
    // decimal expected below is 275 with scale -2, that is 2.75.
    q.Last();
    // 0.0275 x 100, kept exact.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("ALIQUOTA")).AsDecimal() == (fb::Decimal{275, -2}));
    // Le is not used here, so the pair has to be given back by hand; q refers to the pool's query
    // and must not be read after this.
    dm.FechaQueryGenerico(ds);
}

// Code 9 is no period at all, while table 3 and band 6 exist without children. All three must
// answer alike, with an open dataset without rows and not with a null or an exception.
TEST_F(RegistrosSimplesNacional, ACodeWithoutRowsGivesAnOpenEmptyList) {
    const std::vector<std::function<ui::DataSource*()>> listas = {
        [&] { return dm.AaAbreCadVibTabelasSn(QStringLiteral("9"), QString()); },
        [&] { return dm.AaAbreCadFaixasSn(QStringLiteral("3"), QString()); },  // a table without bands
        [&] { return dm.AaAbreCadAliquotasSn(QStringLiteral("6"), QString()); },  // a band without rates
    };
    for (size_t i = 0; i < listas.size(); ++i) {
        ui::DataSource* ds = listas[i]();
        // Asked before Le, which leaves the pair free again, so that afterwards the open state
        // could no longer be seen.
        EXPECT_TRUE(ds->DataSet()->Active()) << i;
        EXPECT_EQ(Le(ds, {"CODIGO"}), QStringList()) << i;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Covers two stages of failure: texts refused while the SQL is being built and a column refused by
// the database. Both must raise an ErroConsulta that starts with the heading of the listing
// called; Erro would mark another exception type and the prefix would not match.
TEST_F(RegistrosSimplesNacional, FailuresNameTheListingAndLeaveNoPairBusy) {
    struct Caso {
        const char* nome;
        std::function<void()> chama;
        QString prefixo;
    };
    const std::vector<Caso> casos = {
        // A code that is not a whole number never reaches the SQL.
        {"code with SQL", [&] { dm.AaAbreCadVibTabelasSn(QStringLiteral("1 OR 1=1"), QString()); },
         "ERRO Tdmarquivosapl::AaAbreCadVibTabelasSn\n"},
        {"empty code", [&] { dm.AaAbreCadFaixasSn(QString(), QString()); }, "ERRO Tdmarquivosapl::AaAbreCadFaixasSn\n"},
        // An order text is a list of columns, nothing else.
        {"order with SQL", [&] { dm.AaAbreCadAliquotasSn(QStringLiteral("4"), QStringLiteral("1; DELETE")); },
         "ERRO Tdmarquivosapl::AaAbreCadAliquotasSn\n"},
        // A column the register lacks fails in the database.
        {"unknown column", [&] { dm.AaAbreCadSimpesNacional(QStringLiteral("NAO_EXISTE")); },
         "ERRO Tdmarquivosapl::AaAbreCadSimpesNacional\n"},
    };
    for (const Caso& c : casos) {
        const QString e = Erro(c.chama);
        EXPECT_TRUE(e.startsWith(c.prefixo)) << c.nome << ": " << e;
        // The heading ends in a line break; a longer text shows that the cause follows it.
        EXPECT_GT(e.size(), c.prefixo.size()) << c.nome;
        // A listing that raises returns no data source, so its caller has nothing to release. The
        // listing itself must free the pair it took.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // None of them shows the message window.
    EXPECT_TRUE(relatos.empty());
    // The three rates of SetUp are still there after the order text that carried a DELETE.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA013_SN_ALIQUOTAS")), QStringLiteral("3"));
}

// Here the pool's text comes without the heading that the other failures get, hence the comparison
// for equality. Ocupa hands back the queries it keeps open, and they stay busy until the test
// closes them.
TEST_F(RegistrosSimplesNacional, AFullPoolGivesThePoolTextAlone) {
    const auto ocupados = Ocupa();
    EXPECT_EQ(Erro([&] { dm.AaAbreCadSimpesNacional(QString()); }), kPoolEsgotado);
    EXPECT_EQ(Erro([&] { dm.AaAbreCadVibTabelasSn(QStringLiteral("1"), QString()); }), kPoolEsgotado);
    EXPECT_EQ(Erro([&] { dm.AaAbreCadFaixasSn(QStringLiteral("1"), QString()); }), kPoolEsgotado);
    EXPECT_EQ(Erro([&] { dm.AaAbreCadAliquotasSn(QStringLiteral("4"), QString()); }), kPoolEsgotado);
    EXPECT_TRUE(relatos.empty());
    // Closing the query is enough to make its pair free; no call to the module is needed.
    for (fb::Query* q : ocupados) q->Close();
    // Once a pair is free again the listing runs.
    EXPECT_EQ(Le(dm.AaAbreCadSimpesNacional(QString()), {"CODIGO"}), (QStringList{"1", "2"}));
}

// The seeded registers, listed, and the built-in tables of the calculator
// show the same bands and rates.
class RegistrosSemeados : public Aplicacao {
protected:
    // Empties the registers from the children up, then runs the seed statements from the parents
    // down: periods, annexes, bands, rates.
    void SetUp() override {
        Aplicacao::SetUp();
        for (const char* t : {"AA013_SN_ALIQUOTAS", "AA012_SN_FAIXAS", "AA011_SN_VIGTABELAS", "AA010_SN_VIGENCIAS"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        QStringList linhas;
        for (auto preenche : {&Preenchesimplesnacional::PreencheSnVigenciasTexto,
                              &Preenchesimplesnacional::PreencheSnAnexosTexto,
                              &Preenchesimplesnacional::PreencheSnFaixasTexto,
                              &Preenchesimplesnacional::PreencheSnAliquotasTexto}) {
            // The same list goes to each filler and all its lines are run afterwards, so a filler
            // has to replace what the one before it left. Appended lines would insert the earlier
            // rows a second time.
            preenche(linhas);
            for (const QString& l : linhas) Sql(l);
        }
    }
    // The band's rates in percent, in the register's order of names.
    static QStringList Percentuais(const TItemAnexo1& f) {
        QStringList r;
        // The built-in tables hold fractions, so adding 2 to the scale multiplies by 100 without
        // arithmetic on the value: 1161 with scale -4 becomes 1161 with scale -2, shown as 11,61.
        // The order of this list must match the order of the rate codes, since the test compares
        // by position.
        for (const fb::Decimal& d :
             {f.Aliquota, f.ALIQ_IRPJ, f.ALIQ_CSLL, f.ALIQ_COFINS, f.ALIQ_PISPASEP, f.ALIQ_CPP, f.ALIQ_ICMS})
            r << text::FormatFloat(QStringLiteral("0.00"), d.value, d.scale + 2);
        return r;
    }
};

// Compares three sources for a band: the seeded register as listed, the values written out below
// and the built-in table. Agreement of the first two and of the last two is checked, so a change
// to the seed or to the built-in table alone shows up.
TEST_F(RegistrosSemeados, TheSeededBandsAndRatesAreThoseOfTheBuiltInTables) {
    struct Caso {
        const char* nome;
        QString tabela;  // the register's table (annex)
        QString faixa;   // the band's code in the register
        const TItemAnexo1& embutida;
        QString limites;
        QStringList codigos;  // of the band's seven rates
        QStringList percentuais;
    };
    // Item counts from 0, so Item(19) is band 20 and Item(5) is band 6, which follows the 20 older
    // bands as code 26. With seven rates a band and no gaps, band 20 would start at code 134 and
    // band 26 at 176; they start at 141 and 190, 7 and 14 higher, because runs of codes are
    // skipped before them.
    const std::vector<Caso> casos = {
        // The older last band: codes 141 to 147, after the first skipped run.
        {"older band 20", "1", "20", TabelasSimplesNac.Tabela2014.Item(19), "2280000,01|2400000",
         {"141", "142", "143", "144", "145", "146", "147"},
         {"11,61", "0,54", "0,54", "1,60", "0,38", "4,60", "3,95"}},
        // The newer band 6 (band 26 of the register): codes 190 to 196.
        {"newer band 6", "6", "26", TabelasSimplesNac.Tabela2015.Item(5), "900000,01|1080000",
         {"190", "191", "192", "193", "194", "195", "196"},
         {"8,28", "0,38", "0,38", "1,15", "0,27", "3,28", "2,82"}},
    };
    for (const Caso& c : casos) {
        ui::DataSource* faixas = dm.AaAbreCadFaixasSn(c.tabela, QString());
        fb::Query& q = *faixas->DataSet();
        // Moves to the band wanted; were it not found, the limits read below would belong to some
        // other row, so the test stops here.
        ASSERT_TRUE(q.Locate(QStringLiteral("CODIGO"), c.faixa.toInt())) << c.nome;
        EXPECT_EQ(q.FieldByName(QStringLiteral("LIMITE_INICIAL")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("LIMITE_FINAL")).AsString(),
                  c.limites)
            << c.nome;
        // The limits are compared as decimals too, since equal texts do not prove equal values.
        EXPECT_TRUE(q.FieldByName(QStringLiteral("LIMITE_INICIAL")).AsDecimal() == c.embutida.Limite1) << c.nome;
        EXPECT_TRUE(q.FieldByName(QStringLiteral("LIMITE_FINAL")).AsDecimal() == c.embutida.Limite2) << c.nome;
        dm.FechaQueryGenerico(faixas);

        QStringList codigos, percentuais;
        ui::DataSource* aliquotas = dm.AaAbreCadAliquotasSn(c.faixa, QString());
        fb::Query& a = *aliquotas->DataSet();
        for (a.First(); !a.Eof(); a.Next()) {
            codigos << a.FieldByName(QStringLiteral("CODIGO")).AsString();
            const fb::Decimal p = a.FieldByName(QStringLiteral("ALIQUOTA")).AsDecimal();
            // The listing already gives percentages, so the scale is used as it comes, without the
            // 2 that Percentuais adds for the fractions.
            percentuais << text::FormatFloat(QStringLiteral("0.00"), p.value, p.scale);
        }
        dm.FechaQueryGenerico(aliquotas);
        EXPECT_EQ(codigos, c.codigos) << c.nome;
        EXPECT_EQ(percentuais, c.percentuais) << c.nome;
        EXPECT_EQ(Percentuais(c.embutida), c.percentuais) << c.nome;
    }
}

}  // namespace
