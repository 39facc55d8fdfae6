/*
 * Runs the listing methods of dm against a database seeded by each test and compares the rows,
 * messages and query use that come back. A test stores rows with Sql, calls a listing with its
 * filters and an order text, and reads the result through Le or ComNulos as lines joined by a bar.
 * Refusals are caught as text by Erro, while relatos holds the failures that were also shown, so a
 * test can tell "raised only" from "shown and raised". Many stored rows differ only in their
 * import batch (CODIGOIMP), because the listings differ in whether they pair tables within one
 * batch or across batches. Listings use query components from a shared pool, and a count of zero
 * occupied after a test shows that none was kept, also after a failure.
 */
#include "AplicacaoTeste.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"

#include <QDir>
#include <QFile>

namespace {

// Compared as the whole message further down, so a call that finds no unused query component must
// raise exactly this text, without the routine prefix its other failures carry.
const QString kPoolEsgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// Base of the fixtures below. It keeps two values that tests overwrite, the revenue codes and the
// current company's registration, and puts them back, so one test's settings do not reach the
// next.
class Zuf : public Aplicacao {
protected:
    // The base goes first, so the values saved here are the ones it leaves in place. Tests may
    // change them freely after this point.
    void SetUp() override {
        Aplicacao::SetUp();
        receitasAnteriores = Geralbrevanton::ReceitasAntecParcial;
        inscricaoAnterior = servico.Empresa.inscricao;
    }
    void TearDown() override {
        // Restored before the base tears down, the reverse of SetUp. ReceitasAntecParcial is
        // reached through its class, not through this fixture, so it would otherwise keep a test's
        // value.
        Geralbrevanton::ReceitasAntecParcial = receitasAnteriores;
        servico.Empresa.inscricao = inscricaoAnterior;
        Aplicacao::TearDown();
    }

    // Each row with NULL shown as "<null>", so it stands apart from ''.
    static QStringList ComNulos(ui::DataSource* ds, const QList<int>& posicoes) {
        // Reads by column position because joined listings repeat column names, and a name alone
        // would not tell which table a value comes from. The listing stays open afterwards, so the
        // caller has to hand it to FechaQueryGenerico.
        QStringList r;
        fb::Query& q = *ds->DataSet();
        // First rewinds the query, so the rows read do not depend on where the cursor stood
        // before.
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int p : posicoes) {
                const fb::Field f = q.Fields(p);
                // Without the test for null, a missing join partner and a stored empty text could
                // both end up as '' in the expected rows.
                l << (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
            }
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }

    // Stores one taxpayer in import batch lote; the CNPJ parts are the same for each call, so
    // tests tell rows apart by registration, name and batch. The texts go between quotes as given,
    // which means they must not hold an apostrophe.
    void Contribuinte(const char* inscricao, const char* nome, int lote) {
        // The first arg fills %1 and %2 in one pass; the second then fills %3, the lowest marker
        // left, with the batch number.
        Sql(QStringLiteral("INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, "
                           "CODIGOIMP) VALUES ('%1', '12345678', '1', '9', '%2', %3)")
                .arg(QLatin1String(inscricao), QLatin1String(nome))
                .arg(lote));
    }

