// ZUF collection documents carried into the audited company, the look-up of
// a registered ECF, and the queries on ZUF taxpayers, ECFs and the taxation
// of entry items, through the audit query module on a new audit database.
// The home state is "QZ".

#include "AuditoriaTeste.h"

#include <map>

namespace {

// Stands in for a listing window: rows go into the table ORIGEM, and the query over it is what the
// transfer receives. Results are read back through separate queries on the audit database.
class Zuf : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // The rows a ZUF listing hands over, every column nullable.
        Sql("CREATE TABLE ORIGEM (ORDEM INTEGER, CODDAE BIGINT, INSCRICAO BIGINT, CAMPO1 INTEGER, AGENTE_ARREC VARCHAR(200), "
            "COMPETENCIA VARCHAR(200), DATA1 VARCHAR(20), CODRECEITA INTEGER, DESC_RECEITA VARCHAR(200), "
            "VALOR_PRINC DECIMAL(12,2), VALOR_TOTAL DECIMAL(12,2))");
        // The query is prepared here and opened later, after a test has added its rows. The order
        // by ORDEM matters: the messages name a row by its position, and of two rows with one
        // CODDAE the earlier is carried.
        origem = std::make_unique<fb::Query>(aud);
        origem->setSql(QStringLiteral("SELECT * FROM ORIGEM ORDER BY ORDEM"));
    }
    void TearDown() override {
        // The query works on the base fixture's database, so it has to be destroyed before the
        // base part takes that down.
        origem.reset();
        Auditoria::TearDown();
    }
    // The insert names no columns, so the text must supply all eleven values in the table's order.
    // Dates and competences are plain text in this table, which is what allows a value such as
    // 31/02/2012 to be stored.
    void Linha(const char* valores) {
        Sql(QStringLiteral("INSERT INTO ORIGEM VALUES (%1)").arg(QLatin1String(valores)));
    }
    // Eight source rows, each with why it is there.
    void Origem() {
        Linha("1, 1001, 123, 5, 'BANCO A', '3/2012', '15/04/2012', 1145, 'ANTECIPACAO', 100.50, 110.75");  // one-digit month
        Linha("2, 1002, 123, NULL, NULL, '03/2012', '16/04/2012', 1145, 'ANTECIPACAO', 10, 10");  // no agent
        Linha("3, 1001, 123, 5, 'BANCO A', '3/2012', '15/04/2012', 1145, 'ANTECIPACAO', 100.50, 110.75");  // 1001 again
        Linha("4, 1003, 123, 5, 'BANCO A', '2012', '17/04/2012', NULL, NULL, 1, 1");  // bare year, no revenue code
        Linha("5, NULL, 123, 5, 'BANCO A', '3/2012', '15/04/2012', 1145, 'ANTECIPACAO', 1, 1");  // no CODDAE
        Linha("6, 1004, 123, 6, 'BANCO B', '13/2012', '15/04/2012', 1145, 'ANTECIPACAO', 1, 1");  // no such month
        Linha("7, 1005, 123, 6, 'BANCO B', '2/2012', '31/02/2012', 1145, 'ANTECIPACAO', 1, 1");  // no such day
        Linha("8, 1006, 123, NULL, NULL, '11/2012', '', 1187, 'ICMS NORMAL', 2, 2");  // no date, new revenue
    }
    // Reads with a query of its own and not through the module, so it takes nothing from the pool
    // that the tests count. A NULL becomes an empty piece, a date appears as 15/04/2012 and a
    // decimal with a comma, as the expected rows show.
    QStringList Coluna(const QString& sql) {
        fb::Query q(aud);
        q.setSql(sql);
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString();
            r << c.join('|');
        }
        return r;
    }
    QStringList Documentos() {
        return Coluna("SELECT CODDAE, INSCRICAO, ACATADO, TIPO_DAE, COD_AGENTE_ARREC, COMPETENCIA, DATA, CODRECEITA, "
                      "VALOR_PRINC, TOTAL FROM AUD000_DAE ORDER BY CODDAE");
    }
    QStringList Registros() {
        // Agents and revenues come back as one list, marked A and R. The final ordering applies to
        // the whole union, by mark and then by code.
        return Coluna("SELECT 'A', CODIGO, DESCRICAO FROM AA021_AGENTE_ARREC_QZ UNION ALL "
                      "SELECT 'R', CODIGO, DESCRICAO FROM AUD090_CADRECEITAS_QZ ORDER BY 1, 2");
    }
    // Opening anew for each run puts the query on its first row and lets it see rows added since
    // the last run.
    void Transporta() {
        origem->Open();
        dm.PassaDaesParaEmpresa(*origem);
        origem->Close();
    }
    std::unique_ptr<fb::Query> origem;
};

