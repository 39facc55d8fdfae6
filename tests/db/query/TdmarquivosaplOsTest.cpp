/*
 * Runs the queries and checks of `dm` against small hand-filled tables and compares the rows, as
 * text joined by '|', with expected lists. One fixture fills the OS_ import tables with three
 * batches, the other fills the AA registers of orders, taxpayers, routines and auditors. Each
 * table set is loaded by a filler method that a test must call itself before it queries. Failures
 * are caught by Erro, which gives the raised text, while relatos holds the messages shown to the
 * user. Many tests also check that pool().Ocupados() is back to 0, so that no query keeps a pool
 * entry.
 */
#include "AplicacaoTeste.h"

#include <functional>

namespace {

// Takes the list by value, so the caller's list keeps its order. It is used where the order of
// rows is not part of what is tested. Where it wraps the actual rows alone, the expected literal
// must itself be written in plain text order, or equal sets would compare unequal.
QStringList Ordenadas(QStringList l) {
    l.sort();
    return l;
}

// Three hand-made import batches of service orders.
class OrdensImportadas : public Aplicacao {
protected:
    // Not run by the fixture itself: a test calls it first, which lets the OsJaImportada test put
    // a question to the empty table before loading. The row counts expected further down are
    // products of these inserts, so one more row here can change several tests.
    void Lotes() {
        // arg() replaces each %1 in the text, so batch 3 becomes code 3, 'LOTE 3' and
        // '2021-03-01'. The fixed 0 before the month holds for one-digit batches.
        for (int lote = 1; lote <= 3; ++lote)
            Sql(QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA) VALUES (%1, 'LOTE %1', '2021-0%1-01')")
                    .arg(lote));
        // Order 100 came in batches 1 and 2; orders 200 and 201 in batch 3.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (100, '2021-01-10', '2019-01-01', '2019-12-31', 1, 5, 1)");
        // Same number, period and fields as the batch 1 row; the date and the batch tell the two
        // apart, so 10/01/2021 or 10/02/2021 in a result shows which one was joined.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (100, '2021-02-10', '2019-01-01', '2019-12-31', 1, 5, 2)");
        // CAMPO2 is the code looked up in OS_TIPO_ACAO_FISCAL: 6 here leads to 'DILIGENCIA', 5 in
        // order 100 to 'AUDITORIA' or 'AUDITORIA B2'.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (200, '2021-03-10', '2020-01-01', '2020-12-31', 2, 6, 3)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (201, '2021-03-11', '2020-01-01', '2020-06-30', 2, 6, 3)");
        // Only batch 1 brought the second record of order 100.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, CAMPO1, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (100, 9, '2021-01-11', '2019-01-01', '2019-12-31', 1)");
        Sql("INSERT INTO OS_TIPO_ACAO_FISCAL (CODIGO, DESCRICAO, CODIGOIMP) VALUES (5, 'AUDITORIA', 1)");
        // Code 5 exists in two batches under different descriptions. A lookup by code alone would
        // give order 100 both texts; CsOsImportOs is expected to give each copy the text of its
        // own batch.
        Sql("INSERT INTO OS_TIPO_ACAO_FISCAL (CODIGO, DESCRICAO, CODIGOIMP) VALUES (5, 'AUDITORIA B2', 2)");
        Sql("INSERT INTO OS_TIPO_ACAO_FISCAL (CODIGO, DESCRICAO, CODIGOIMP) VALUES (6, 'DILIGENCIA', 3)");