    // Values found by SetUp, held until TearDown writes them back.
    QString receitasAnteriores;
    QString inscricaoAnterior;
};

// ------------------------------------------------------------ ZUF taxpayers

TEST_F(Zuf, TaxpayersAreListedByRegistrationOncePerBatchWhateverElseIsStored) {
    // Registration 111 is in two batches under two names, so the expected rows show that both
    // copies are listed and neither hides the other.
    Contribuinte("111", "ALFA", 1);
    Contribuinte("111", "ALFA NOVA", 2);
    Contribuinte("222", "BETA", 1);
    // Stored registrations that are no number: one of them used to fail every
    // listing that compares registrations as numbers.
    Contribuinte("12.345", "PONTO", 1);
    // An empty registration is no number either. It has to be passed over by the filtered listing
    // and still appear in the unfiltered one.
    Contribuinte("", "VAZIA", 1);
    // Numbers written otherwise: a leading zero, a leading blank.
    Contribuinte("0444", "ZERO", 1);
    // Matching goes by value, yet the stored text is what comes back: asking for 555 must return "
    // 555" with its blank.
    Contribuinte(" 555", "BRANCO", 1);

    // lista is the filter text as a caller passes it: registrations separated by commas, with
    // blanks allowed after a comma.
    struct Caso {
        const char* nome;
        QString lista;
        QStringList esperado;
    };
    // In the second case 999 finds nothing, and 222 is asked for before 111, yet 111 comes first:
    // the rows follow the order text, not the sequence of the list. "12345" must not find
    // "12.345", so the dot may not simply be dropped before comparing.
    const std::vector<Caso> casos = {
        {"one registration, once per batch", "111", {"111|ALFA|1", "111|ALFA NOVA|2"}},
        {"an unknown one among known ones", "999, 222,111", {"111|ALFA|1", "111|ALFA NOVA|2", "222|BETA|1"}},
        {"the dotted one's digits match nothing", "12345", {}},
        {"a stored leading zero", "444", {"0444|ZERO|1"}},
        {"a stored leading blank", "555", {" 555|BRANCO|1"}},
    };
    for (const Caso& c : casos) {
        // The batch is the second sort key because the two rows of 111 tie on the registration;
        // without it their sequence would be open and the comparison unstable.
        ui::DataSource* ds = dm.CsZufContribInscrito(c.lista, QStringLiteral("INSCRICAO, CODIGOIMP"));
        EXPECT_EQ(Le(ds, {"INSCRICAO", "NOME", "CODIGOIMP"}), c.esperado) << c.nome;
    }

    // The default order is by registration.
    EXPECT_EQ(Le(dm.CsZufContribInscrito(QStringLiteral("222,111"), QString()), {"INSCRICAO"}),
              (QStringList{"111", "111", "222"}));

    // The workbench's own list: every row of every batch, ordered when asked.
    EXPECT_EQ(Le(dm.CsZufContribInscrito(QStringLiteral("NOME")), {"NOME"}),
              (QStringList{"ALFA", "ALFA NOVA", "BETA", "BRANCO", "PONTO", "VAZIA", "ZERO"}));
    // No listing is closed explicitly in this test, so zero here also relies on Le giving each
    // query back after reading it.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Firebird has long limited a literal IN list to 1,500 values, so a list of 3,000 only works when
// it is split. The test checks that matches from both halves arrive in a single listing.
TEST_F(Zuf, ThreeThousandSelectedRegistrationsAreAskedInGroups) {
    Contribuinte("111", "ALFA", 1);
    Contribuinte("222", "BETA", 1);
    Contribuinte("0333", "GAMA", 1);
    Contribuinte("444", "DELTA", 1);
    // 3,000 values: 111 among the first 1,500, 222 and 333 (stored with a
    // leading zero) among the second; 444 is not asked for.
    QStringList lista;
    // The filler runs from 500000 to 502999 and matches no stored taxpayer, so the rows returned
    // can only come from the three entries replaced below.
    for (int i = 0; i < 3000; ++i) lista << QString::number(500000 + i);
    // Index 10 lies in the first group of 1,500. Indexes 2500 and 2999 lie in the second, and 2999
    // is the very last value, so a split that lost its tail would miss 0333.
    lista[10] = QStringLiteral("111");
    lista[2500] = QStringLiteral("222");
    lista[2999] = QStringLiteral("333");
    // The order is that of the stored text: "0333" comes before "111" although 333 is the larger
    // number. It also runs across the groups, since 0333 was asked for last.
    EXPECT_EQ(Le(dm.CsZufContribInscrito(lista.join(QStringLiteral(", ")), QString()), {"INSCRICAO"}),
              (QStringList{"0333", "111", "222"}));
}

// A filter is required here, unlike in the one-argument form, which lists all taxpayers. An empty
// item between two commas is refused as well, not skipped.
TEST_F(Zuf, TaxpayerListRefusesAnEmptyListAndLetters) {
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivosapl::CsZufContribInscrito\n");
    // The last text would close the parenthesis of a value list and add a condition of its own. It
    // has to fail the same check as the letters, before it becomes part of a statement.
    for (const QString& lista : {QString(), QStringLiteral("111, abc"), QStringLiteral("111,,222"),
                                 QStringLiteral("1) OR (1=1")}) {
        const QString erro = Erro([&] { dm.CsZufContribInscrito(lista, QString()); });
        EXPECT_TRUE(erro.startsWith(prefixo)) << lista << ": " << erro;
        // A longer text than the prefix proves that a reason follows it; the wording of the reason
        // is left open.
        EXPECT_GT(erro.size(), prefixo.size()) << lista;
    }
    // Raised only; the pairs are free again.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Covers the two halves of one question: how the company code is composed from the CNPJ parts, and
// whether a company with that code and registration is already in AUD_01_EMPRESA.
TEST_F(Zuf, TaxpayerAlreadyCarriedIntoTheAuditsByCodeAndRegistration) {
    // The company code of a ZUF taxpayer: base, branch to 4 and check digits
    // to 2 places.
    EXPECT_EQ(Tdmarquivosapl::CodigoEmpresaZuf("12345678", "1", "9"), QStringLiteral("12345678000109"));
    // Base 01234567, branch 0002 and digits 35 give 01234567000235, and the leading zero then
    // drops. The result reads like the number stored in CODIGO; with the zero kept, a comparison
    // of texts would find nothing.
    EXPECT_EQ(Tdmarquivosapl::CodigoEmpresaZuf("01234567", "0002", "35"), QStringLiteral("1234567000235"));
    // A branch of five characters is still branch 1.
    EXPECT_EQ(Tdmarquivosapl::CodigoEmpresaZuf("12345678", "00001", "09"), QStringLiteral("12345678000109"));

    // The only company stored. Each case below differs from it in the code, in the registration or
    // in neither.
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (12345678000109, 'ALFA', 111)");
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* inscricao;
        QString esperado;
    };
    // A hit returns the code itself and a miss returns an empty text, so an empty result is an
    // answer and not a failure. The second and third cases show that code and registration must
    // both match.
    const std::vector<Caso> casos = {
        {"same code and registration", "12345678000109", "111", "12345678000109"},
        {"same code, another registration", "12345678000109", "222", ""},
        {"another code", "12345678000200", "111", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(dm.ContribZufJaTranspAudit(c.codigo, c.inscricao), c.esperado) << c.nome;

    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivosapl::ContribZufJaTranspAudit\n");
    // An empty code is refused rather than answered with "not found", which would look like a
    // taxpayer still to be carried over.
    EXPECT_TRUE(Erro([&] { dm.ContribZufJaTranspAudit(QString(), QStringLiteral("111")); }).startsWith(prefixo));
    // "11 1" has digits on both sides of a blank; it is refused and not read as 111.
    EXPECT_TRUE(Erro([&] { dm.ContribZufJaTranspAudit(QStringLiteral("1"), QStringLiteral("11 1")); }).startsWith(prefixo));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // Takes the query components first, so the next call finds none unoccupied.
    const auto ocupados = Ocupa();
    // Equality instead of startsWith: the exhausted pool is reported with its own text alone.
    EXPECT_EQ(Erro([&] { dm.ContribZufJaTranspAudit("1", "1"); }), kPoolEsgotado);
    // Gives back the queries taken by Ocupa before the fixture is torn down.
    for (fb::Query* q : ocupados) q->Close();
}

// ------------------------------------------------------------ ECF equipment

class Ecf : public Zuf {
protected:
    // Seeds taxpayers, their equipment and the code tables so that pairing by code and batch gives
    // other rows than pairing by code alone. Each test calls it itself; it is not part of SetUp.
    void Dados() {
        Contribuinte("111", "ALFA", 1);
        Contribuinte("111", "ALFA NOVA", 2);
        Contribuinte("12.345", "PONTO", 1);
        Contribuinte("", "VAZIA", 1);
        // The equipment rows hold their registration as a number, while this one is text with a
        // letter. Its presence checks that comparing the two kinds does not fail the whole
        // listing.
        Contribuinte("4A", "LETRA", 1);
        // Taxpayer 111 has equipment 7 in batch 1 and equipment 8 in batch 2;
        // both name brand 3, type 4 and version 5.
        Sql("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM, COD_MARCA, COD_TIPO, "
            "COD_VERSAO_TIPO, CODIGOIMP) VALUES (111, 7, 1, 3, 4, 5, 1)");
        Sql("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM, COD_MARCA, COD_TIPO, "
            "COD_VERSAO_TIPO, CODIGOIMP) VALUES (111, 8, 2, 3, 4, 5, 2)");
        // Taxpayer 222 has no taxpayer row; 12345 only a dotted one.
        Sql("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM, CODIGOIMP) VALUES (222, 9, 1, 1)");
        Sql("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM, CODIGOIMP) "
            "VALUES (12345, 10, 1, 1)");
        // Equipment 7 came in both batches, 8 in batch 2 only; each names
        // brand 3, model 4 and class 6.
        Sql("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA, COD_CLASSE, COD_MODELO, CODIGOIMP) "
            "VALUES (7, 'EQ7', 3, 6, 4, 1)");
        Sql("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA, COD_CLASSE, COD_MODELO, CODIGOIMP) "
            "VALUES (7, 'EQ7-B2', 3, 6, 4, 2)");
        Sql("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA, COD_CLASSE, COD_MODELO, CODIGOIMP) "
            "VALUES (8, 'EQ8', 3, 6, 4, 2)");
        // Code 3 has a different text in each batch, so the text in a result tells which batch's
        // brand row was joined.
        Sql("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO, CODIGOIMP) VALUES (3, 'MARCA1', 1)");
        Sql("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO, CODIGOIMP) VALUES (3, 'MARCA2', 2)");
        // Model 4 and version 5 only in batch 1.
        Sql("INSERT INTO ZUF_ECF_MODELO_EQUIP (CODIGO, DESCRICAO, CODIGOIMP) VALUES (4, 'MOD1', 1)");
        // Class 6 is stored in batch 1 only. A listing that shows it for equipment 8, which came
        // in batch 2, has therefore paired by code alone.
        Sql("INSERT INTO ZUF_ECF_CLASSE_EQUIP (CODIGO, DESCRICAO, CODIGOIMP) VALUES (6, 'CLASSE6', 1)");
        // Here the version's code 5 sits in the column COD_MARCA. The listing has to pair that
        // column with COD_VERSAO_TIPO of the taxpayer's equipment; the brand code there is 3 and
        // would find no row.
        Sql("INSERT INTO ZUF_ECF_VER_TIPO_EQUIP (COD_MARCA, CAMPO3, CODIGOIMP) VALUES (5, 'VERSAO5', 1)");
    }
};

// Each taxpayer's equipment row is joined to partners of its own batch only. Equipment 8 of batch
// 2 therefore gets MARCA2 but no model or version, as those exist in batch 1 alone, and the row
// still comes, with nulls.
TEST_F(Ecf, EquipmentOfTaxpayersPairsRowsOfTheSameBatch) {
    Dados();
    ui::DataSource* ds = dm.Zuf_EcfContrib(QStringLiteral("111"), QString());
    fb::Query& q = *ds->DataSet();
    // 13 chosen columns, then every column of the taxpayer (50), the
    // equipment (10), brand and model codes (4) and the version (13).
    const QStringList nomes = q.FieldNames();
    // 13 + 50 + 10 + 4 + 13 = 90. The taxpayer's columns take positions 13 to 62, the equipment's
    // 63 to 72, the codes' 73 to 76 and the version's 77 to 89. It is an ASSERT because the at()
    // calls below need these positions to exist.
    ASSERT_EQ(nomes.size(), 90);
    // A column name that occurs again gets a number at its end, so the chosen INSCRICAO keeps the
    // plain name and this one becomes INSCRICAO1. Adding or moving a column in the select shifts
    // these positions.
    EXPECT_EQ(nomes.at(13), QStringLiteral("INSCRICAO1"));  // the taxpayer's own
    EXPECT_EQ(nomes.at(62), QStringLiteral("CODIGOIMP1"));  // the taxpayer's batch
    EXPECT_EQ(nomes.at(64), QStringLiteral("NUMERO"));      // the equipment's number
    // Equipment, taxpayer name, brand, model, taxpayer batch, equipment
    // number and batch, version text.
    EXPECT_EQ(ComNulos(ds, {3, 1, 10, 11, 62, 64, 72, 80}),
              (QStringList{"7|ALFA|MARCA1|MOD1|1|EQ7|1|VERSAO5", "8|ALFA NOVA|MARCA2|<null>|2|EQ8|2|<null>"}));
    // ComNulos leaves the query open, so it is given back here before ds takes the next listing.
    dm.FechaQueryGenerico(ds);

    // Every taxpayer's equipment; missing partners leave their columns null
    // and the dotted registration simply matches no taxpayer row.
    ds = dm.Zuf_EcfContrib(QString(), QString());
    // The default order compares registrations as numbers: 12345 comes last, whereas as text it
    // would stand between 111 and 222.
    EXPECT_EQ(ComNulos(ds, {0, 3, 1, 10}), (QStringList{"111|7|ALFA|MARCA1", "111|8|ALFA NOVA|MARCA2",
                                                        "222|9|<null>|<null>", "12345|10|<null>|<null>"}));
    dm.FechaQueryGenerico(ds);

    // An order text replaces the default order.
    EXPECT_EQ(Le(dm.Zuf_EcfContrib(QString(), QStringLiteral("COD_ECF_EQUIP DESC")), {"COD_ECF_EQUIP"}),
              (QStringList{"10", "9", "8", "7"}));
}

// In contrast to Zuf_EcfContrib, this listing pairs by code and ignores the batch. That is why EQ8
// of batch 2 shows MOD1 and CLASSE6, which are stored in batch 1 only, and why rows multiply by
// the copies of each partner.
TEST_F(Ecf, EquipmentOfOneTaxpayerPairsEveryBatchCopy) {
    Dados();
    // Order 1 (equipment 7) meets its two copies, each with the two copies
    // of brand 3: four rows; order 2 (equipment 8) meets one copy and the two
    // brands: two rows.
    EXPECT_EQ(Le(dm.Zuf_CsEcfContrib(QStringLiteral("111"), QStringLiteral("NUM_ORDEM, NUMERO, MARCA")),
                 {"NUM_ORDEM", "NUMERO", "MARCA", "MODELO", "CLASSSE", "CODMARCA_CONTRIB_EQUIP"}),
              (QStringList{"1|EQ7|MARCA1|MOD1|CLASSE6|3", "1|EQ7|MARCA2|MOD1|CLASSE6|3",
                           "1|EQ7-B2|MARCA1|MOD1|CLASSE6|3", "1|EQ7-B2|MARCA2|MOD1|CLASSE6|3",
                           "2|EQ8|MARCA1|MOD1|CLASSE6|3", "2|EQ8|MARCA2|MOD1|CLASSE6|3"}));

    // The registration is required.
    for (const QString& inscricao : {QString(), QStringLiteral("111 OR 1=1")})
        EXPECT_TRUE(Erro([&] { dm.Zuf_CsEcfContrib(inscricao, QString()); })
                        .startsWith(QStringLiteral("ERRO Tdmarquivosapl::Zuf_CsEcfContrib\n")))
            << inscricao;
    // This method has a message form of its own: lower case, with the refused value in quotes
    // after a colon. An empty registration is no error for it, since that means all taxpayers.
    EXPECT_TRUE(Erro([&] { dm.Zuf_EcfContrib(QStringLiteral("x"), QString()); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivosapl::Zuf_EcfContrib:'x'")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------- revenue groups, revenues, DAEs

TEST_F(Zuf, RevenueListingsFilterOnTheArgumentsGivenAndZeroIsAGroup) {
    // Each row is group, registration and batch. Group 0 is a real group, so a filter of "0" has
    // to be told apart from an empty one, which means no filter; treating both as zero would list
    // all groups.
    const char* grupos[][3] = {{"0", "111", "1"}, {"1", "111", "1"}, {"10", "222", "2"}, {"0", "222", "2"}};
    // The same four rows go into three tables, so one set of expected results serves the three
    // listings.
    for (const auto& g : grupos) {
        // MES01 is written as 1.5 in SQL and expected as "1,5" in the short listing below, because
        // the value is read back as text with a decimal comma.
        Sql(QStringLiteral("INSERT INTO ZUF_CONTRIB_GR_REC (CODGRUPO, INSCRICAO, MES01, CODIGOIMP) "
                           "VALUES (%1, %2, 1.5, %3)")
                .arg(QLatin1String(g[0]), QLatin1String(g[1]), QLatin1String(g[2])));
        Sql(QStringLiteral("INSERT INTO ZUF_CONTRIB_REC (CODGRUPO, INSCRICAO, CODRECEITA, CODIGOIMP) "
                           "VALUES (%1, %2, 2175, %3)")
                .arg(QLatin1String(g[0]), QLatin1String(g[1]), QLatin1String(g[2])));
        Sql(QStringLiteral("INSERT INTO ZUF_ARREC_CONTRIB_PGM (CODGRUPO, INSCRICAO, CODIGOIMP) VALUES (%1, %2, %3)")
                .arg(QLatin1String(g[0]), QLatin1String(g[1]), QLatin1String(g[2])));
    }
    // The larger CAMPO1 is stored first, so the expected 1 before 2 comes from the default order
    // and not from the order of insertion.
    Sql("INSERT INTO ZUF_ARR_P_INSP_SUBSEG (ANO, CAMPO1, CAMPO2) VALUES (2021, 2, 1)");
    Sql("INSERT INTO ZUF_ARR_P_INSP_SUBSEG (ANO, CAMPO1, CAMPO2) VALUES (2021, 1, 5)");
    Sql("INSERT INTO ZUF_ARR_P_INSP_SUBSEG (ANO, CAMPO1, CAMPO2) VALUES (2020, 9, 9)");

    using Lista = std::function<ui::DataSource*(const QString&, const QString&)>;
    // Wraps the three methods in one shape, registration then group, with an empty order text so
    // that the default order is what gets tested.
    const std::vector<std::pair<const char*, Lista>> listas = {
        {"revenue groups", [&](const QString& i, const QString& g) { return dm.Zuf_GrupoRecContrib(i, g, QString()); }},
        {"revenues", [&](const QString& i, const QString& g) { return dm.Zuf_ReceitaContrib(i, g, QString()); }},
        {"collection", [&](const QString& i, const QString& g) { return dm.Zuf_ArrecContribPgm(i, g, QString()); }},
    };
    // An empty text in either field means that this filter is not given.
    struct Caso {
        const char* inscricao;
        const char* grupo;
        QStringList esperado;
    };
    // Ordered by registration, then group.
    const std::vector<Caso> casos = {
        {"", "", {"111|0", "111|1", "222|0", "222|10"}},
        {"111", "", {"111|0", "111|1"}},
        {"", "0", {"111|0", "222|0"}},
        {"222", "10", {"222|10"}},
    };
    // Runs each of the four cases through each of the three listings, twelve comparisons; the
    // message names the listing and both filters.
    for (const auto& [nome, lista] : listas)
        for (const Caso& c : casos)
            EXPECT_EQ(Le(lista(c.inscricao, c.grupo), {"INSCRICAO", "CODGRUPO"}), c.esperado)
                << nome << " '" << c.inscricao << "' '" << c.grupo << "'";

    // The short form of the revenue groups lists every taxpayer's.
    EXPECT_EQ(Le(dm.Zuf_GrupoRecContrib(QString(), QString()), {"CODGRUPO", "MES01"}),
              (QStringList{"0|1,5", "1|1,5", "0|1,5", "10|1,5"}));

    // With the year 2021, the row of 2020 drops out and the remaining two follow CAMPO1.
    EXPECT_EQ(Le(dm.Zuf_CsArrecPorteInspetSubseg(QStringLiteral("2021"), QString()), {"CAMPO1", "CAMPO2"}),
              (QStringList{"1|5", "2|1"}));
    // No year lists the whole table. By CAMPO2 downwards the values are 9, 5 and 1, which gives
    // the years 2020, 2021, 2021.
    EXPECT_EQ(Le(dm.Zuf_CsArrecPorteInspetSubseg(QString(), QStringLiteral("CAMPO2 DESC")), {"ANO"}),
              (QStringList{"2020", "2021", "2021"}));
    // The registration is valid here, so the failure can only come from the group "1a".
    EXPECT_TRUE(Erro([&] { dm.Zuf_ReceitaContrib(QStringLiteral("111"), QStringLiteral("1a"), QString()); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::Zuf_ReceitaContrib\n")));
    EXPECT_TRUE(relatos.empty());
}

class Daes : public Zuf {
protected:
    // Stores five DAEs under the same numbers in both the current table and the history table, so
    // the two listings can be compared case by case. DATA1 is text, which is how values that are
    // no date can be stored at all.
    void Dados() {
        // DAE 4 has a malformed date; DAE 5 a payment date in another year's
        // text position.
        const char* linhas[][5] = {{"1", "111", "05/03/2021", "2175", "32021"},
                                   {"2", "111", "10/01/2020", "1145", "12020"},
                                   {"3", "222", "01/02/2021", "2175", "22021"},
                                   {"4", "111", "xx/yy", "2175", "102021"},
                                   {"5", "111", "2021-01-01", "2175", "12021"}};
        // The columns of linhas are DAE number, registration, date text, revenue code and
        // competence. The competence has no leading zero, as in 32021 for March 2021.
        for (const auto& d : linhas) {
            for (const char* tabela : {"ZUF_DAE", "ZUF_DAE_HISTORICO"})
                Sql(QStringLiteral("INSERT INTO %1 (CODDAE, INSCRICAO, DATA1, CODRECEITA, COMPETENCIA, VALOR_PRINC, "
                                   "CODIGOIMP) VALUES (%2, %3, '%4', %5, '%6', 10.5, 1)")
                        .arg(QLatin1String(tabela), QLatin1String(d[0]), QLatin1String(d[1]), QLatin1String(d[2]),
                             QLatin1String(d[3]), QLatin1String(d[4])));
        }
    }
};

// Compares what an empty registration means to each listing: no filter for the history, the
// current company for the DAEs. An empty year means any year to both.
TEST_F(Daes, TodosAndAnoAtualCombinationsOfTheWorkbench) {
    Dados();
    servico.Empresa.inscricao = QStringLiteral("111");
    struct Caso {
        const char* inscricao;
        const char* ano;
        QStringList historico;
        QStringList daes;
    };
    // The history lists its whole table without a registration; the DAEs of
    // the current company then. The year is characters 7 to 10 of DATA1.
    const std::vector<Caso> casos = {
        {"", "", {"1", "2", "3", "4", "5"}, {"1", "2", "4", "5"}},
        {"", "2021", {"1", "3"}, {"1"}},
        {"222", "", {"3"}, {"3"}},
        {"111", "2020", {"2"}, {"2"}},
    };
    // The year test works on text: characters 7 to 10 of 05/03/2021 are "2021", of 2021-01-01 they
    // are "1-01", and xx/yy has none. So DAEs 4 and 5 match no year, but still appear when none is
    // given.
    for (const Caso& c : casos) {
        const QString ordem = QStringLiteral("CODDAE");
        EXPECT_EQ(Le(dm.Zuf_DaeHistorico(c.inscricao, c.ano, ordem), {"CODDAE"}), c.historico)
            << "history '" << c.inscricao << "' '" << c.ano << "'";
        EXPECT_EQ(Le(dm.Zuf_DaesContrib(c.inscricao, c.ano, ordem), {"CODDAE"}), c.daes)
            << "DAEs '" << c.inscricao << "' '" << c.ano << "'";
    }
    // By the date text: 05/03/2021, 10/01/2020, then the two that are no
    // dd/mm/yyyy.
    EXPECT_EQ(Le(dm.Zuf_DaesContribPorData(QStringLiteral("111"), QString()), {"CODDAE"}),
              (QStringList{"1", "2", "5", "4"}));
    // The current company is 111 at this point, yet an empty registration is refused: this method
    // does not fall back on it as Zuf_DaesContrib does.
    EXPECT_TRUE(Erro([&] { dm.Zuf_DaesContribPorData(QString(), QString()); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::Zuf_DaesContribPorData\n")));
    // The year is checked even though it is compared as text; a quote in it would otherwise end
    // the literal and change the condition.
    EXPECT_TRUE(Erro([&] { dm.Zuf_DaeHistorico(QString(), QStringLiteral("2021' OR '1'='1"), QString()); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::Zuf_DaeHistorico\n")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The revenue codes are no argument; the method reads them from ReceitasAntecParcial at the time
// of the call. Registration and year work as in Zuf_DaesContrib, with the current company for an
// empty registration.
TEST_F(Daes, PartialAnticipationDaesByTheRevenueCodesOfTheSettings) {
    Dados();
    servico.Empresa.inscricao = QStringLiteral("111");
    struct Caso {
        const char* codigos;
        const char* inscricao;
        const char* ano;
        QStringList esperado;
    };
    // The competence comes back filled with zeros to seven places: 32021 as 0032021 and 102021 as
    // 0102021. In the third case the blanks around the codes are ignored, and of company 111's
    // DAEs only number 2, with code 1145, is of 2020.
    const std::vector<Caso> casos = {
        // The malformed date of DAE 4 fails nothing: it is no 2021.
        {"2175", "", "2021", {"1|0032021"}},
        {"2175", "111", "", {"1|0032021", "4|0102021", "5|0012021"}},
        {" 2175 , 1145 ", "", "2020", {"2|0012020"}},
        {"2175", "222", "", {"3|0022021"}},
    };
    for (const Caso& c : casos) {
        // Has to be set before the call, as the statement is built from it. TearDown restores the
        // earlier text.
        Geralbrevanton::ReceitasAntecParcial = QString::fromLatin1(c.codigos);
        EXPECT_EQ(Le(dm.Zuf_DaesAntecParcial(c.inscricao, c.ano, QStringLiteral("CODDAE")), {"CODDAE", "COMPETENCIA"}),
                  c.esperado)
            << c.codigos << " '" << c.inscricao << "' '" << c.ano << "'";
    }
    EXPECT_TRUE(relatos.empty());
}

// Three causes of refusal are tried one after the other: no codes, a code that is no number, and
// no registration to fall back on. The count of relatos at the end depends on this sequence.
TEST_F(Daes, PartialAnticipationRefusesWhatWouldBreakItsStatement) {
    Dados();
    servico.Empresa.inscricao = QStringLiteral("111");
    const QString prefixo = QStringLiteral("ERRO Tdmarquivosapl::Zuf_DaesAntecParcial\n");

    // No revenue code: the message, shown with the lines built so far.
    Geralbrevanton::ReceitasAntecParcial = QString();
    // The current company is set, so the empty registration is no obstacle and the missing codes
    // alone cause the failure.
    const QString vazio = Erro([&] { dm.Zuf_DaesAntecParcial(QString(), QString(), QString()); });
    EXPECT_TRUE(vazio.startsWith(prefixo + QStringLiteral("parametros códigos de receitas relativos à antecipação "
                                                          "parcial está vazio.")))
        << vazio;
    // An ASSERT, since the lines below index relatos and its list of lines.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, vazio);
    ASSERT_FALSE(relatos[0].linhas.isEmpty());
    EXPECT_EQ(relatos[0].linhas.first(), QStringLiteral("SELECT"));
    // The lines end at FROM, which shows that the codes are checked after the column list is built
    // and before any condition is added.
    EXPECT_EQ(relatos[0].linhas.last(), QStringLiteral("FROM ZUF_DAE"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // A code that is no whole number, and a current company without a
    // registration, are refused with the prefix too.
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175,21x5");
    // The first code is valid; one bad item is enough to refuse the whole list.
    EXPECT_TRUE(Erro([&] { dm.Zuf_DaesAntecParcial(QStringLiteral("111"), QString(), QString()); }).startsWith(prefixo));
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    // With a valid code set, only the missing registration remains as a cause.
    servico.Empresa.inscricao.clear();
    const QString semEmpresa = Erro([&] { dm.Zuf_DaesAntecParcial(QString(), QString(), QString()); });
    EXPECT_EQ(semEmpresa, prefixo + QStringLiteral("inscrição estadual da empresa atual não informada"));
    // The same reason reaches the caller under the prefix of the method that was called, but
    // Zuf_DaesContrib does not show it.
    EXPECT_EQ(Erro([&] { dm.Zuf_DaesContrib(QString(), QString(), QString()); }),
              QStringLiteral("ERRO Tdmarquivosapl::Zuf_DaesContrib\ninscrição estadual da empresa atual não informada"));
    // One report for the empty codes, one for "21x5" and one for the missing registration, all
    // from Zuf_DaesAntecParcial.
    EXPECT_EQ(relatos.size(), 3u);  // the last one raises only
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// DAEs 1 and 2 share code and description and must come as one row. The rows are stored without a
// registration, so the listing may not depend on one.
TEST_F(Daes, StateRevenueCodesOfTheDaesOncePerCodeAndDescription) {
    Sql("INSERT INTO ZUF_DAE (CODDAE, CODRECEITA, DESC_RECEITA) VALUES (1, 2175, 'ANTECIPACAO PARCIAL')");
    Sql("INSERT INTO ZUF_DAE (CODDAE, CODRECEITA, DESC_RECEITA) VALUES (2, 2175, 'ANTECIPACAO PARCIAL')");
    Sql("INSERT INTO ZUF_DAE (CODDAE, CODRECEITA, DESC_RECEITA) VALUES (3, 1145, 'ANTECIPACAO TOTAL')");
    QStringList r = Le(dm.Zuf_RecEstaduaisQzAgrup(QString()), {"CODRECEITA", "DESC_RECEITA"});
    // Sorted here because no order was asked for and the test claims none.
    r.sort();
    EXPECT_EQ(r, (QStringList{"1145|ANTECIPACAO TOTAL", "2175|ANTECIPACAO PARCIAL"}));
}

// --------------------------------------------------- printing authorisations

class Aidf : public Zuf {
protected:
    // Seeds authorisations, their documents and the history of both. Copies in two batches, an
    // authorisation without documents and a document without an authorisation make the joins of
    // the listings tell themselves apart.
    void Dados() {
        // Authorisation 100 of taxpayer 111 came in batches 1 and 2; 12A (a
        // number with a letter) in batch 1; 200 of taxpayer 222 has no
        // documents.
        Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, SITUACAO, CODIGOIMP) VALUES ('100', 111, 'ATIVA', 1)");
        Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, SITUACAO, CODIGOIMP) VALUES ('100', 111, 'ATIVA', 2)");
        Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, SITUACAO, CODIGOIMP) VALUES ('12A', 111, 'BAIXADA', 1)");
        Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, SITUACAO, CODIGOIMP) VALUES ('200', 222, 'ATIVA', 1)");
        // Marks the authorisation's own CAMPO2 with AUT, since the document table has a column of
        // that name too and holds DOC there.
        Sql("UPDATE ZUF_AIDF SET CAMPO2 = 'AUT' WHERE NUMERO_AIDF = '200'");
        // Document kind B of 100 in both batches.
        for (int lote = 1; lote <= 2; ++lote)
            Sql(QStringLiteral("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE, NUM_INICIAL, NUM_FINAL, CAMPO2, CODIGOIMP) "
                               "VALUES ('100', 'B', 1, 500, 'DOC', %1)")
                    .arg(lote));
        // Series C is stored before A, so a result with A first is due to sorting and not to
        // insertion.
        Sql("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE, NUM_INICIAL, NUM_FINAL, CODIGOIMP) VALUES ('12A', 'C', 1, 50, 1)");
        Sql("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE, NUM_INICIAL, NUM_FINAL, CODIGOIMP) VALUES ('12A', 'A', 51, 99, 1)");
        // A document of an authorisation that was never imported.
        Sql("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE, CODIGOIMP) VALUES ('999', 'Z', 1)");
        Sql("INSERT INTO ZUF_AIDF_HIST (NUM_AIDF, INSCRICAO, SITUACAO, CODIGOIMP) VALUES ('100', 111, 'PEDIDA', 1)");
        Sql("INSERT INTO ZUF_AIDF_HIST (NUM_AIDF, INSCRICAO, SITUACAO, CODIGOIMP) VALUES ('200', 222, 'PEDIDA', 1)");
        Sql("INSERT INTO ZUF_AIDF_DOC_HIST (NUM_AIDF, SERIE, QUANT_JOGOS, CODIGOIMP) VALUES ('100', 'B', 3, 1)");
        Sql("INSERT INTO ZUF_AIDF_DOC_HIST (NUM_AIDF, SERIE, QUANT_JOGOS, CODIGOIMP) VALUES ('200', 'U', 4, 1)");
    }
};

// Goes through the AIDF listings with and without a registration. An empty one is accepted by
// Zuf_CsAidf and Zuf_CsAidfHist and means all taxpayers; the document listings are called with one
// here.
TEST_F(Aidf, AuthorisationsOfEveryTaxpayerOrOneAndTheirDocuments) {
    Dados();
    // Every taxpayer, by registration; 100 once per batch.
    QStringList todas = Le(dm.Zuf_CsAidf(QString(), QString()), {"INSCRICAO", "NUMERO_AIDF", "CODIGOIMP"});
    // Checked first because last() needs a row. Only the position of 222 is fixed by the order by
    // registration; the three rows of 111 tie on it, so the list is sorted before it is compared
    // in full.
    ASSERT_EQ(todas.size(), 4);
    EXPECT_EQ(todas.last(), QStringLiteral("222|200|1"));
    todas.sort();
    EXPECT_EQ(todas, (QStringList{"111|100|1", "111|100|2", "111|12A|1", "222|200|1"}));
    EXPECT_EQ(Le(dm.Zuf_CsAidf(QStringLiteral("222"), QString()), {"NUMERO_AIDF"}), QStringList{"200"});

    // Each copy of kind B meets each copy of authorisation 100: four rows;
    // the orphan document of 999 never comes.
    EXPECT_EQ(Le(dm.Zuf_CsAidfDoc(QStringLiteral("111"), QStringLiteral("NUM_AIDF, SERIE")),
                 {"NUM_AIDF", "SERIE", "NUMERO_AIDF", "SITUACAO"}),
              (QStringList{"100|B|100|ATIVA", "100|B|100|ATIVA", "100|B|100|ATIVA", "100|B|100|ATIVA",
                           "12A|A|12A|BAIXADA", "12A|C|12A|BAIXADA"}));

    // Authorisations with their documents: 200 has none and comes once; the
    // document's CAMPO2 comes first, the authorisation's after it.
    ui::DataSource* ds = dm.Zuf_CsAidfDoc2(QStringLiteral("222"), QString());
    // Position 6 is the document's CAMPO2, null because 200 has no document, while position 12
    // holds AUT from the authorisation. Reading by position is what keeps the two apart.
    EXPECT_EQ(ComNulos(ds, {0, 1, 6, 12, 15, 20}), QStringList{"222|200|<null>|AUT|<null>|<null>"});
    // Being the second CAMPO2 in the select, the authorisation's column carries the added 1;
    // asking for plain CAMPO2 gives the document's.
    EXPECT_EQ(ds->DataSet()->FieldNames().at(12), QStringLiteral("CAMPO21"));
    dm.FechaQueryGenerico(ds);
    // Two copies of 100 times two copies of document B make four rows, and 12A adds its two
    // series: six in all.
    EXPECT_EQ(Le(dm.Zuf_CsAidfDoc2(QStringLiteral("111"), QStringLiteral("NUMERO_AIDF, SERIE")),
                 {"NUMERO_AIDF", "SERIE", "CAMPO2"}).size(),
              6);

    // History: every taxpayer without a registration; documents with their
    // authorisation's history by registration.
    EXPECT_EQ(Le(dm.Zuf_CsAidfHist(QString(), QStringLiteral("NUM_AIDF DESC")), {"NUM_AIDF"}),
              (QStringList{"200", "100"}));
    EXPECT_EQ(Le(dm.Zuf_CsAidfHistDoc(QStringLiteral("222"), QString()),
                 {"NUM_AIDF", "SERIE", "QUANT_JOGOS", "NUM_AIDF_EM_B", "SITUACAO"}),
              QStringList{"200|U|4|200|PEDIDA"});
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Reads the documents by number alone, without going through the authorisation. So 999, which the
// joined listings drop, does appear, and 100 comes once per batch, not four times.
TEST_F(Aidf, DocumentsOfOneAuthorisationByItsStoredText) {
    Dados();
    struct Caso {
        const char* numero;
        QStringList esperado;
    };
    // The number is compared as text, which lets 12A work. For the same reason the last case is no
    // error: its quotes are part of the value, and no document has such a number. Null numbers
    // read as empty, hence "999|Z||".
    const std::vector<Caso> casos = {
        {"12A", {"12A|A|51|99", "12A|C|1|50"}},  // by series
        {"100", {"100|B|1|500", "100|B|1|500"}},
        {"999", {"999|Z||"}},
        {"7", {}},  // an empty, open listing
        {"1' OR '1'='1", {}},
    };
    for (const Caso& c : casos) {
        ui::DataSource* ds = dm.Zuf_CsAidfDocDaAidf(c.numero, QString());
        // Has to be checked before Le, which reads the listing and gives the query back. A number
        // with no documents must still yield an open listing, not a closed one.
        EXPECT_TRUE(ds->DataSet()->Active()) << c.numero;
        EXPECT_EQ(Le(ds, {"NUM_AIDF", "SERIE", "NUM_INICIAL", "NUM_FINAL"}), c.esperado) << c.numero;
    }
    EXPECT_TRUE(relatos.empty());
}

// Covers the text each method puts before its failure. The three document listings need a
// registration, while the two others accept an empty one and fail only on letters.
TEST_F(Aidf, RequiredRegistrationsAndNumbersFailInTheirOwnForms) {
    struct Caso {
        const char* nome;
        std::function<void()> f;
        QString prefixo;
    };
    // The calls are kept as functions so that nothing runs while the table is built; each one
    // raises later, inside Erro.
    const std::vector<Caso> casos = {
        {"documents", [&] { dm.Zuf_CsAidfDoc(QString(), QString()); }, "ERRO Tdmarquivosapl::Zuf_CsAidfDoc\n"},
        {"authorisations with documents", [&] { dm.Zuf_CsAidfDoc2(QString(), QString()); },
         "ERRO Tdmarquivosapl::Zuf_CsAidfDoc2\n"},
        {"document history", [&] { dm.Zuf_CsAidfHistDoc(QString(), QString()); },
         "ERRO Tdmarquivosapl::Zuf_CsAidfHistDoc\n"},
        {"authorisations by a lettered registration", [&] { dm.Zuf_CsAidf(QStringLiteral("11A"), QString()); },
         "ERRO Tdmarquivosapl::Zuf_CsAidf\n"},
        {"history by a lettered registration", [&] { dm.Zuf_CsAidfHist(QStringLiteral("11A"), QString()); },
         "ERRO Tdmarquivosapl::Zuf_CsAidfHist\n"},
    };
    for (const Caso& c : casos) EXPECT_TRUE(Erro(c.f).startsWith(c.prefixo)) << c.nome;
    // The five calls above raise without showing anything, which leaves relatos empty for the
    // check of the one method that does show its failure.
    EXPECT_TRUE(relatos.empty());

    // The documents of an authorisation show the failure first.
    const QString erro = Erro([&] { dm.Zuf_CsAidfDocDaAidf(QString(), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO Tdmarquivosapl::Zuf_CsAidfDocDaAidf\n"))) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ---------------------------------------- import batches, accountants, responsibles

TEST_F(Zuf, RowsOfOneImportBatchInANamedTable) {
    // Batch 2 is stored first, so the expected 1 before 2 proves the sorting by code.
    Sql("INSERT INTO ZUF00_CADIMPORTA (CODIGO, DESCRICAO) VALUES (2, 'SEGUNDO')");
    Sql("INSERT INTO ZUF00_CADIMPORTA (CODIGO, DESCRICAO) VALUES (1, 'PRIMEIRO')");
    Contribuinte("222", "BETA", 1);
    Contribuinte("111", "ALFA", 1);
    Contribuinte("333", "GAMA", 2);

    // The one-argument form lists the import batches themselves. In the three-argument form the
    // batch number is matched against CODIGO for this table, but against CODIGOIMP for a data
    // table such as ZUF_CONTRIB_INSCRITO.
    EXPECT_EQ(Le(dm.ZufTabelaImportacao(QString()), {"CODIGO", "DESCRICAO"}), (QStringList{"1|PRIMEIRO", "2|SEGUNDO"}));
    EXPECT_EQ(Le(dm.ZufTabelaImportacao(QStringLiteral("ZUF00_CADIMPORTA"), QStringLiteral("2"), QString()),
                 {"DESCRICAO"}),
              QStringList{"SEGUNDO"});
    // Ordered by the table's first column.
    EXPECT_EQ(Le(dm.ZufTabelaImportacao(QStringLiteral("ZUF_CONTRIB_INSCRITO"), QStringLiteral("1"), QString()),
                 {"INSCRICAO"}),
              (QStringList{"111", "222"}));
    EXPECT_TRUE(relatos.empty());

    // A name that is no table of the database, and a batch that is no
    // number, are shown and raised.
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivosapl::ZufTabelaImportacao: ");
    // A table name cannot be passed as a value and becomes part of the statement, so only a name
    // known to the database is accepted. The second entry starts with a real table and is still
    // refused; the last two have a valid table and fail on the batch.
    for (const auto& [tabela, codigo] :
         std::vector<std::pair<QString, QString>>{{"NAO_EXISTE", "1"},
                                                  {"ZUF_DAE WHERE 1=1 --", "1"},
                                                  {"ZUF_DAE", ""},
                                                  {"ZUF_DAE", "1 OR 1=1"}}) {
        EXPECT_TRUE(Erro([&] { dm.ZufTabelaImportacao(tabela, codigo, QString()); }).startsWith(prefixo))
            << tabela << " / " << codigo;
    }
    // One report for each of the four refused pairs.
    EXPECT_EQ(relatos.size(), 4u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Both listings must return each taxpayer, with nulls where no accountant or responsible is found.
// They differ in the batch rule: a link or a responsible has to share the taxpayer's batch, an
// accountant does not.
TEST_F(Zuf, TaxpayersWithTheirAccountantsAndResponsibles) {
    Contribuinte("111", "ALFA", 1);
    Contribuinte("222", "BETA", 1);
    Contribuinte("12.345", "PONTO", 1);
    Contribuinte("4A", "LETRA", 1);
    // 111's link of batch 1 names accountant CRC 900/TO, stored by batches 1
    // and 3; a link of batch 2 does not count for the row of batch 1.
    Sql("INSERT INTO ZUF_CONTADOR_EMP (INSCRICAO, CRC_NUMERO, CRC_UF, CRC_TIPO, NOME, CODIGOIMP) "
        "VALUES ('111', '900', 'TO', 'P', 'ALFA', 1)");
    // Accountant 901 is not stored. If this link counted for the taxpayer of batch 1, a further
    // row of 111 with a null accountant would appear.
    Sql("INSERT INTO ZUF_CONTADOR_EMP (INSCRICAO, CRC_NUMERO, CRC_UF, CRC_TIPO, NOME, CODIGOIMP) "
        "VALUES ('111', '901', 'TO', 'P', 'ALFA', 2)");
    // The accountant is found by number, state and kind, where CRC_TIPO of the link is compared
    // with CAMPO1 here. The batch plays no part, so the copies of batches 1 and 3 both match and
    // 111 comes twice.
    Sql("INSERT INTO ZUF_CONTADOR (CRC_NUMERO, CRC_UF, CAMPO1, NOME, CODIGOIMP) VALUES ('900', 'TO', 'P', 'JOAO', 1)");
    Sql("INSERT INTO ZUF_CONTADOR (CRC_NUMERO, CRC_UF, CAMPO1, NOME, CODIGOIMP) VALUES ('900', 'TO', 'P', 'JOAO S', 3)");
    // Another kind of registration does not match.
    Sql("INSERT INTO ZUF_CONTADOR (CRC_NUMERO, CRC_UF, CAMPO1, NOME, CODIGOIMP) VALUES ('900', 'TO', 'S', 'OUTRO', 1)");

    // Taxpayer name, accountant name (the repeated NOME), batch of the
    // accountant row.
    ui::DataSource* ds = dm.AbreZUF_ContadContrib(QStringLiteral("INSCRICAO, CODIGOIMP"));
    // The registrations sort as text: "12.345" stands between "111" and "222", and "4A" comes
    // last.
    EXPECT_EQ(ComNulos(ds, {0, 4, 9, 14, 25}),
              (QStringList{"111|ALFA|900|JOAO|1", "111|ALFA|900|JOAO S|3", "12.345|PONTO|<null>|<null>|<null>",
                           "222|BETA|<null>|<null>|<null>", "4A|LETRA|<null>|<null>|<null>"}));
    // Given back before ds is assigned the second listing; otherwise the first query would stay
    // occupied.
    dm.FechaQueryGenerico(ds);

    // Responsibles by number against the text registration of the same
    // batch; the dotted and the lettered registrations find none and fail
    // nothing.
    Sql("INSERT INTO ZUF_RESPONSAVEL (INSCRICAO, NOME, CODIGOIMP) VALUES (111, 'MARIA', 1)");
    // Same registration, but from batch 2, while taxpayer 111 is stored in batch 1 only; this name
    // must not appear.
    Sql("INSERT INTO ZUF_RESPONSAVEL (INSCRICAO, NOME, CODIGOIMP) VALUES (111, 'OUTRA CARGA', 2)");
    // Would match "12.345" if the dot were ignored; the null expected for PONTO shows that it is
    // not.
    Sql("INSERT INTO ZUF_RESPONSAVEL (INSCRICAO, NOME, CODIGOIMP) VALUES (12345, 'NINGUEM', 1)");
    ds = dm.AbreZUF_RespContrib(QString());
    EXPECT_EQ(ComNulos(ds, {0, 4, 12}),
              (QStringList{"111|ALFA|MARIA", "12.345|PONTO|<null>", "222|BETA|<null>", "4A|LETRA|<null>"}));
    // The two batch columns close the select at positions 25 and 26 under names of their own,
    // which spares them the numbered suffix a repeated CODIGOIMP would get.
    EXPECT_EQ(ds->DataSet()->FieldNames().mid(25), (QStringList{"CODIGOIMP_CONTRIB", "CODIGOIMP_RESPONS"}));
    dm.FechaQueryGenerico(ds);
    EXPECT_TRUE(relatos.empty());
}

// ------------------------------------------------ notices and instalments

class Avisos : public Zuf {
protected:
    // Builds the column and value part of an INSERT for tables whose columns are numbered:
    // {"AI-1", "X"} gives "(CAMPO01, CAMPO02) VALUES ('AI-1', 'X')". Values beyond the n-th are
    // left out.
    static QString Campos(int n, const QStringList& valores) {
        QStringList nomes, vals;
        for (int i = 0; i < valores.size() && i < n; ++i) {
            // Two places filled with zeros, so index 0 gives CAMPO01 and index 9 gives CAMPO10.
            nomes << QStringLiteral("CAMPO%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            // Yields the finished literal with its quotes. The notice AI'7 is stored through here
            // and read back unchanged, so an apostrophe in a value is allowed.
            vals << Rotinasgerais::TrataStringFirebird(valores.at(i));
        }
        return QStringLiteral("(%1) VALUES (%2)").arg(nomes.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")));
    }
    // Puts ID and CODIGOIMP in front of the text from Campos by replacing its opening parts. At
    // least one value is needed, as "(CAMPO01" is the place where the two names are added, and no
    // value may contain either replaced text.
    void Linha(const char* tabela, int id, int lote, const QStringList& valores) {
        QString colunas = Campos(40, valores);
        colunas.replace(QStringLiteral("(CAMPO01"), QStringLiteral("(ID, CODIGOIMP, CAMPO01"));
        // With id 1 and lote 2, "VALUES ('AI-1'" becomes "VALUES (1, 2, 'AI-1'", in the same
        // sequence as the two names added above.
        colunas.replace(QStringLiteral("VALUES ("), QStringLiteral("VALUES (%1, %2, ").arg(id).arg(lote));
        Sql(QStringLiteral("INSERT INTO ") + QLatin1String(tabela) + QLatin1Char(' ') + colunas);
    }
    QString ArquivoExporta(const QString& nome) {
        // Opened without the Text flag, so the line ends arrive as the stored \r\n that the tests
        // look for.
        QFile f(QDir(Rotinasgerais::PastaExportaTxt()).filePath(nome));
        // A recognisable text instead of an empty one, so a failed comparison shows that the file
        // was not there.
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo>");
        return QString::fromLatin1(f.readAll());
    }
};

// Compares the grouped listing, which counts equal lines in QTE, with the plain one, which returns
// them all. An empty number selects all notices in both the plain and the control listing.
TEST_F(Avisos, RepeatedLinesCollapseWithTheirCountWithinABatch) {
    // The same history line twice in batch 1 and once in batch 2; another
    // notice's line; a notice number with an apostrophe.
    Linha("I04_AUTO_HIST", 1, 1, {"AI-1", "X", "01/01/2021", "02/01/2021", "111"});
    // Equal to the line before in all but its ID, so the grouping may not include the ID;
    // otherwise the two would never collapse.
    Linha("I04_AUTO_HIST", 2, 1, {"AI-1", "X", "01/01/2021", "02/01/2021", "111"});
    Linha("I04_AUTO_HIST", 3, 2, {"AI-1", "X", "01/01/2021", "02/01/2021", "111"});
    Linha("I04_AUTO_HIST", 4, 1, {"AI-2", "Y"});
    Linha("I04_AUTO_HIST", 5, 1, {"AI'7", "Z"});

    // Three stored lines become two: batch 1 with a count of 2 and batch 2 with a count of 1. The
    // batch is part of the grouping.
    EXPECT_EQ(Le(dm.CsZufAiDe_HistAgrup(QStringLiteral("AI-1"), QStringLiteral("CODIGOIMP")),
                 {"NUMERO", "DATA1", "DATA2", "INSCRICAO", "CODIGOIMP", "QTE"}),
              (QStringList{"AI-1|01/01/2021|02/01/2021|111|1|2", "AI-1|01/01/2021|02/01/2021|111|2|1"}));
    EXPECT_EQ(Le(dm.CsZufAiDe_Hist(QStringLiteral("AI-1"), QString()), {"CAMPO01"}).size(), 3);
    // Every notice without a number; the apostrophe matches itself only.
    QStringList todas = Le(dm.CsZufAiDe_Hist(QString(), QString()), {"CAMPO01", "CODIGOIMP"});
    // No order was asked for. After sorting, AI'7 comes first because the apostrophe has a lower
    // character code than the hyphen.
    todas.sort();
    EXPECT_EQ(todas, (QStringList{"AI'7|1", "AI-1|1", "AI-1|1", "AI-1|2", "AI-2|1"}));
    EXPECT_EQ(Le(dm.CsZufAiDe_HistAgrup(QStringLiteral("AI'7"), QString()), {"NUMERO", "CAMPO02", "QTE"}),
              QStringList{"AI'7|Z|1"});

    // The doubled apostrophe is SQL's way of writing one inside a literal; the stored number is
    // AI'7, and that is what the listing is asked for.
    Sql("INSERT INTO I00_AUTO_CADCTRL (NUMERO_AI_DE, CAMPO02, CAMPO06, CODIGOIMP) VALUES ('AI''7', 3, 'CTRL', 1)");
    Sql("INSERT INTO I00_AUTO_CADCTRL (NUMERO_AI_DE, CAMPO02, CODIGOIMP) VALUES ('AI-1', 4, 1)");
    EXPECT_EQ(Le(dm.CsZufAiDe_Cntrl(QStringLiteral("AI'7"), QString()), {"NUMERO_AI_DE", "CAMPO02", "CAMPO06"}),
              QStringList{"AI'7|3|CTRL"});
    QStringList controles = Le(dm.CsZufAiDe_Cntrl(QString(), QString()), {"NUMERO_AI_DE"});
    controles.sort();
    EXPECT_EQ(controles, (QStringList{"AI'7", "AI-1"}));
    EXPECT_TRUE(relatos.empty());
}

// Three listings over three tables follow one rule: equal lines collapse with a count, and
// CAMPO02, stored as text, sorts by its numeric value.
TEST_F(Avisos, OccurrencesAndInstalmentsComeByTheirNumberAsANumber) {
    struct Caso {
        const char* tabela;
        std::function<ui::DataSource*(const QString&)> lista;
    };
    // Binds each table to the method that reads it, with an empty order text so that the default
    // order applies.
    const std::vector<Caso> casos = {
        {"I06_AUTO_OCORRENCIA", [&](const QString& n) { return dm.CsZufAiDe_OcorrAgrup(n, QString()); }},
        {"I14_AUTO_PARCETO_PARC", [&](const QString& n) { return dm.AutoParcelmParcela(n, QString()); }},
        {"I13_AUTO_PARCETO_PGTO", [&](const QString& n) { return dm.CsZufAiDe_ParcelamParcPg(n, QString()); }},
    };
    for (const Caso& c : casos) {
        // Entered 10, 9, 2 and a line of another notice; 10 twice.
        Linha(c.tabela, 1, 1, {"AI-1", "10", "DEZ"});
        // Stored neither in numeric nor in reverse order, with 10 on both sides, so insertion
        // order cannot pass for sorting.
        Linha(c.tabela, 2, 1, {"AI-1", "9", "NOVE"});
        Linha(c.tabela, 3, 1, {"AI-1", "2", "DOIS"});
        Linha(c.tabela, 4, 1, {"AI-1", "10", "DEZ"});
        Linha(c.tabela, 5, 1, {"AI-0", "5", "OUTRO"});
        // As text the sequence would be 10, 2, 9. The two lines with 10 differ only in their ID
        // and come as one with a count of 2.
        EXPECT_EQ(Le(c.lista(QStringLiteral("AI-1")), {"CAMPO02", "CAMPO03", "QTE"}),
                  (QStringList{"2|DOIS|1", "9|NOVE|1", "10|DEZ|2"}))
            << c.tabela;
        // Without a notice number the notice is the first sort key: AI-0 leads although its 5 is
        // larger than the 2 of AI-1.
        EXPECT_EQ(Le(c.lista(QString()), {"CAMPO01", "CAMPO02"}), (QStringList{"AI-0|5", "AI-1|2", "AI-1|9", "AI-1|10"}))
            << c.tabela;
    }
    // The instalment plan itself collapses in the same way, here two equal lines into one.
    Linha("I01_AUTO_PARCETO", 1, 1, {"AI-1", "P"});
    Linha("I01_AUTO_PARCETO", 2, 1, {"AI-1", "P"});
    EXPECT_EQ(Le(dm.CsZufAiDe_Parcelam(QStringLiteral("AI-1"), QString()), {"CAMPO02", "QTE"}), QStringList{"P|2"});
    EXPECT_TRUE(relatos.empty());
}

// These methods write their statement to a text file in the export folder. It has to be written
// before the query is opened, so that after a failure the file shows the statement that failed.
TEST_F(Avisos, SqlFilesHoldTheLatestCallAlsoWhenItFails) {
    struct Caso {
        const char* arquivo;
        std::function<ui::DataSource*(const QString&, const QString&)> lista;
    };
    const std::vector<Caso> casos = {
        {"CsZufAiDe_3.txt", [&](const QString& n, const QString& o) { return dm.CsZufAiDe_OcorrAgrup(n, o); }},
        {"CsZufAiDe_Parcelam.txt", [&](const QString& n, const QString& o) { return dm.CsZufAiDe_Parcelam(n, o); }},
        {"AutoParcelmParcela.txt", [&](const QString& n, const QString& o) { return dm.AutoParcelmParcela(n, o); }},
        {"CsZufAiDe_ParcelamParcPg.txt",
         [&](const QString& n, const QString& o) { return dm.CsZufAiDe_ParcelamParcPg(n, o); }},
    };
    for (const Caso& c : casos) {
        // The first call succeeds and only serves to fill the file; its listing is not read, so it
        // has to be given back here.
        dm.FechaQueryGenerico(c.lista(QStringLiteral("PRIMEIRO"), QString()));
        EXPECT_TRUE(ArquivoExporta(QLatin1String(c.arquivo)).contains(QStringLiteral("= 'PRIMEIRO'\r\n"))) << c.arquivo;
        // A column the table lacks fails the open after the file was written.
        const QString erro = Erro([&] { c.lista(QStringLiteral("SEGUNDO"), QStringLiteral("A.NAO_EXISTE")); });
        // The prefix of these methods is in lower case and names the class without its leading T,
        // unlike the messages of the ZUF listings.
        EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina dmarquivosapl::"))) << erro;
        const QString texto = ArquivoExporta(QLatin1String(c.arquivo));
        EXPECT_TRUE(texto.contains(QStringLiteral("= 'SEGUNDO'\r\n"))) << c.arquivo;
        // The first call's number must be gone: the file is replaced by each call and not
        // extended.
        EXPECT_FALSE(texto.contains(QStringLiteral("PRIMEIRO"))) << c.arquivo;
        // The order text goes into the statement as given and forms its last line, also ended by
        // \r\n.
        EXPECT_TRUE(texto.endsWith(QStringLiteral("ORDER BY A.NAO_EXISTE\r\n"))) << c.arquivo;
    }
    // The occurrence listing writes its first group item on the GROUP BY line.
    EXPECT_TRUE(ArquivoExporta(QStringLiteral("CsZufAiDe_3.txt")).contains(QStringLiteral("\r\nGROUP BY A.CAMPO01,\r\nA.CAMPO02,\r\n")));
    // Here GROUP BY stands alone on its line and the first item follows on the next, a layout that
    // differs from the occurrence listing's.
    EXPECT_TRUE(ArquivoExporta(QStringLiteral("CsZufAiDe_Parcelam.txt")).contains(QStringLiteral("\r\nGROUP BY\r\nA.CAMPO01,\r\n")));
    // One report for each failed call, four in all; the successful first calls add none.
    EXPECT_EQ(relatos.size(), casos.size());
    // The failed opens must have released their queries too, since nothing in the loop closes
    // them.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