TEST_F(Zuf, DocumentsAreCarriedOnceWithTheirAgentsAndRevenues) {
    Origem();
    Transporta();
    // A competence is turned round and padded, 3/2012 into 2012/03, while the bare year 2012 is
    // kept. The empty date of 1006 is accepted and left blank, unlike 31/02/2012, which gets its
    // row refused. 1003 has no revenue code and is carried without one.
    const QStringList documentos{"1001|123|1|I|5|2012/03|15/04/2012|1145|100,5|110,75",
                                 "1002|123|1|I||2012/03|16/04/2012|1145|10|10", "1003|123|1|I|5|2012|17/04/2012||1|1",
                                 "1006|123|1|I||2012/11||1187|2|2"};
    EXPECT_EQ(Documentos(), documentos);
    // BANCO B is missing because both rows that name it, 6 and 7, are ignored, and an ignored row
    // registers nothing. Revenue 1145 occurs in several rows and is registered once.
    EXPECT_EQ(Registros(), (QStringList{"A|5|BANCO A", "R|1145|ANTECIPACAO", "R|1187|ICMS NORMAL"}));
    // Every document got a key of its own.
    EXPECT_EQ(Coluna("SELECT COUNT(DISTINCT CODIGO) FROM AUD000_DAE"), QStringList{"4"});
    // The eight rows split into 4 carried, 1 already present and 3 ignored. The one present is row
    // 3, whose document row 1 had brought in moments before in the same run. That is enough for
    // the heading to speak of earlier transfers.
    EXPECT_EQ(dialogos.messages(),
              QStringList{"concluído, porém existem transferências feitas anteriormente\n"
                          "transportados: 4, já existentes: 1, ignorados: 3\n"
                          "linha 5: sem CODDAE\n"
                          "linha 6 (CODDAE 1004): competência ilegível (13/2012)\n"
                          "linha 7 (CODDAE 1005): data ilegível (31/02/2012)"});

    // Again over the same rows: everything is present, nothing is written.
    dialogos.clear();
    Transporta();
    EXPECT_EQ(Documentos(), documentos);
    EXPECT_EQ(Registros().size(), 3);
    ASSERT_EQ(dialogos.messages().size(), 1);
    // Rows 1, 2, 3, 4 and 8 now all find their document, which makes 5 present. The three
    // unreadable rows are ignored again, so the total remains 8.
    EXPECT_TRUE(dialogos.messages().first().startsWith("concluído, porém existem transferências feitas anteriormente\n"
                                                       "transportados: 0, já existentes: 5, ignorados: 3\n"))
        << dialogos.messages().first();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Zuf, AnEmptyListAndAPresentDocumentWithAMissingAgent) {
    Transporta();
    // With nothing already present the heading is the short one, and the three counts are given
    // even when they are all zero.
    EXPECT_EQ(dialogos.messages(), QStringList{"concluído\ntransportados: 0, já existentes: 0, ignorados: 0"});
    // A document already present still registers the agent it names.
    Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE) VALUES (90, 2001)");
    Linha("1, 2001, 9, 8, 'BANCO C', '1/2013', '05/02/2013', 1145, 'ANTECIPACAO', 1, 1");
    Transporta();
    // The document keeps its blank columns although the source row has values for them: the
    // transfer does not complete a document it finds. The agent and the revenue code of that row
    // are registered all the same.
    EXPECT_EQ(Documentos(), QStringList{"2001|||||||||"});
    EXPECT_EQ(Registros(), (QStringList{"A|8|BANCO C", "R|1145|ANTECIPACAO"}));
}