        // 111 is named in every batch (by 200 and 201 in batch 3); 333 has no
        // register data.
        const char* links[][3] = {{"100", "111", "1"}, {"100", "222", "1"}, {"100", "444", "1"}, {"100", "111", "2"},
                                  {"200", "111", "3"}, {"201", "111", "3"}, {"200", "333", "3"}};
        // The values 7, 8 and 9 mark columns that come from the link, apart from the order's
        // CAMPO1 (1 or 2) and the register copy's 'X'. Batch 1 gets three links, batch 2 one and
        // batch 3 three, seven in total.
        for (const auto& l : links)
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CAMPO1, CAMPO2, CAMPO3, CODIGOIMP) "
                               "VALUES (%1, %2, 7, 8, 9, %3)")
                    .arg(l[0], l[1], l[2]));
        // Three imported copies of 111's register data.
        for (const char* c : {"100, 1", "100, 2", "200, 3"})
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CODIGOIMP, CNPJ, NOME, "
                               "END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_CEP, END_CODIGO, END_UF, "
                               "DDD, FONES, CAMPO1) VALUES (111, %1, '11222333000181', 'ALFA COMERCIO', 'RUA', "
                               "'DAS FLORES', '10', 'CENTRO', '77000000', '1721000', 'TO', '63', '3215-0000', 'X')")
                    .arg(QLatin1String(c)));
        // No address number: no ENDERECO.
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CODIGOIMP, CNPJ, NOME, END_LOGRAD_TIPO, "
            "END_LOGRAD_NOME, END_BAIRRO, END_CODIGO, END_UF, DDD, FONES) VALUES (222, 100, 1, '22333444000155', "
            "'BETA LTDA', 'AV', 'JK', 'NORTE', '1721000', 'TO', '63', '3000-1111')");
        // No DDD: no TELEFONES; a municipality code no batch has.
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CODIGOIMP, CNPJ, NOME, END_LOGRAD_TIPO, "
            "END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_CODIGO, END_UF, FONES) VALUES (444, 100, 1, "
            "'44555666000177', 'DELTA ME', 'RUA', 'UM', '5', 'SUL', '9999999', 'TO', '3333-2222')");
        // Batch 3 wrote its state code in small letters.
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('TO', 1721000, 'PALMAS', 1)");
        // The name carries the batch, so an expected 'PALMAS L2' proves that the municipality was
        // taken from batch 2 and not merely found by its code.
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('TO', 1721000, 'PALMAS L2', 2)");
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('to', 1721000, 'PALMAS L3', 3)");

        Sql("INSERT INTO OS_SERVIDOR_1 (CADASTRO, NOME, FUNCAO, CODIGOIMP) VALUES (10, 'CARLOS', 1, 1)");
        Sql("INSERT INTO OS_SERVIDOR_1 (CADASTRO, NOME, FUNCAO, CODIGOIMP) VALUES (20, 'DORA', 2, 1)");
        // The same servant number again in another batch. CsOsImportServidores lists both rows,
        // which gives three servants in total.
        Sql("INSERT INTO OS_SERVIDOR_1 (CADASTRO, NOME, FUNCAO, CODIGOIMP) VALUES (10, 'CARLOS', 1, 2)");
        // CARLOS is assigned to order number 100 in batches 1 and 2.
        Sql("INSERT INTO OS_AUDITOR_1 (OS, CADASTRO, CODIGOIMP) VALUES (100, 10, 1)");
        Sql("INSERT INTO OS_AUDITOR_1 (OS, CADASTRO, CODIGOIMP) VALUES (100, 10, 2)");
        Sql("INSERT INTO OS_AUDITOR_1 (OS, CADASTRO, CODIGOIMP) VALUES (100, 20, 1)");

        // Two routines suggested for 111 under order 200; routine 2 is not in
        // the batch's routine table.
        Sql("INSERT INTO OS_CONTRIB_OS_ROT_SUGERIDO (OS, INSCRICAO, COD_GRUPO_ROTEIRO, COD_ROTEIRO, CODIGOIMP) "
            "VALUES (200, 111, 'G1', 1, 3)");
        // Its group G1 has a row and its item has none, so the routine must still be listed, with
        // an empty ITEM_ROTEIRO.
        Sql("INSERT INTO OS_CONTRIB_OS_ROT_SUGERIDO (OS, INSCRICAO, COD_GRUPO_ROTEIRO, COD_ROTEIRO, CODIGOIMP) "
            "VALUES (200, 111, 'G1', 2, 3)");
        Sql("INSERT INTO OS_ROTEIRO_GRUPO_AUD (CODIGO, DESCRICAO, CODIGOIMP) VALUES ('G1', 'GRUPO UM', 3)");
        Sql("INSERT INTO OS_ROTEIRO_ITEM_AUD (COD_GRUPO, CODIGO, DESCRICAO, CODIGOIMP) VALUES ('G1', 1, 'ITEM UM', 3)");
    }
};

// ----------------------------------------------------------- Os_Contrib

