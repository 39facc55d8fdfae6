// The small registers of the audit query module on a real audit database:
// AIDFs and their documents, the conversion history, the product filter and
// the DAE totals per year. Rows are written by each test; expected rows were
// worked out by hand from them.

#include "AuditoriaTeste.h"

namespace {

// The empty subclass gives these tests a suite name of their own; the database, dm, relatos and
// the helpers Sql, Le and Erro all come from Auditoria.
class RegistrosAuditoria : public Auditoria {};

TEST_F(RegistrosAuditoria, AidfsOfARegistrationTheirDocumentsAndTheExistenceTest) {
    Sql("INSERT INTO AUD080_AIDF_CAD (NUMERO_AIDF, INSCRICAO, USO) VALUES ('A1', 123, 'BLOCO')");
    Sql("INSERT INTO AUD080_AIDF_CAD (NUMERO_AIDF, INSCRICAO, USO) VALUES ('A2', 456, 'FORMULARIO')");
    // A number with an apostrophe reaches the database as a value, never as SQL.
    Sql("INSERT INTO AUD080_AIDF_CAD (NUMERO_AIDF, INSCRICAO, USO) VALUES ('O''B', 123, 'CONTINUO')");
    // Documents hang on an AIDF by its number, not by a key: A1 gets one, O'B two and A2 none, so
    // a filter that leaked would change the row count.
    Sql("INSERT INTO AUD081_AIDF_DOC (CODIGO, NUM_AIDF, SERIE, NUM_INICIAL, NUM_FINAL) VALUES (1, 'A1', '1', 1, 500)");
    Sql("INSERT INTO AUD081_AIDF_DOC (CODIGO, NUM_AIDF, SERIE, NUM_INICIAL, NUM_FINAL) VALUES (2, 'O''B', 'U', 10, 20)");
    Sql("INSERT INTO AUD081_AIDF_DOC (CODIGO, NUM_AIDF, SERIE, NUM_INICIAL, NUM_FINAL) VALUES (3, 'O''B', 'D', 21, 40)");

    // No order is asked of the database: the rows are compared sorted.
    auto ordenadas = [this](ui::DataSource* ds, const QStringList& campos) {
        QStringList r = Le(ds, campos);
        r.sort();
        return r;
    };
    const QStringList aidf = {"NUMERO_AIDF", "INSCRICAO", "USO", "CONTROLE"};
    // The last field is empty because CONTROLE was never inserted and a null reads as empty text.
    // A2 is left out since it belongs to 456.
    EXPECT_EQ(ordenadas(dm.AudAidfsCadContrib("123", "USO"), aidf), (QStringList{"A1|123|BLOCO|", "O'B|123|CONTINUO|"}));
    EXPECT_EQ(ordenadas(dm.AudAidfsCadContrib("", ""), {"NUMERO_AIDF"}), (QStringList{"A1", "A2", "O'B"}));
    const QStringList doc = {"CODIGO", "NUM_AIDF", "SERIE", "NUM_INICIAL", "NUM_FINAL", "QUANT_VIAS"};
    EXPECT_EQ(ordenadas(dm.AudAidfsDocs("O'B", ""), doc), (QStringList{"2|O'B|U|10|20|", "3|O'B|D|21|40|"}));
    EXPECT_EQ(ordenadas(dm.AudAidfsDocs("", ""), {"CODIGO"}), (QStringList{"1", "2", "3"}));
    // An unknown number is not an error: the query opens with no rows. Only the existence test
    // below refuses an argument for being empty.
    EXPECT_TRUE(Le(dm.AudAidfsDocs("A9", ""), {"CODIGO"}).isEmpty());

    EXPECT_TRUE(dm.AidfCadJaExiste("A1"));
    EXPECT_TRUE(dm.AidfCadJaExiste("O'B"));
    EXPECT_FALSE(dm.AidfCadJaExiste("A9"));
    EXPECT_EQ(Erro([&] { dm.AidfCadJaExiste(""); }),
              QStringLiteral("ERRO Tdmarquivos::AidfCadJaExiste\nVariável CodAidf não pode estar vazia"));
    // A registration is a number.
    EXPECT_TRUE(Erro([&] { dm.AudAidfsCadContrib("12x", ""); }).startsWith("ERRO Tdmarquivos::AudAidfsCadContrib\n'12x'"));
    // These refusals throw without leaving a report, unlike those of the product filter and the
    // conversion history further down, which file one each.
    EXPECT_TRUE(relatos.empty());
    // Each query borrowed from the pool must be back by now, also on the paths that threw.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(RegistrosAuditoria, TheDocumentListFailsUnderTheRegistersPrefixWithoutAWindow) {
    // With the table gone a well-formed call fails in the database itself, which exercises the
    // error path rather than the argument checks. The text after the prefix is left open because
    // it comes from below.
    Sql("DROP TABLE AUD081_AIDF_DOC");
    EXPECT_TRUE(Erro([&] { dm.AudAidfsDocs("A1", ""); }).startsWith("ERRO Tdmarquivos::AudAidfsCadContrib\n"));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(RegistrosAuditoria, ConversionHistoryInKeyOrderUnlessAColumnIsChosen) {
    // The later key is inserted first and has the earlier date, so insertion order, key order and
    // date order can be told apart: by CODIGO the rows are 1, 2 and by DATA they are 2, 1.
    Sql("INSERT INTO AUD086_PROD_CONV_UNID (CODIGO, DATA, HORA, CODPROD_ATACADO, CODPROD_VAREJO) "
        "VALUES (2, '2024-05-02', '10:00:00', '700', '701')");
    Sql("INSERT INTO AUD086_PROD_CONV_UNID (CODIGO, DATA, HORA, CODPROD_ATACADO, CODPROD_VAREJO) "
        "VALUES (1, '2024-05-03', '09:30:00', '500', '501')");
    const QStringList campos = {"CODIGO", "DATA", "HORA", "CODPROD_ATACADO", "CODPROD_VAREJO"};
    EXPECT_EQ(Le(dm.AudHistoricoConvUnidProds(""), campos),
              (QStringList{"1|03/05/2024|09:30:00|500|501", "2|02/05/2024|10:00:00|700|701"}));
    EXPECT_EQ(Le(dm.AudHistoricoConvUnidProds("DATA"), {"CODIGO"}), (QStringList{"2", "1"}));
    // The column name is text that goes into the statement, not a bound value, so anything but a
    // usable column has to end in an error.
    EXPECT_TRUE(Erro([&] { dm.AudHistoricoConvUnidProds("DATA; DELETE"); })
                    .startsWith("erro rotina Tdmarquivos::AudHistoricoConvUnidProds: "));
    // One report for the refused call; the two lists that opened before it left none.
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(RegistrosAuditoria, ProductFilterTakesOnlyAListOfCodes) {
    // The product's COD_SUBGRUPO points at the third level, not the second: product 12 has 111
    // (LATAS), whose CODSUBGRUPO 11 is CERVEJAS, whose CODGRUPO 1 is BEBIDAS.
    Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'BEBIDAS')");
    Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (11, 1, 'CERVEJAS')");
    Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (111, 11, 'LATAS')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO, ESTOQUE) VALUES (12, 'ZETA', 'UN', 111, 'S')");
    // No sub-subgroup: the row stays with its group names empty.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (15, 'ALFA', 'CX', 999)");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (20, 'BETA', 'UN')");

    const QStringList campos = {"CODIGO", "DESCRICAO", "UNIDADE", "ESTOQUE", "SUB_SUB_GRUPO", "SUB_GRUPO", "GRUPO"};
    // With no order chosen ALFA comes before ZETA, so the rows follow neither the order of the
    // list nor ascending codes. Product 15 names sub-subgroup 999, which has no row, and must
    // still be listed.
    EXPECT_EQ(Le(dm.AbreFiltraProdutos("12, 15", ""), campos),
              (QStringList{"15|ALFA|CX||||", "12|ZETA|UN|S|LATAS|CERVEJAS|BEBIDAS"}));
    // Blanks around a code are accepted. The order is passed with the alias A of the product
    // table, as a caller has to write it.
    EXPECT_EQ(Le(dm.AbreFiltraProdutos(" 20 ,12", "A.CODIGO DESC"), {"CODIGO"}), (QStringList{"20", "12"}));
    EXPECT_TRUE(relatos.empty());

    struct Caso {
        const char* lista;
        const char* mensagem;
    };
    // Only digits parted by single commas pass. A blank beside a comma is fine but one inside a
    // code (1 5) is not, nor is a sign or an empty place between commas. The message repeats the
    // list exactly as it was given.
    const Caso recusadas[] = {
        {"", "nenhum código de produto informado"},
        {"   ", "nenhum código de produto informado"},
        {"12;15", "lista de códigos de produto inválida: 12;15"},
        {"12,,15", "lista de códigos de produto inválida: 12,,15"},
        {"12, 1 5", "lista de códigos de produto inválida: 12, 1 5"},
        {"12) OR (1=1", "lista de códigos de produto inválida: 12) OR (1=1"},
        {"-12", "lista de códigos de produto inválida: -12"},
    };
    for (const Caso& c : recusadas) {
        SCOPED_TRACE(c.lista);
        // Cleared for each case so that the count of one below speaks of this list alone.
        relatos.clear();
        EXPECT_EQ(Erro([&] { dm.AbreFiltraProdutos(QString::fromUtf8(c.lista), ""); }),
                  QStringLiteral("ERRO ROTINA Tdmarquivos::AbreFiltraProdutos: ") + QString::fromUtf8(c.mensagem));
        // Refused before any SQL was built.
        ASSERT_EQ(relatos.size(), 1u);
        // Reading the first report relies on the ASSERT just above, which ends the test if there
        // is none.
        EXPECT_TRUE(relatos[0].linhas.isEmpty());
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(RegistrosAuditoria, DaesSummedPerYearAndRevenueCode) {
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (759, 'ICMS NORMAL')");
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ANTECIPACAO')");
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1234, 'QUATRO DIGITOS')");
    // Each entry is pasted as the VALUES list of the INSERT below, so its order must match the
    // columns named there. The period is written both as 201903 and as 2019/12; the year is its
    // first four characters.
    const char* daes[] = {
        // code, year period, revenue, principal, interest, surcharge, fine, total
        "1, 1, '201903', 759, 100.00, 1.00, 0.00, 2.00, 103.00",
        "2, 2, '201911', 759, 50.00, 0.50, 0.00, 1.00, 51.50",
        "3, 3, '201802', 1145, 10.00, 0.00, 0.10, 0.00, 10.10",
        // A code missing from the register: no description.
        "4, 4, '2019/12', 999, 5.00, 0.00, 0.00, 0.00, 5.00",
        // Codes of five digits that share their first four, and the code of
        // those four: three rows, none summed into another.
        "5, 5, '202001', 12345, 7.00, 0.00, 0.00, 0.00, 7.00",
        "6, 6, '202002', 12349, 3.00, 0.00, 0.00, 0.00, 3.00",
        "7, 7, '202003', 1234, 2.00, 0.00, 0.00, 0.00, 2.00",
        "8, 8, '202004', 12345, 1.00, 0.00, 0.00, 0.00, 1.00",
    };
    for (const char* d : daes)
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC, JUROS, ACRESC, "
                           "MULTA, TOTAL) VALUES (%1)")
                .arg(QLatin1String(d)));
    const QStringList campos = {"ANO", "CODRECEITA", "DESCRICAO", "VALOR_PRINC", "JUROS", "ACRESC", "MULTA", "TOTAL", "QTE"};
    const QString l2018 = QStringLiteral("2018|1145|ANTECIPACAO|10|0|0,1|0|10,1|1");
    // DAEs 1 and 2 together: principal 100 + 50 = 150, interest 1 + 0.50 = 1.5, fine 2 + 1 = 3,
    // total 103 + 51.50 = 154.5, two documents. Codes shorter than four digits are shown padded,
    // so 759 reads 0759.
    const QString l2019a = QStringLiteral("2019|0759|ICMS NORMAL|150|1,5|0|3|154,5|2");
    const QString l2019b = QStringLiteral("2019|0999||5|0|0|0|5|1");
    // DAEs 5 and 8 share code 12345 and make one row of 7 + 1 = 8 with a count of 2. Cutting codes
    // to four digits would merge all three rows into 1234.
    const QStringList l2020 = {"2020|1234|QUATRO DIGITOS|2|0|0|0|2|1", "2020|12345||8|0|0|0|8|2", "2020|12349||3|0|0|0|3|1"};
    struct Caso {
        const char *ini, *fim;
        QStringList esperado;
    };
    // An empty bound leaves that side open, and both bounds are inclusive. In the last case the
    // bound is compared as text: it sorts after 2019 and before 2020, so just the rows of 2020
    // remain.
    const Caso casos[] = {
        {"2018", "2019", {l2018, l2019a, l2019b}},
        {"2019", "2019", {l2019a, l2019b}},
        {"2018", "", QStringList{l2018, l2019a, l2019b} + l2020},
        {"", "2018", {l2018}},
        {"", "", QStringList{l2018, l2019a, l2019b} + l2020},
        {"2021", "", {}},
        // A year is a value: a quote in it finds nothing and breaks nothing.
        {"2019' OR '1'='1", "", l2020},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + "-" + c.fim);
        EXPECT_EQ(Le(dm.DaesEmpAgrupaAno(QString::fromUtf8(c.ini), QString::fromUtf8(c.fim), ""), campos), c.esperado);
    }
    // The order is numeric: as text, 8 would come before 154,5.
    EXPECT_EQ(Le(dm.DaesEmpAgrupaAno("", "", "TOTAL DESC"), {"TOTAL"}), (QStringList{"154,5", "10,1", "8", "5", "3", "2"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