TEST_F(Zuf, AFailureStopsTheRunAndLeavesTheRowsBeforeItWhole) {
    Origem();
    Sql("CREATE EXCEPTION E_DAE 'documento recusado'");
    // The trigger refuses 1006, the last of the eight rows, so by then the run has dealt with
    // carried, repeated and ignored rows.
    Sql("CREATE TRIGGER T_DAE FOR AUD000_DAE BEFORE INSERT AS BEGIN IF (NEW.CODDAE = 1006) THEN EXCEPTION E_DAE; END");
    origem->Open();
    // The transfer is called directly and not through Transporta, because an exception would skip
    // the closing line there. Here Erro catches it and the source is closed afterwards.
    const QString erro = Erro([&] { dm.PassaDaesParaEmpresa(*origem); });
    origem->Close();
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA Tdmarquivos::PassaDaesParaEmpresa: ")) << erro;
    EXPECT_TRUE(erro.contains("documento recusado")) << erro;
    // Each row stands or falls as a unit. The three documents before the failure remain, while
    // revenue 1187, new with the failing row, is absent from the register.
    EXPECT_EQ(Coluna("SELECT CODDAE FROM AUD000_DAE ORDER BY CODDAE"), (QStringList{"1001", "1002", "1003"}));
    // The failing row's new revenue code went with it.
    EXPECT_EQ(Registros(), (QStringList{"A|5|BANCO A", "R|1145|ANTECIPACAO"}));
    // The closing summary is not shown for a run that broke off; the exception is the one notice.
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Zuf, ExistenceTestsAndTheirFailures) {
    Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE) VALUES (1, 1001)");
    Sql("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO) VALUES (5, 'BANCO A')");
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ANTECIPACAO')");
    Linha("1, 1001, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL");
    Linha("2, 1002, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL");
    // The test looks at the row on which the source stands. The first is 1001, already in the
    // company, so the answer is false; after moving on to 1002 it is true.
    origem->Open();
    EXPECT_FALSE(dm.DaeZufNaoTransportado(*origem));
    origem->Next();
    EXPECT_TRUE(dm.DaeZufNaoTransportado(*origem));
    origem->Close();
    EXPECT_TRUE(dm.AaAgenteArrecadCadastrado("5"));
    EXPECT_FALSE(dm.AaAgenteArrecadCadastrado("6"));
    EXPECT_TRUE(dm.AaReceitaCadastrada("1145"));
    // Code 5 exists as an agent and not as a revenue, so this fails if the two registers are
    // confused.
    EXPECT_FALSE(dm.AaReceitaCadastrada("5"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // The plus sign turns each lambda into a plain function pointer. Two lambdas have two
    // different types and could not share one braced list. As a pointer can carry no captures, the
    // module is passed in as an argument.
    for (auto f : {+[](Tdmarquivos& m) { m.AaAgenteArrecadCadastrado(QString()); },
                   +[](Tdmarquivos& m) { m.AaReceitaCadastrada(QStringLiteral("1a")); }}) {
        relatos.clear();
        const QString erro = Erro([&] { f(dm); });
        // An empty code and one with a letter both raise an error and do not answer false. The
        // raised text and the shown one begin differently, and the two forms are checked
        // separately.
        EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::AaAgenteArrecadCadastrado: ")) << erro;
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO Tdmarquivos::AaAgenteArrecadCadastrado\n ")) << relatos[0].mensagem;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Zuf, AnEcfIsFoundByItsNumberInAnyEstablishment) {
    Sql("INSERT INTO AUD_ECF150_CAD (CODIGO, CODESTAB, CODIGO_SEFAZ, NUMERO) VALUES (1, 10, 0, 'BE0501')");
    Sql("INSERT INTO AUD_ECF150_CAD (CODIGO, CODESTAB, CODIGO_SEFAZ, NUMERO) VALUES (2, 20, 0, 'ECF''01')");
    // Each case holds the establishment, the number sought and the expected answer, which is the
    // number itself when found and an empty text otherwise. The ECFs belong to establishments 10
    // and 20 but are found with an empty one or with 999. BE05 is the beginning of BE0501 and
    // finds nothing, so the whole number must match.
    const char* casos[][3] = {
        {"", "BE0501", "BE0501"}, {"999", "ECF'01", "ECF'01"}, {"", "BE05", ""}, {"", "", ""}, {"", "' OR ''='", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dm.EcfZufJaTranspAudit(QLatin1String(c[0]), QLatin1String(c[1])), QLatin1String(c[2])) << c[1];
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    Sql("INSERT INTO AUD_ECF151_LEITZ (CODIGO, CODIGOECF, DATA_OPER, CO_OPER, CO_RED_Z) VALUES (1, 1, '2024-01-02', 1, 11)");
    Sql("INSERT INTO AUD_ECF151_LEITZ (CODIGO, CODIGOECF, DATA_OPER, CO_OPER, CO_RED_Z) VALUES (2, 2, '2024-01-02', 1, 21)");
    Sql("INSERT INTO AUD_ECF151_LEITZ (CODIGO, CODIGOECF, DATA_OPER, CO_OPER, CO_RED_Z) VALUES (3, 1, '2024-01-03', 2, 12)");
    // The first argument, 123, is neither of the establishments in the table, yet both ECFs are
    // listed, so it does not restrict the result. The list is sorted here, and its own order is
    // left open.
    QStringList ecfs = Le(dm.AudigEcfCad(QStringLiteral("123"), QStringLiteral("NUMERO")), {"CODIGO", "NUMERO"});
    ecfs.sort();
    EXPECT_EQ(ecfs, (QStringList{"1|BE0501", "2|ECF'01"}));
    // Readings 11 and 12 belong to ECF 1, and 21 belongs to the other. The second argument names
    // no column of the table, and the query runs regardless.
    QStringList leituras = Le(dm.AuditCsCuponsLeitZ(QStringLiteral("1"), QStringLiteral("ignorado")), {"CO_RED_Z"});
    leituras.sort();
    EXPECT_EQ(leituras, (QStringList{"11", "12"}));
    // Without an ECF code the call fails with an exception and shows nothing, which the empty list
    // of reports confirms.
    EXPECT_TRUE(Erro([&] { dm.AuditCsCuponsLeitZ(QString(), QString()); })
                    .startsWith("ERRO ROTINA Tdmarquivos::AuditCsCuponsLeitZ\n"));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Zuf, TaxpayersWithARegisteredAccountant) {
    Sql("INSERT INTO ZUF_CONTADOR (CRC_NUMERO, CRC_UF, NOME, FONE) VALUES ('100', 'QZ', 'CONTADOR X', '3222')");
    Sql("INSERT INTO ZUF_CONTADOR (CRC_NUMERO, CRC_UF, NOME) VALUES ('300', 'SP', 'CONTADOR Y')");
    const char* contribuintes[] = {
        "'1', 'LOJA A', '100', 'QZ', '63'",  // listed
        "'2', 'LOJA B', '100', 'SP', '63'",  // the accountant's state differs
        "'3', 'LOJA C', '200', 'QZ', '63'",  // no such accountant
    };
    for (const char* c : contribuintes)
        Sql(QStringLiteral("INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, NOME, CONTADOR_CRC_NUM, CONTADOR_CRC_UF, FONE_DDD) "
                           "VALUES (%1)")
                .arg(QLatin1String(c)));
    // The accountant is matched by number and state together. Number 100 exists for QZ, so LOJA B
    // with 100 of SP finds nobody. Taxpayers without a match are left out, and so is CONTADOR Y,
    // whom no taxpayer names.
    EXPECT_EQ(Le(dm.AuditCsContribContador(QString()),
                 {"NOME_CONTRIB", "DDD_CONTRIB", "NOME_CONTADOR", "FONE_CONTADOR", "CONTADOR_CRC_NUM", "CONTADOR_CRC_UF"}),
              QStringList{"LOJA A|63|CONTADOR X|3222|100|QZ"});
}

TEST_F(Zuf, EntryItemsWithTheMvaCodeInForce) {
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (5, 1, 'SUB 5', 35)");
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (7, 1, 'SUB 7', 40)");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (50, 'ARROZ', 'KG')");
    // Taxation 60 supplies code 5 and taxation 61 has 0, which counts as no code. An item can
    // therefore lack a code because both sources are empty or because its taxation row does not
    // exist.
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_MVA) VALUES (60, 50, 5)");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_MVA) VALUES (61, 50, 0)");
    const char* itens[] = {
        "1, 1, 60, NULL, NULL",  // no own code: the taxation's 5
        "2, 1, 60, 7, 12.5",     // its own 7 wins
        "3, 1, 61, 0, NULL",     // neither: not listed
        "4, 1, 99, 0, NULL",     // no taxation row: not listed
    };
    // Each text fills the first five columns; the emitter is 1 and the product 50 in every row, so
    // the items differ just in what decides their code.
    for (const char* i : itens)
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, COD_MVA, MVA, EMIT_CNPJ_CPF, "
                           "CODPRODSERV) VALUES (%1, 1, 50)")
                .arg(QLatin1String(i)));
    QStringList linhas = Le(dm.AudItensEntComMva(QString()),
                            {"CODIGO", "COD_MVA", "MVA_ITEM", "DESCRICAO", "UNIDADE", "DESCRICAO1", "MVA"});
    linhas.sort();
    // Item 1 has no code and takes 5 from its taxation, so it shows that entry's 35 and 0 for its
    // own missing rate. Item 2 keeps its own rate, 12.5, in MVA_ITEM beside the 40 of code 7.
    // DESCRICAO is the product's and DESCRICAO1 that of the code's entry.
    EXPECT_EQ(linhas, (QStringList{"1|5|0|ARROZ|KG|SUB 5|35", "2|7|12,5|ARROZ|KG|SUB 7|40"}));
}