TEST_F(OrdensImportadas, TaxpayersOfImportedOrdersByOrderAndBatch) {
    Lotes();
    // OS|INSCRICAO|batch of the register copy|batch of the order link|NOME|DATA|END_MUNICIPIO;
    // batch 3's municipality row says 'to', which 'TO' does not match here.
    const QStringList campos = {"OS", "INSCRICAO", "CODIGOIMP", "CODIGOIMP1", "NOME", "DATA", "END_MUNICIPIO"};
    // An empty numOs or lote means that this filter is left out. The name of the case is printed
    // when the comparison fails.
    struct Caso {
        const char* nome;
        const char* numOs;
        const char* lote;
        QStringList esperado;
    };
    // Register copies join on the registration alone. Taxpayer 111 has three copies, so order 100
    // gives 3 rows for its batch 1 link, 3 for its batch 2 link and one each for 222 and 444: 8
    // rows. Batch 3 gives 3 + 1 + 3 = 7, where 333 stays in the list without a copy. The date and
    // the municipality follow the link's batch, not the copy's.
    const std::vector<Caso> casos = {
        {"per order",
         "100",
         "",
         {"100|111|1|1|ALFA COMERCIO|10/01/2021|PALMAS", "100|111|2|1|ALFA COMERCIO|10/01/2021|PALMAS",
          "100|111|3|1|ALFA COMERCIO|10/01/2021|PALMAS", "100|111|1|2|ALFA COMERCIO|10/02/2021|PALMAS L2",
          "100|111|2|2|ALFA COMERCIO|10/02/2021|PALMAS L2", "100|111|3|2|ALFA COMERCIO|10/02/2021|PALMAS L2",
          "100|222|1|1|BETA LTDA|10/01/2021|PALMAS", "100|444|1|1|DELTA ME|10/01/2021|"}},
        {"per batch",
         "",
         "3",
         {"200|111|1|3|ALFA COMERCIO|10/03/2021|", "200|111|2|3|ALFA COMERCIO|10/03/2021|", "200|111|3|3|ALFA COMERCIO|10/03/2021|",
          "200|333||3||10/03/2021|", "201|111|1|3|ALFA COMERCIO|11/03/2021|",
          "201|111|2|3|ALFA COMERCIO|11/03/2021|", "201|111|3|3|ALFA COMERCIO|11/03/2021|"}},
        {"both",
         "100",
         "2",
         {"100|111|1|2|ALFA COMERCIO|10/02/2021|PALMAS L2", "100|111|2|2|ALFA COMERCIO|10/02/2021|PALMAS L2",
          "100|111|3|2|ALFA COMERCIO|10/02/2021|PALMAS L2"}},
        {"an order of another batch", "200", "1", {}},
    };
    // No ordering is passed and several rows differ just in the copy's batch, so both sides are
    // sorted before they are compared.
    for (const Caso& c : casos)
        EXPECT_EQ(Ordenadas(Le(dm.Os_Contrib(QString::fromUtf8(c.numOs), QString::fromUtf8(c.lote), QString()), campos)),
                  Ordenadas(c.esperado))
            << c.nome;

    // Neither: every link of every batch, ordered by order and registration;
    // 111 three times per link, 333 once.
    EXPECT_EQ(Le(dm.Os_Contrib(QString(), QString(), QString()), {"OS", "INSCRICAO"}),
              (QStringList{"100|111", "100|111", "100|111", "100|111", "100|111", "100|111", "100|222", "100|444",
                           "200|111", "200|111", "200|111", "200|333", "201|111", "201|111", "201|111"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A column name that occurs again in the result gets a number appended: the second CODIGOIMP
// becomes CODIGOIMP1 and the second CAMPO1 becomes CAMPO11, which is not an eleventh field. Moving
// a column in the SELECT can therefore change which table a name refers to.
TEST_F(OrdensImportadas, TaxpayerRowNamesItsRepeatedColumnsByTheRule) {
    Lotes();
    // The descending order puts 444 before 222 and 111, which fixes the row that First() lands on.
    ui::DataSource* ds = dm.Os_Contrib(QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("INSCRICAO DESC"));
    fb::Query& q = *ds->DataSet();
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("INSCRICAO")).AsString(), QStringLiteral("444"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DBAPL")).AsString(), QStringLiteral("1"));
    // The link's CAMPO1 to CAMPO3 first, the copy's after them.
    EXPECT_EQ(q.FieldByName(QStringLiteral("CAMPO1")).AsString(), QStringLiteral("7"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CAMPO3")).AsString(), QStringLiteral("9"));
    // The register copy of 444 was inserted without CAMPO1, so a null here shows that the name
    // reaches the copy's column and not the link's 7.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("CAMPO11")).IsNull());
    const QStringList nomes = q.FieldNames();
    // The count and the two end names pin the column list: a column added to or dropped from the
    // query fails here even if nothing else reads it.
    EXPECT_EQ(nomes.size(), 37);
    EXPECT_EQ(nomes.first(), QStringLiteral("DBAPL"));
    EXPECT_EQ(nomes.last(), QStringLiteral("CODIGOIMP1"));
    // This test holds the data source itself instead of passing it to Le, so it must hand it back.
    // It comes last because q refers to the data set inside ds.
    dm.FechaQueryGenerico(ds);
}

TEST_F(OrdensImportadas, OrderNumberThatIsNoNumberIsRefusedThroughTheFailurePath) {
    Lotes();
    // A quote inside the number, plain letters, and digits followed by more text. The last must be
    // refused as a whole and not read as 100.
    for (const char* numero : {"1'00", "abc", "100 OR 1=1"}) {
        // Reports pile up from call to call; without the clearing, the count of exactly one would
        // fail in the second round.
        relatos.clear();
        const QString erro = Erro([&] { dm.Os_Contrib(QString::fromUtf8(numero), QString(), QString()); });
        ASSERT_EQ(relatos.size(), 1u) << numero;
        // Shown with its prefix, raised with the message alone.
        EXPECT_EQ(relatos[0].mensagem, QStringLiteral("erro modulo Tdmarquivosapl::Os_Contrib: ") + erro) << numero;
        // The message repeats the refused input, which lets the user see what was typed.
        EXPECT_TRUE(erro.contains(QString::fromUtf8(numero))) << erro;
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
    // The batch is checked like the order number. Erro answers with this fixed text when nothing
    // was raised, so a different text means that '1;' was refused.
    EXPECT_NE(Erro([&] { dm.Os_Contrib(QString(), QStringLiteral("1;"), QString()); }), QStringLiteral("<nada lançado>"));
}

// ----------------------------------------------- auditors, servants, orders

TEST_F(OrdensImportadas, AuditorsServantsAndOrdersOfEveryBatch) {
    Lotes();
    // CARLOS of batch 1 is assigned to number 100 in two batches.
    EXPECT_EQ(Le(dm.CsOsImportAuditoresOs(QStringLiteral("1"), QStringLiteral("100"), QString()),
                 {"CADASTRO", "NOME", "FUNCAO"}),
              (QStringList{"10|CARLOS|1", "10|CARLOS|1", "20|DORA|2"}));
    // No auditor is assigned to order 200. The condition on the assignment's order also drops
    // servants without any assignment, although the join is an outer one.
    EXPECT_TRUE(Le(dm.CsOsImportAuditoresOs(QStringLiteral("1"), QStringLiteral("200"), QString()), {"NOME"}).isEmpty());
    EXPECT_EQ(Le(dm.CsOsImportServidores(QString()), {"NOME", "CODIGOIMP"}).size(), 3);
    EXPECT_EQ(Le(dm.CsOsImportServidores(QStringLiteral("NOME DESC")), {"NOME"}).first(), QStringLiteral("DORA"));

    // Order 100 twice, each with its own batch's second record and type; the
    // rows without a second record sort first (null batch).
    const QStringList ordens = Le(dm.CsOsImportOs(QString()), {"CODIGOIMP", "NUMERO", "OS2_DATA", "OS2_CAMPO1",
                                                              "TIPO_ACAO_FISCAL", "CAMPO2"});
    // Stops the test here on a wrong count, because at(3) below needs a fourth row.
    ASSERT_EQ(ordens.size(), 4);
    // CODIGOIMP shows the order's own batch, 2 or 3, while the sort goes by the batch of the
    // second record, which is null in these three rows. Their order among themselves is left open,
    // hence the sorting.
    EXPECT_EQ(Ordenadas(ordens.mid(0, 3)),
              (QStringList{"2|100|||AUDITORIA B2|5", "3|200|||DILIGENCIA|6", "3|201|||DILIGENCIA|6"}));
    EXPECT_EQ(ordens.at(3), QStringLiteral("1|100|11/01/2021|9|AUDITORIA|5"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ENDERECO joins street type, street, number and district, as in 'RUA DAS FLORES, 10, CENTRO', and
// TELEFONES puts the DDD in brackets. One missing part empties the whole text: 222 has no number,
// 444 no DDD. CODIGOIMP reads 1 even for the copies of batches 2 and 3, so it is not the copy's
// batch.
TEST_F(OrdensImportadas, CompaniesOfAnOrderWithAddressAndPhoneTexts) {
    Lotes();
    const QStringList campos = {"CODIGOIMP", "INSCRICAO", "FANTASIA", "ENDERECO", "NOME_MUNICIPIO", "TELEFONES"};
    // Every copy of 111's register data joins (its batch is not compared);
    // the municipality is batch 1's.
    const QStringList esperado = {"1|111||RUA DAS FLORES, 10, CENTRO|PALMAS|(63) 3215-0000",
                                  "1|111||RUA DAS FLORES, 10, CENTRO|PALMAS|(63) 3215-0000",
                                  "1|111||RUA DAS FLORES, 10, CENTRO|PALMAS|(63) 3215-0000",
                                  "1|222|||PALMAS|(63) 3000-1111", "1|444||RUA UM, 5, SUL||"};
    // Compared without sorting: with no ordering given, the rows must already come by
    // registration.
    EXPECT_EQ(Le(dm.CsOsImportOsEmpresas(QStringLiteral("1"), QStringLiteral("100"), QString()), campos), esperado);
    // The second variant must return the same rows; its failure text differs, as the table in
    // ImportedOrderListingsFailInTheirOwnForms shows.
    EXPECT_EQ(Le(dm.CsOsImportOsEmpresas_1(QStringLiteral("1"), QStringLiteral("100"), QString()), campos), esperado);
    EXPECT_EQ(Le(dm.CsOsImportOsEmpresas(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("INSCRICAO DESC")),
                 {"INSCRICAO"})
                  .first(),
              QStringLiteral("444"));
}

// Two routines times two links of 111 in batch 3 make four rows. The three register copies of 111
// must not multiply them further, which would give twelve.
TEST_F(OrdensImportadas, SuggestedRoutinesRepeatPerOrderOfTheTaxpayerInTheBatch) {
    Lotes();
    // 111 is named by 200 and 201 in batch 3: each routine twice; routine 2
    // has no item row and sorts first.
    EXPECT_EQ(Le(dm.CsOsImportRoteirosSugeridos(QStringLiteral("3"), QStringLiteral("200"), QString()),
                 {"CODIGOIMP", "OS", "INSCRICAO", "NOME", "GRUPO_ROTEIRO", "ITEM_ROTEIRO", "COD_ROTEIRO"}),
              (QStringList{"3|200|111|ALFA COMERCIO|GRUPO UM||2", "3|200|111|ALFA COMERCIO|GRUPO UM||2",
                           "3|200|111|ALFA COMERCIO|GRUPO UM|ITEM UM|1", "3|200|111|ALFA COMERCIO|GRUPO UM|ITEM UM|1"}));
    // The suggestions belong to batch 3, so the same order asked under batch 1 gives an empty list
    // and no failure.
    EXPECT_TRUE(Le(dm.CsOsImportRoteirosSugeridos(QStringLiteral("1"), QStringLiteral("200"), QString()), {"OS"})
                    .isEmpty());
}

// The prefixes differ in capitals, class name and punctuation from one operation to the next, and
// startsWith compares them character by character. Making one of them uniform in the queries
// breaks its case here.
TEST_F(OrdensImportadas, ImportedOrderListingsFailInTheirOwnForms) {
    Lotes();
    struct Caso {
        const char* nome;
        std::function<void()> f;
        QString inicio;   // of the raised text
        bool mostra;      // the same text shown in the message window
        bool fimComSql;   // the statement's text ends the raised text
    };
    // Colon, space and two line breaks, shared by the operations that put the message after a
    // blank line.
    const QString dupla = QStringLiteral(": \n\n");
    // The lambdas do not run while the table is built; Erro calls each one in the loop, after
    // relatos has been cleared. The failing inputs are missing or lettered numbers and orderings
    // that are not accepted.
    const std::vector<Caso> casos = {
        {"auditors, no batch", [&] { dm.CsOsImportAuditoresOs("", "100", ""); },
         "ERRO ROTINA Tdmarquivosapl::CsOsImportAuditoresOs" + dupla, false, false},
        {"auditors, bad order", [&] { dm.CsOsImportAuditoresOs("1", "100", "NOME;"); },
         "ERRO ROTINA Tdmarquivosapl::CsOsImportAuditoresOs" + dupla, false, true},
        {"servants", [&] { dm.CsOsImportServidores("X Y"); },
         "ERRO ROTINA Tdmarquivosapl::CsOsImportServidores" + dupla, false, true},
        {"routines", [&] { dm.CsOsImportRoteirosSugeridos("3", "", ""); },
         "ERRO ROTINA Tdmarquivosapl::CsOsImportRoteirosSugeridos" + dupla, false, false},
        {"orders", [&] { dm.CsOsImportOs("(1)"); }, "erro rotina dmarquivosapl::CsOsImportOs: ", true, false},
        {"companies", [&] { dm.CsOsImportOsEmpresas("1", "x", ""); },
         "ERRO ROTINA Tdmarquivosapl::CsOsImportOsEmpresas" + dupla, true, false},
        {"companies 1", [&] { dm.CsOsImportOsEmpresas_1("", "100", ""); },
         "erro rotina Tdmarquivosapl::CsOsImportOsEmpresas_1:'", true, false},
        {"register rows", [&] { dm.Os_DetContrib_2(""); }, "ERRO Tdmarquivosapl::Os_DetContrib_2\n", false, false},
    };
    for (const Caso& c : casos) {
        relatos.clear();
        const QString erro = Erro(c.f);
        EXPECT_TRUE(erro.startsWith(c.inicio)) << c.nome << ": " << erro;
        // An operation either shows the text it raises, exactly once and unchanged, or shows
        // nothing and leaves the raised text to its caller.
        if (c.mostra) {
            ASSERT_EQ(relatos.size(), 1u) << c.nome;
            EXPECT_EQ(relatos[0].mensagem, erro) << c.nome;
        } else {
            EXPECT_TRUE(relatos.empty()) << c.nome;
        }
        // The ending may be the auditors' statement, with 100 and 1 already filled in, or the
        // servants' one. Neither has an ORDER BY, because the refused ordering does not get into
        // the text. A false fimComSql leaves the ending unchecked.
        if (c.fimComSql)
            EXPECT_TRUE(erro.endsWith(QStringLiteral("\n\nSELECT\nA.CADASTRO,\nA.NOME,\nA.FUNCAO\nFROM OS_SERVIDOR_1 A\n"
                                                     "LEFT OUTER JOIN OS_AUDITOR_1 B\n    ON ( B.CADASTRO = A.CADASTRO )\n"
                                                     "WHERE B.OS = 100 AND A.CODIGOIMP = 1")) ||
                        erro.endsWith(QStringLiteral("\n\nSELECT * FROM OS_SERVIDOR_1")))
                << c.nome << ": " << erro;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // The companies' message sits between blank lines.
    relatos.clear();
    // Compares the whole text, where the table above checks just its start: the prefix, the
    // refused 'x' in quotes, and the two closing line breaks.
    const QString erro = Erro([&] { dm.CsOsImportOsEmpresas("1", "x", ""); });
    EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA Tdmarquivosapl::CsOsImportOsEmpresas: \n\n'x' não é um número inteiro "
                                   "válido\n\n"));
}

// -------------------------------------------- layouts, register rows, import

TEST_F(OrdensImportadas, TaxpayerLayoutsPassTheirFailuresOnUnchanged) {
    Lotes();
    // Lotes leaves this table empty, so the single row here is the whole expected result of
    // Os_CsContribInscrito1.
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_1 (INSCRICAO, NOME, CODIGOIMP) VALUES (111, 'ALFA UM', 1)");
    EXPECT_EQ(Le(dm.Os_CsContribInscrito2(QString()), {"NOME"}),
              (QStringList{"ALFA COMERCIO", "ALFA COMERCIO", "ALFA COMERCIO", "BETA LTDA", "DELTA ME"}));
    EXPECT_EQ(Le(dm.Os_CsContribInscrito1(QString()), {"INSCRICAO", "NOME"}), QStringList{"111|ALFA UM"});
    // The message arrives without a prefix naming the operation, and nothing is shown in the
    // message window, unlike Os_Contrib, which shows a prefixed copy.
    EXPECT_EQ(Erro([&] { dm.Os_CsContribInscrito1(QStringLiteral("NOME; DROP")); }),
              QStringLiteral("ordenação não aceita: NOME; DROP"));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(OrdensImportadas, RegisterRowsOfATaxpayerOnePerBatch) {
    Lotes();
    // Each copy looks up the municipality of its own batch: copy 2 gets 'PALMAS L2'. Copy 3 gets
    // none, since its 'TO' is compared with batch 3's 'to' and case counts in this query.
    EXPECT_EQ(Ordenadas(Le(dm.Os_DetContrib_2(QStringLiteral("111")), {"CODIGOIMP", "NOME", "END_MUNICIPIO"})),
              (QStringList{"1|ALFA COMERCIO|PALMAS", "2|ALFA COMERCIO|PALMAS L2", "3|ALFA COMERCIO|"}));
    // An unknown registration gives an empty list, not a failure.
    EXPECT_TRUE(Le(dm.Os_DetContrib_2(QStringLiteral("999")), {"NOME"}).isEmpty());
}

TEST_F(OrdensImportadas, OrderAlreadyImportedAnswersAndAlwaysGivesThePairBack) {
    // Must stay ahead of Lotes, which fills the table.
    EXPECT_FALSE(dm.OsJaImportada(QStringLiteral("'100'")));  // empty table
    Lotes();
    struct Caso {
        const char* numero;
        int esperado;  // 1 true, 0 false, -1 failure
    };
    // The number may come in quotes or bare, and ' '0200' ' with its spaces and leading zero
    // counts as 200. An empty text, empty quotes and NULL in either case answer false. A doubled
    // quote inside the number or words after it raise a failure.
    const std::vector<Caso> casos = {
        {"'100'", 1}, {"100", 1}, {"'201'", 1}, {" '0200' ", 1}, {"'555'", 0}, {"''", 0},
        {"", 0},      {"NULL", 0}, {"null", 0}, {"'1''0'", -1},  {"100 OR 1=1", -1},
    };
    for (const Caso& c : casos) {
        bool r = false;
        const QString erro = Erro([&] { r = dm.OsJaImportada(QString::fromUtf8(c.numero)); });
        if (c.esperado < 0)
            EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO Tdmarquivosapl::OsJaImportada\n"))) << c.numero << erro;
        else
            EXPECT_EQ(r, c.esperado == 1) << c.numero << " " << erro;
        // Checked after answers and failures alike: the failing path must also free what it took
        // from the pool.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.numero;
    }
}

// ------------------------------------------- the application's own register

class RegistroOs : public Aplicacao {
protected:
    // Like Lotes, this is called by the tests themselves. Several rows are inserted out of code
    // order, so that a result in code order comes from the query and not from the order of
    // insertion.
    void Registro() {
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_MUNICIPIO, "
            "END_UF) VALUES (1, 11222333000181, 0, 0, 'ALFA COMERCIO', 111, 'PALMAS', 'TO')");
        // Registration 222 stands twice in the register.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (2, 22333444000155, 0, 0, 'BETA LTDA', 222)");
        // Another CNPJ and name under the same registration: a link to 222 therefore yields two
        // rows.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (3, 22333444000236, 0, 0, 'BETA FILIAL', 222)");
        Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA) VALUES (300, '2021-05-01')");
        Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA) VALUES (100, '2021-04-01')");
        // 999 is missing from the register.
        const char* contrib[][3] = {{"1", "100", "111"}, {"2", "100", "222"}, {"3", "100", "999"}, {"4", "300", "111"}};
        // CODESTAB holds a registration such as 111, matched with the register's INSCRICAO and not
        // with its CODIGO, which is 1 for the same taxpayer.
        for (const auto& c : contrib)
            Sql(QStringLiteral("INSERT INTO AA102_OSAPLCONTRIB (CODIGO, CODOS, CODESTAB) VALUES (%1, %2, %3)")
                    .arg(c[0], c[1], c[2]));
        Sql("INSERT INTO AA103_OSAPLROTEIROS (CODIGO, CODOS, CODROTEIRO) VALUES (1, 300, 50)");
        // Routine 52 goes in before 51, with codes 3 and 2; the default list of order 100 must
        // still begin with code 2.
        Sql("INSERT INTO AA103_OSAPLROTEIROS (CODIGO, CODOS, CODROTEIRO) VALUES (3, 100, 52)");
        Sql("INSERT INTO AA103_OSAPLROTEIROS (CODIGO, CODOS, CODROTEIRO) VALUES (2, 100, 51)");
        Sql("INSERT INTO AA104_OSAPLAUDITORES (CODIGO, CODOS, CADASTRO) VALUES (5, 100, 10)");
        Sql("INSERT INTO AA104_OSAPLAUDITORES (CODIGO, CODOS, CADASTRO) VALUES (6, 300, 20)");
    }
};

TEST_F(RegistroOs, OrdersAndTheirTaxpayersWithRegisterData) {
    Registro();
    // The default order is by code, so 100 precedes 300 although it was inserted later. By
    // descending date, May's order 300 comes first.
    EXPECT_EQ(Le(dm.CadOsApl(QString()), {"CODIGO", "DATA"}), (QStringList{"100|01/04/2021", "300|01/05/2021"}));
    EXPECT_EQ(Le(dm.CadOsApl(QStringLiteral("DATA DESC")), {"CODIGO"}), (QStringList{"300", "100"}));

    const QStringList campos = {"CODOS", "CODESTAB", "CONTROLE", "NOME", "INSCRICAO", "END_MUNICIPIO"};
    // The missing registration with empty register columns; 222 once per
    // register row.
    EXPECT_EQ(Ordenadas(Le(dm.CadOsAplContrib(QStringLiteral("100"), QString()), campos)),
              (QStringList{"100|111|1|ALFA COMERCIO|111|PALMAS", "100|222|1|BETA FILIAL|222|",
                           "100|222|1|BETA LTDA|222|", "100|999|1|||"}));
    // An empty order code lists the links of both orders here: 111, 222 twice and 999 for order
    // 100, plus 111 for order 300, five rows. AaContribDaOs and CadOsAplRoteiros refuse the empty
    // code instead.
    const QStringList todos = Le(dm.CadOsAplContrib(QString(), QString()), {"CODOS", "CODESTAB"});
    ASSERT_EQ(todos.size(), 5);
    EXPECT_EQ(todos.last(), QStringLiteral("300|111"));
    EXPECT_EQ(todos.filter(QStringLiteral("100|")).size(), 4);

    // Not sorted by the test: the rows come by name, and 999, which has no name, sorts before the
    // named ones.
    EXPECT_EQ(Le(dm.AaContribDaOs(QStringLiteral("100"), QString()), {"CODOS", "NOME", "CNPJ", "END_UF"}),
              (QStringList{"100|||", "100|ALFA COMERCIO|11222333000181|TO", "100|BETA FILIAL|22333444000236|",
                           "100|BETA LTDA|22333444000155|"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(RegistroOs, RoutinesAndAuditorsOfTheSelectedOrderOnly) {
    Registro();
    EXPECT_EQ(Le(dm.CadOsAplRoteiros(QStringLiteral("100"), QString()), {"CODIGO", "CODOS", "CODROTEIRO", "CONTROLE"}),
              (QStringList{"2|100|51|1", "3|100|52|1"}));
    EXPECT_EQ(Le(dm.CadOsAplRoteiros(QStringLiteral("300"), QString()), {"CODROTEIRO"}), QStringList{"50"});
    EXPECT_EQ(Le(dm.CadOsAplRoteiros(QStringLiteral("100"), QStringLiteral("CODROTEIRO DESC")), {"CODROTEIRO"}),
              (QStringList{"52", "51"}));
    EXPECT_EQ(Le(dm.CadOsAplAuditores(QStringLiteral("100"), QString()), {"CODIGO", "CADASTRO"}), QStringList{"5|10"});
    // An order code that does not exist is a valid question with an empty answer; text that is no
    // number fails, as the next test checks.
    EXPECT_TRUE(Le(dm.CadOsAplAuditores(QStringLiteral("999"), QString()), {"CODIGO"}).isEmpty());
}

TEST_F(RegistroOs, EmptyOrLetteredOrderCodeIsRefusedUnderTheOperationsName) {
    Registro();
    struct Caso {
        const char* prefixo;
        std::function<void()> f;
    };
    // CadOsAplContrib gets lettered text because it accepts an empty code, and CadOsApl gets a bad
    // ordering because that is its one argument.
    const std::vector<Caso> casos = {
        {"ERRO Tdmarquivosapl::CadOsAplRoteiros\n", [&] { dm.CadOsAplRoteiros("", ""); }},
        {"ERRO Tdmarquivosapl::CadOsAplAuditores\n", [&] { dm.CadOsAplAuditores("1x", ""); }},
        {"ERRO Tdmarquivosapl::AaContribDaOs\n", [&] { dm.AaContribDaOs("", ""); }},
        {"ERRO Tdmarquivosapl::CadOsAplContrib\n", [&] { dm.CadOsAplContrib("1 OR 1=1", ""); }},
        {"ERRO Tdmarquivosapl::CadOsApl\n", [&] { dm.CadOsApl("CODIGO; DROP"); }},
    };
    for (const Caso& c : casos) {
        const QString erro = Erro(c.f);
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.prefixo))) << erro;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.prefixo;
    }
    // relatos is not cleared in the loop, so this one check covers all five failures: they are
    // raised and not shown.
    EXPECT_TRUE(relatos.empty());
}

// ------------------------------------------------------ service-order queries

TEST_F(OrdensImportadas, BatchesAndTheOrdersOfABatchInEitherTable) {
    Lotes();
    EXPECT_EQ(Le(dm.OsCadImportacoes(QString()), {"CODIGO", "DESCRICAO"}),
              (QStringList{"1|LOTE 1", "2|LOTE 2", "3|LOTE 3"}));
    EXPECT_EQ(Le(dm.OsCadImportacoes(QStringLiteral("CODIGO DESC")), {"CODIGO"}).first(), QStringLiteral("3"));

    // The second argument chooses the table: 1 reads OS_ORDEM_DE_SERVICO_1 and 0 reads
    // OS_ORDEM_DE_SERVICO_2.
    ui::DataSource* primeira = dm.CsOsDaImportacao(QStringLiteral("3"), 1, QString());
    QStringList nomes = primeira->DataSet()->FieldNames();
    EXPECT_EQ(nomes.mid(0, 7), (QStringList{"NUMERO", "DATA", "PERIODO_INI", "PERIODO_FIM", "CAMPO1", "CAMPO2",
                                             "CODIGOIMP"}));
    EXPECT_EQ(nomes.size(), 15);
    // DATAIMP is the date of the batch, 01/03/2021 for batch 3, not that of the order, which is 10
    // or 11 March.
    EXPECT_EQ(Linhas(primeira, {"NUMERO", "CAMPO2", "DESCRICAO", "DATAIMP"}),
              (QStringList{"200|6|LOTE 3|01/03/2021", "201|6|LOTE 3|01/03/2021"}));
    // Linhas reads the rows from a data source that the test opened itself, so the test closes it
    // here.
    dm.FechaQueryGenerico(primeira);

    ui::DataSource* segunda = dm.CsOsDaImportacao(QStringLiteral("1"), 0, QString());
    nomes = segunda->DataSet()->FieldNames();
    EXPECT_EQ(nomes.size(), 14);
    EXPECT_FALSE(nomes.contains(QStringLiteral("CAMPO2")));
    // 11/01/2021 and 9 come from the second record of order 100; the first record has 10/01/2021
    // and 1.
    EXPECT_EQ(Linhas(segunda, {"NUMERO", "CAMPO1", "DATA", "DESCRICAO"}), QStringList{"100|9|11/01/2021|LOTE 1"});
    dm.FechaQueryGenerico(segunda);

    // A batch without orders in the chosen table: empty, no failure.
    EXPECT_TRUE(Le(dm.CsOsDaImportacao(QStringLiteral("3"), 0, QString()), {"NUMERO"}).isEmpty());
    EXPECT_TRUE(Le(dm.CsOsDaImportacao(QStringLiteral("9"), 1, QString()), {"NUMERO"}).isEmpty());
    EXPECT_TRUE(relatos.empty());
}

// QTE counts how many links a pair of taxpayer and order has over the batches. The seven links
// form six pairs, and (111, 100) appears twice because two register copies match both its
// registration and its order number, hence seven rows. INSCRICAO1 and CODIGOIMP come from the
// copy.
TEST_F(OrdensImportadas, PairsCountedOverBatches) {
    Lotes();
    const QStringList campos = {"INSCRICAO", "OS", "QTE", "NOME", "INSCRICAO1", "CODIGOIMP"};
    // (111, 100) came in batches 1 and 2 and joins both copies numbered 100;
    // (111, 201) and (333, 200) have no copy and sort first.
    const QStringList todos = Le(dm.OsContribOsDuplicidade(false, QString()), campos);
    ASSERT_EQ(todos.size(), 7);
    EXPECT_EQ(Ordenadas(todos.mid(0, 2)), (QStringList{"111|201|1|||", "333|200|1|||"}));
    EXPECT_EQ(Ordenadas(todos.mid(2, 3)),
              (QStringList{"111|100|2|ALFA COMERCIO|111|1", "111|100|2|ALFA COMERCIO|111|2",
                           "111|200|1|ALFA COMERCIO|111|3"}));
    // The names go up from ALFA through BETA to DELTA, so these two rows close the list and need
    // no sorting.
    EXPECT_EQ(todos.mid(5), (QStringList{"222|100|1|BETA LTDA|222|1", "444|100|1|DELTA ME|444|1"}));

    // With true, pairs counted once drop out and just (111, 100) remains, still once per register
    // copy.
    EXPECT_EQ(Ordenadas(Le(dm.OsContribOsDuplicidade(true, QString()), campos)),
              (QStringList{"111|100|2|ALFA COMERCIO|111|1", "111|100|2|ALFA COMERCIO|111|2"}));
}

// Here a copy must match the registration, the order and the batch, so 111 appears once for order
// 100 and not three times as in Os_Contrib. COD_IMP_EM_MUNIC is the batch of the municipality row.
TEST_F(OrdensImportadas, TaxpayersOfAnOrderListedWithOrWithoutMunicipality) {
    Lotes();
    const QStringList campos = {"INSCRICAO", "NOME", "END_MUNICIPIO", "SIGLA_UF", "CODIGO", "COD_IMP_EM_MUNIC",
                                "CODIGOIMP"};
    // DELTA's code is in no batch: listed with the municipality empty.
    EXPECT_EQ(Le(dm.OsContribuintesDaOs(QStringLiteral("100"), QStringLiteral("1"), QString()), campos),
              (QStringList{"111|ALFA COMERCIO|PALMAS|TO|1721000|1|1", "222|BETA LTDA|PALMAS|TO|1721000|1|1",
                           "444|DELTA ME|||||1"}));
    // Batch 3's 'to' matches 'TO' regardless of case.
    EXPECT_EQ(Le(dm.OsContribuintesDaOs(QStringLiteral("200"), QStringLiteral("3"), QString()), campos),
              QStringList{"111|ALFA COMERCIO|PALMAS L3|to|1721000|3|3"});
    // Order 201 does have a link to 111 in batch 3, but no register copy carries the number 201,
    // so nothing is listed.
    EXPECT_TRUE(Le(dm.OsContribuintesDaOs(QStringLiteral("201"), QStringLiteral("3"), QString()), campos).isEmpty());

    relatos.clear();
    const QString erro = Erro([&] { dm.OsContribuintesDaOs(QString(), QStringLiteral("1"), QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::OsContribuintesDaOs: "))) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(OrdensImportadas, EveryLinkWithRegisterDataAndBothOrderTables) {
    Lotes();
    // The CNPJ text is built from three numbers, filled with zeros to 8, 4 and 2 digits: 11222333,
    // 1 and 81 give '11222333/0001-81'.
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_1 (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, CAMPO1, CODIGOIMP) "
        "VALUES (111, 11222333, 1, 81, 'ALFA UM', 4, 1)");
    // Short numbers show the filling: 1234, 12 and 5 give '00001234/0012-05'.
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_1 (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, CODIGOIMP) "
        "VALUES (222, 1234, 12, 5, 'BETA UM', 1)");
    // Three columns stem from fields named CAMPO1: CAMPO1 is the register's (4 for 111), CAMPO11
    // the order's (1 or 2) and CONTRIB_OS_CAMPO1 the link's (7).
    const QStringList campos = {"NUMERO_OS", "OS", "INSCRICAO", "CNPJ", "NOME", "DATA", "OS2_DATA", "INSCRICAO1",
                                "CAMPO1", "CAMPO11", "CONTRIB_OS_CAMPO1", "CODIGOIMP", "CODIGOIMP1", "CODIMP_EM_OS1"};
    const QStringList linhas = Le(dm.OsContribuintesOs_2(QString()), campos);
    // One row per link: the register row must match registration and batch, so the link of 111 in
    // batch 2 stays with empty register columns instead of borrowing those of batch 1.
    ASSERT_EQ(linhas.size(), 7);
    // These two rows share order and registration, so their order is left open; the five after
    // them are compared in sequence.
    EXPECT_EQ(Ordenadas(linhas.mid(0, 2)),
              (QStringList{"100|100|111|11222333/0001-81|ALFA UM|10/01/2021|11/01/2021|111|4|1|7|1|1|1",
                           "100|100|111|||10/02/2021||||1|7||2|2"}));
    // Order 100 of batch 2 and the orders of batch 3 have no second record.
    EXPECT_EQ(linhas.mid(2),
              (QStringList{"100|100|222|00001234/0012-05|BETA UM|10/01/2021|11/01/2021|222||1|7|1|1|1",
                           "100|100|444|||10/01/2021|11/01/2021|||1|7||1|1", "200|200|111|||10/03/2021||||2|7||3|3",
                           "200|200|333|||10/03/2021||||2|7||3|3", "201|201|111|||11/03/2021||||2|7||3|3"}));
    // Drops earlier reports, so that the count below belongs to the refused ordering alone.
    relatos.clear();
    EXPECT_TRUE(Erro([&] { dm.OsContribuintesOs_2(QStringLiteral("A.OS;")); })
                    .startsWith(QStringLiteral("erro rotina Tdmarquivosapl::OsContribuintesOs_2: ")));
    EXPECT_EQ(relatos.size(), 1u);
}

}  // namespace