// Suppliers: 1 SP with a home-state ST registration, 2 "qz" (the home state
// in small letters), 3 RJ with an empty registration, 4 PE without one.
// Notes (code, supplier, emitted, confirmed, route): 1 1 01/03/2024
// 05/03/2024 47h; 2 2 2024; 3 3 28/12/2023; 4 4 2024; 5 a supplier code
// without row.
class Retido : public Zuf {
protected:
    void SetUp() override {
        Zuf::SetUp();
        // The values are code, registration, name, state and the home-state ST registration.
        // Supplier 2 checks that the state is compared without regard to case, and suppliers 3 and
        // 4 that an empty text and NULL both count as not registered.
        const char* fornecedores[] = {"1, 1, 'F SP', 'SP', '123'", "2, 2, 'F QZ', 'qz', '9'", "3, 3, 'F RJ', 'RJ', ''",
                                      "4, 4, 'F PE', 'PE', NULL"};
        for (const char* f : fornecedores)
            Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF, IE_ST_QZ) VALUES (%1)")
                    .arg(QLatin1String(f)));
        // The route takes 47 hours and is used by note 1 alone, so the other notes show what the
        // query gives when there is no route.
        Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
            "VALUES (1, 'SP', 'SANTOS', 'QZ', 'CAPITAL', 1, 47)");
        const char* notas[] = {"1, 1, '2024-03-01', '2024-03-05', 1", "2, 2, '2024-03-01', '2024-03-05', NULL",
                               "3, 3, '2023-12-28', '2024-01-02', NULL", "4, 4, '2024-06-01', '2024-06-03', NULL",
                               "5, 99, '2024-03-01', '2024-03-05', NULL"};
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, CODDISTA) "
                               "VALUES (%1)")
                    .arg(QLatin1String(n)));
        // Two situation rows of supplier 1 valid on 05/03/2024; supplier 4's
        // ended before its note.
        const char* situacoes[] = {"1, 1, '2024-01-01', NULL, 1, 'ST-A'", "2, 1, '2024-03-01', '2024-12-31', 2, 'ST-B'",
                                   "3, 4, '2023-01-01', '2024-02-01', 3, 'ST-C'"};
        for (const char* s : situacoes)
            Sql(QStringLiteral("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, "
                               "SIT_CADASTRAL, INSCRICAO_ST, PORTE, REGIME_TRIBUT) VALUES (%1, 0, 0)")
                    .arg(QLatin1String(s)));
        // Items: code, note, and the substitution-tax fields filled.
        const char* itens[][3] = {
            {"1", "1", "VICMSSTRET = 10.25"},               // listed
            {"2", "1", "VBCST = 100, VICMSST = 18"},        // only VBCST and VICMSST: not listed
            {"3", "2", "VICMSSTRET = 5"},                   // home state: not listed
            {"4", "3", "PICMSST = 18, VICMSSTDEST = 7.5"},  // listed, 2023
            {"5", "4", "MODBCST = '4', VICMSST = 3"},       // listed
            {"6", "5", "VICMSSTRET = 1"},                   // no supplier: not listed
        };
        // The insert fills what the items have in common, and the update then applies the text
        // that sets the tax fields. An item thus leaves the fields it does not name as the insert
        // left them.
        for (const auto& i : itens) {
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, NCM, COD_MVA) "
                               "VALUES (%1, %2, 0, 1, '2201', 3)")
                    .arg(QLatin1String(i[0]), QLatin1String(i[1])));
            Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET %1 WHERE CODIGO = %2").arg(QLatin1String(i[2]), QLatin1String(i[0])));
        }
    }
};

TEST_F(Retido, ItemsOfOtherStatesSuppliersCarryingRetainedTax) {
    struct Caso {
        bool inscritos;
        const char* ano;
        QStringList codigos;
    } casos[] = {
        {false, "", {"1", "4", "5"}},
        {true, "", {"1"}},  // an empty registration does not count
        {false, "2023", {"4"}},
        {false, "2024", {"1", "5"}},
        {true, "2023", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.IcmsRetidoFornecedor(c.inscritos, QLatin1String(c.ano), QStringLiteral("V_CODIGO")), {"V_CODIGO"}),
                  c.codigos)
            << c.inscritos << c.ano;

    // One row per item, with the situation row that starts last; the
    // repeated names keep the first plain.
    EXPECT_EQ(Le(dm.IcmsRetidoFornecedor(false, QString(), QStringLiteral("V_CODIGO")),
                 {"V_CODIGO", "V_SIT_CADASTRAL", "V_INSCRICAO_ST", "V_TEMPO_PERCURSO", "V_TEMPO_PERCURSO1", "C_DATAENT_ESTIM",
                  "V_NCM", "V_NCM1", "V_COD_MVA1", "V_NOME_FORNEC"}),
              (QStringList{"1|2|ST-B|47|47|02/03/2024|2201|2201|3|F SP", "4|||0|||2201|2201|3|F RJ",
                           "5|||0|||2201|2201|3|F PE"}));

    // The workbench's totals, summed by hand: 10,25 retained, 7,5 for the
    // destination, 3 of substitution tax.
    std::map<QString, double> totais;
    ui::DataSource* ds = dm.IcmsRetidoFornecedor(false, QString(), QString());
    // The source arrives open on its first row, so the loop needs no opening step. A sum starts at
    // zero the first time its column name is used, and a NULL must add nothing for the totals
    // below to hold.
    for (fb::Query& q = *ds->DataSet(); !q.Eof(); q.Next())
        for (const char* c : {"V_VICMSST", "V_VICMSSTRET", "V_VICMSSTDEST"}) totais[QLatin1String(c)] += q.FieldByName(QLatin1String(c)).AsFloat();
    dm.FechaQueryGenerico(ds);
    // The sums leave out the unlisted items: without that, the 5 of item 3 and the 1 of item 6
    // would raise the retained total to 16.25, and the 18 of item 2 would raise the substitution
    // tax to 21.
    EXPECT_DOUBLE_EQ(totais["V_VICMSSTRET"], 10.25);
    EXPECT_DOUBLE_EQ(totais["V_VICMSSTDEST"], 7.5);
    EXPECT_DOUBLE_EQ(totais["V_VICMSST"], 3);

    // A year that is not a number is refused with an exception and one report. The two texts have
    // different openings, and the query must be back in the pool afterwards.
    const QString erro = Erro([&] { dm.IcmsRetidoFornecedor(false, QStringLiteral("ano"), QString()); });
    EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::IcmsRetidoFornecedor: ")) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO Tdmarquivos::IcmsRetidoFornecedor \n ")) << relatos[0].mensagem;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
