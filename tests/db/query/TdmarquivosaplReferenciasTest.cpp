// Listings of the further reference registers on a new application
// database filled by each test: their columns, filters and orders, the
// signatory test, the service-order readers and the two failure forms.

#include "AplicacaoTeste.h"

#include <functional>

namespace {

using Lista = std::function<ui::DataSource*(Tdmarquivosapl&, const QString&)>;

// Adds two helpers to the common application fixture: one reads the columns of a listing, the
// other obtains the database's own error text for a statement, so that expected messages need not
// be written out by hand.
class Referencias : public Aplicacao {
protected:
    // The column names of an open listing, then the pair back.
    QStringList Colunas(ui::DataSource* ds) {
        // The names are copied before the pair is given back, because the data source must not be
        // read after that.
        const QStringList r = ds->DataSet()->FieldNames();
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // Runs the statement on a separate query, outside the routine under test. Firebird's text for
    // an unknown table can include a line and column, so callers must pass the statement with the
    // same line breaks the routine uses.
    QString MensagemDoBanco(const QString& sql) {
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(sql);
        try {
            q.Open();
        } catch (const fb::Error& e) {
            return e.message();
        }
        // Reached only when the statement succeeds. The marker then ends up in the expected text
        // and makes the comparison fail visibly, instead of passing for an empty message.
        return QStringLiteral("<aceito>");
    }
};

TEST_F(Referencias, EachListingGivesItsColumnsInTheirOrder) {
    const QString nenhum;
    // Lista accepts both a pointer to a member function and a lambda. The lambdas fix the leading
    // code and leave the order free: an empty code where the listing then takes all rows, and 1
    // where a code is required. In CadDarfs the key of each joined table repeats the name CODIGO,
    // so the later ones come out as CODIGO1, CODIGO2 and CODIGO3.
    const std::vector<std::tuple<const char*, Lista, QStringList>> casos = {
        {"Aud_AbreCadCfopApl", &Tdmarquivosapl::Aud_AbreCadCfopApl,
         {"CODIGO", "TIPO", "CODIGO_CFOP", "DESCRICAO", "EXPLICACAO", "CONTROLE"}},
        {"CadDarfs", &Tdmarquivosapl::CadDarfs,
         {"CODIGO", "COD_CATEG", "COD_FORMAT", "NOME", "DESCRICAO", "CONTROLE", "CODIGO1", "COD_SUBGRUPOS",
          "DESCR_CATEGORIA", "CODIGO2", "COD_GRUPOS", "DESCR_SUBGRUPOS", "CODIGO3", "DESCR_GRUPOS"}},
        {"CsCadAnexosGrPaf", &Tdmarquivosapl::CsCadAnexosGrPaf,
         {"CODIGO", "N_ORDEM", "TITULO", "DESCRICAO", "CONTROLE"}},
        {"CsCadAnexosSubGrPaf", [](Tdmarquivosapl& d, const QString& o) { return d.CsCadAnexosSubGrPaf({}, o); },
         {"CODIGO", "COD_GR", "N_ORDEM", "TITULO", "DESCRICAO", "CONTROLE"}},
        {"CsCadAnexosItensPaf", [](Tdmarquivosapl& d, const QString& o) { return d.CsCadAnexosItensPaf({}, o); },
         {"CODIGO", "COD_SUBGR", "N_ORDEM", "TIPO", "TITULO", "DESCRICAO", "NOME_QREP", "CONTROLE"}},
        {"CadUsuariosAssina", [](Tdmarquivosapl& d, const QString& o) { return d.CadUsuariosAssina("1", o); },
         {"CODIGO", "CODUSUARIO", "CODRELATORIO", "FOTO_ASSINA", "PATH_ASSINA", "LARGURA_ASSINA", "ALTURA_ASSINA",
          "POS_TOPO_ASSINA", "POS_ESQ_ASSINA", "STRETCH_ASSINA", "CONTROLE"}},
        {"AbreCadAcordosInter", &Tdmarquivosapl::AbreCadAcordosInter,
         {"CODIGO", "PROTOC_NUM", "PROTOC_DATA", "PROTOC_VIG_INI", "PROTOC_VIG_FIM", "CONTROLE"}},
        {"AbreSignatAcordoInter", [](Tdmarquivosapl& d, const QString& o) { return d.AbreSignatAcordoInter("1", o); },
         {"CODIGO", "CODACORDO", "SIGNAT", "CONTROLE"}},
        {"AbreCadUfsApl", &Tdmarquivosapl::AbreCadUfsApl, {"SIGLA", "NOME", "CAPITAL", "ALIQUOTA_INTER"}},
        {"CsZuf_RegsNaoImportados",
         [](Tdmarquivosapl& d, const QString& o) { return d.CsZuf_RegsNaoImportados({}, o); },
         {"CODIGOIMP", "CODIGO", "TEXTO"}},
    };
    // All tables may be empty here, since column names come from the open statement and not from
    // its rows. The pool is checked inside the loop so that a pair left in use is reported under
    // the listing that kept it.
    for (const auto& [nome, lista, colunas] : casos) {
        EXPECT_EQ(Colunas(lista(dm, nenhum)), colunas) << nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << nome;
    }
    // A successful listing leaves no error report.
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Referencias, ListingsFilterByTheirCodeAndTakeTheirOwnOrderOrTheGivenOne) {
    // One case fills its tables, then reads the same listing twice, first with the empty order and
    // then with the given one.
    struct Caso {
        const char* nome;
        Lista lista;
        // Statements run before the reading. An empty list means that the case reads the rows left
        // by the case above it, so such pairs must stay together and in this order.
        std::vector<const char*> linhas;
        // Fields joined with a bar to form one expected line per row; a null reads as empty text.
        // DARF 1 points to category 99, which does not exist, so its six joined fields are blank
        // and the line is 1|ZZ followed by six bars.
        QStringList campos;
        QStringList padrao;  // with the empty order
        // Text for ORDER BY, which may name several columns and a direction. It replaces the
        // listing's own order instead of following it: CODIGO_CFOP puts 2|5102 before 1|6102,
        // although ordering by CODIGO first would keep 1 in front.
        const char* ordem;
        QStringList dada;  // with the given order
    };
    // Rows go in out of key order, so neither expected order can come from insertion alone. The
    // filtered cases also hold a row that must stay out, such as subgroup 2 of group 11 when group
    // 10 is asked for. For all groups, COD_GR, CODIGO DESC gives 3 and 1 from group 10, then 2
    // from group 11.
    const std::vector<Caso> casos = {
        {"Aud_AbreCadCfopApl", &Tdmarquivosapl::Aud_AbreCadCfopApl,
         {"INSERT INTO AA014_CAD_CFOP (CODIGO, CODIGO_CFOP, DESCRICAO) VALUES (2, 5102, 'VENDA')",
          "INSERT INTO AA014_CAD_CFOP (CODIGO, CODIGO_CFOP, DESCRICAO) VALUES (1, 6102, 'VENDA INTER')"},
         {"CODIGO", "CODIGO_CFOP"}, {"1|6102", "2|5102"}, "CODIGO_CFOP", {"2|5102", "1|6102"}},
        // DARF 2 has its whole chain; DARF 1 names a category that is missing.
        {"CadDarfs", &Tdmarquivosapl::CadDarfs,
         {"INSERT INTO AA0431_DARF_GRUPOS (CODIGO, DESCRICAO) VALUES (7, 'GRUPO')",
          "INSERT INTO AA0432_DARF_SUBGRUPOS (CODIGO, COD_GRUPOS, DESCRICAO) VALUES (6, 7, 'SUB')",
          "INSERT INTO AA0433_DARF_CATEGORIAS (CODIGO, COD_SUBGRUPOS, DESCRICAO) VALUES (5, 6, 'CAT')",
          "INSERT INTO AA0430_DARF_CODIGOS (CODIGO, COD_CATEG, COD_FORMAT, NOME) VALUES (2, 5, '1234', 'IRPJ')",
          "INSERT INTO AA0430_DARF_CODIGOS (CODIGO, COD_CATEG, COD_FORMAT, NOME) VALUES (1, 99, '9999', 'ZZ')"},
         {"CODIGO", "NOME", "CODIGO1", "DESCR_CATEGORIA", "CODIGO2", "DESCR_SUBGRUPOS", "CODIGO3", "DESCR_GRUPOS"},
         {"1|ZZ||||||", "2|IRPJ|5|CAT|6|SUB|7|GRUPO"}, "NOME", {"2|IRPJ|5|CAT|6|SUB|7|GRUPO", "1|ZZ||||||"}},
        {"CsCadAnexosGrPaf", &Tdmarquivosapl::CsCadAnexosGrPaf,
         {"INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (2, 1, 'B', 'D')",
          "INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (1, 2, 'A', 'D')"},
         {"CODIGO"}, {"1", "2"}, "N_ORDEM", {"2", "1"}},
        // Subgroups 3 and 1 of group 10, subgroup 2 of group 11.
        {"CsCadAnexosSubGrPaf of group 10",
         [](Tdmarquivosapl& d, const QString& o) { return d.CsCadAnexosSubGrPaf("10", o); },
         {"INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (3, 10, 1, 'S')",
          "INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (2, 11, 1, 'S')",
          "INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (1, 10, 2, 'S')"},
         {"CODIGO"}, {"1", "3"}, "N_ORDEM, CODIGO", {"3", "1"}},
        {"CsCadAnexosSubGrPaf of every group",
         [](Tdmarquivosapl& d, const QString& o) { return d.CsCadAnexosSubGrPaf(QString(), o); }, {}, {"CODIGO"},
         {"1", "2", "3"}, "COD_GR, CODIGO DESC", {"3", "1", "2"}},
        {"CsCadAnexosItensPaf of subgroup 3",
         [](Tdmarquivosapl& d, const QString& o) { return d.CsCadAnexosItensPaf("3", o); },
         {"INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (5, 3, 1, 'I')",
          "INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (4, 3, 2, 'I')",
          "INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (6, 2, 3, 'I')"},
         {"CODIGO"}, {"4", "5"}, "N_ORDEM", {"5", "4"}},
        {"CsCadAnexosItensPaf of every subgroup",
         [](Tdmarquivosapl& d, const QString& o) { return d.CsCadAnexosItensPaf(QString(), o); }, {}, {"CODIGO"},
         {"4", "5", "6"}, "N_ORDEM DESC", {"6", "4", "5"}},
        // User 8's signatures only.
        {"CadUsuariosAssina", [](Tdmarquivosapl& d, const QString& o) { return d.CadUsuariosAssina("8", o); },
         {"INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO) VALUES (2, 8, 100)",
          "INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO) VALUES (3, 9, 100)",
          "INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO) VALUES (1, 8, 200)"},
         {"CODIGO", "CODRELATORIO"}, {"1|200", "2|100"}, "CODRELATORIO", {"2|100", "1|200"}},
        {"AbreCadAcordosInter", &Tdmarquivosapl::AbreCadAcordosInter,
         {"INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_VIG_INI) VALUES (2, 'P 41/08', '2008-05-01')",
          "INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_VIG_INI) VALUES (1, 'P 97/10', '2010-08-01')"},
         {"CODIGO", "PROTOC_VIG_INI"}, {"1|01/08/2010", "2|01/05/2008"}, "PROTOC_VIG_INI",
         {"2|01/05/2008", "1|01/08/2010"}},
        // Agreement 1's signatories only.
        {"AbreSignatAcordoInter", [](Tdmarquivosapl& d, const QString& o) { return d.AbreSignatAcordoInter("1", o); },
         {"INSERT INTO AA0149MVA_ACORDOS_SIG (CODIGO, CODACORDO, SIGNAT) VALUES (3, 1, 'AM')",
          "INSERT INTO AA0149MVA_ACORDOS_SIG (CODIGO, CODACORDO, SIGNAT) VALUES (2, 2, 'BA')",
          "INSERT INTO AA0149MVA_ACORDOS_SIG (CODIGO, CODACORDO, SIGNAT) VALUES (1, 1, 'SP')"},
         {"CODIGO", "SIGNAT"}, {"1|SP", "3|AM"}, "SIGNAT", {"3|AM", "1|SP"}},
        {"AbreCadUfsApl", &Tdmarquivosapl::AbreCadUfsApl,
         {"INSERT INTO AA019_CAD_UFSAPL (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 7)",
          "INSERT INTO AA019_CAD_UFSAPL (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('AC', 'ACRE', 12)",
          "INSERT INTO AA019_CAD_UFSAPL (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('MG', 'MINAS GERAIS', 7)"},
         {"SIGLA", "ALIQUOTA_INTER"}, {"AC|12", "MG|7", "SP|7"}, "NOME DESC", {"SP|7", "MG|7", "AC|12"}},
        // Batch 2 line 1, batch 1 lines 5 and 3: by batch, then by CODIGO.
        {"CsZuf_RegsNaoImportados of every batch",
         [](Tdmarquivosapl& d, const QString& o) { return d.CsZuf_RegsNaoImportados(QString(), o); },
         {"INSERT INTO ZUF_XX999_NAOIMP (CODIGO, TEXTO, CODIGOIMP, NUMLINHA) VALUES (1, 'L1', 2, 1)",
          "INSERT INTO ZUF_XX999_NAOIMP (CODIGO, TEXTO, CODIGOIMP, NUMLINHA) VALUES (5, 'L5', 1, 2)",
          "INSERT INTO ZUF_XX999_NAOIMP (CODIGO, TEXTO, CODIGOIMP, NUMLINHA) VALUES (3, 'L3', 1, 1)"},
         {"CODIGOIMP", "CODIGO", "TEXTO"}, {"1|3|L3", "1|5|L5", "2|1|L1"}, "TEXTO DESC",
         {"1|5|L5", "1|3|L3", "2|1|L1"}},
        {"CsZuf_RegsNaoImportados of batch 1",
         [](Tdmarquivosapl& d, const QString& o) { return d.CsZuf_RegsNaoImportados("1", o); }, {},
         {"CODIGO"}, {"3", "5"}, "CODIGO DESC", {"5", "3"}},
    };
    for (const Caso& c : casos) {
        // The inserts run once per case, before both readings, and the rows stay for the cases
        // that follow.
        for (const char* l : c.linhas) Sql(l);
        EXPECT_EQ(Le(c.lista(dm, QString()), c.campos), c.padrao) << c.nome;
        EXPECT_EQ(Le(c.lista(dm, QString::fromLatin1(c.ordem)), c.campos), c.dada) << c.nome;
        // Two listings have been opened by now, so a count of zero means that both pairs came
        // back.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Referencias, SignatoryIsMatchedByTheUfExactlyAsGiven) {
    Sql("INSERT INTO AA0149MVA_ACORDOS_SIG (CODIGO, CODACORDO, SIGNAT) VALUES (1, 1, 'SP')");
    // In SQL a doubled quote stands for one, so the stored value is R followed by a single quote.
    // The UF is written into the statement as a literal, and this row is found only if the quote
    // in the argument is doubled there too.
    Sql("INSERT INTO AA0149MVA_ACORDOS_SIG (CODIGO, CODACORDO, SIGNAT) VALUES (2, 1, 'R''')");
    // The lower-case and space-led forms must not match, which shows that the argument is neither
    // folded nor trimmed. Agreement 2 has no rows, and an empty UF simply finds nothing.
    const struct {
        const char* acordo;
        const char* uf;
        bool ja;
    } casos[] = {{"1", "SP", true},  {"1", "sp", false}, {"1", " SP", false}, {"1", "RJ", false},
                 {"2", "SP", false},  // an agreement without signatories
                 {"1", "R'", true},   {"1", "", false}};
    for (const auto& c : casos)
        EXPECT_EQ(dm.SignatJaIncluidoAcordo(QLatin1String(c.acordo), QLatin1String(c.uf)), c.ja)
            << c.acordo << " " << c.uf;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Referencias, TaxpayerWithAFiscalActionStaysAndActivitiesAlwaysGo) {
    // Action 1 belongs to taxpayer 40. The two numbers differ so that a search on the wrong column
    // would be noticed.
    Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (1, 40, 'A')");
    EXPECT_TRUE(dm.NovoCadContrTemAcao(QStringLiteral("40")));
    EXPECT_FALSE(dm.NovoCadContrTemAcao(QStringLiteral("41")));
    // The result is a number for the reason: 1 when a fiscal action holds the taxpayer, 0 when
    // nothing prevents the deletion.
    EXPECT_EQ(dm.MotivoNaoExcluirNovoCadContrib(QStringLiteral("40")), 1);
    EXPECT_EQ(dm.MotivoNaoExcluirNovoCadContrib(QStringLiteral("41")), 0);
    // The action's own code is no taxpayer's.
    EXPECT_EQ(dm.MotivoNaoExcluirNovoCadContrib(QStringLiteral("1")), 0);
    // Code 40 is used again on purpose: it is held as a taxpayer, but the same number as an
    // activity gives 0.
    EXPECT_EQ(dm.MotivoNaoExcluirAtividadeEmp(QStringLiteral("40")), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Referencias, ServiceOrderReadersGiveAnEmptyRecordForARegistrationWithoutOrder) {
    // No order is inserted in this test, so both readers must signal the absence through Ok() and
    // not by raising an error.
    EXPECT_FALSE(dm.ObtemOrdemServico(QStringLiteral("240000099")).Ok());
    EXPECT_FALSE(dm.ObtemOrdemServico_2(QStringLiteral("240000099")).Ok());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Referencias, FailuresAreShownOrRaisedAsEachListingSays) {
    // Describes one failure: the call, the table removed to provoke it, the statement expected to
    // fail and the text put in front of the database's message.
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        const char* tabela;  // dropped
        // Kept line by line because it serves twice: joined, it is run to obtain the database's
        // message; as a list, it must equal the lines in the report.
        QStringList linhas;  // the statement that fails
        QString prefixo;
        // True when the failure is reported as well as raised, false when it is only raised.
        bool mostra;
    };
    const QString nada;
    // The prefixes are compared to the letter, so their endings matter: some close with a colon,
    // some with a colon and a space, and the raised-only ones with a line break. Codes appear in
    // the statements as bare integers, as in COD_GR = 4. For CadDarfs only the last table of the
    // join is dropped, which is enough to make the whole statement fail.
    const std::vector<Caso> casos = {
        {"Aud_AbreCadCfopApl", [&] { dm.Aud_AbreCadCfopApl(nada); }, "AA014_CAD_CFOP",
         {"SELECT * FROM AA014_CAD_CFOP", "ORDER BY CODIGO"}, "erro rotina Tdmarquivosapl::Aud_AbreCadCfopApl:", true},
        {"CsCadAnexosGrPaf", [&] { dm.CsCadAnexosGrPaf(nada); }, "AA_030ANEXOS_GR",
         {"SELECT * FROM AA_030ANEXOS_GR", "ORDER BY CODIGO"}, "erro rotina Tdmarquivosapl::CsCadAnexosGrPaf: ", true},
        {"CsCadAnexosSubGrPaf", [&] { dm.CsCadAnexosSubGrPaf("4", nada); }, "AA_031ANEXOS_SUBGR",
         {"SELECT * FROM AA_031ANEXOS_SUBGR", "WHERE COD_GR = 4", "ORDER BY CODIGO"},
         "erro rotina Tdmarquivosapl::CsCadAnexosSubGrPaf: ", true},
        {"CsCadAnexosItensPaf", [&] { dm.CsCadAnexosItensPaf("4", nada); }, "AA_032ANEXOS_ITENS",
         {"SELECT * FROM AA_032ANEXOS_ITENS", "WHERE COD_SUBGR = 4", "ORDER BY CODIGO"},
         "erro rotina Tdmarquivosapl::CsCadAnexosItensPaf: ", true},
        {"CadUsuariosAssina", [&] { dm.CadUsuariosAssina("4", nada); }, "AA003_01USUARIOS_ASS",
         {"SELECT * FROM AA003_01USUARIOS_ASS", "WHERE CODUSUARIO = 4", "ORDER BY CODIGO"},
         "erro rotina Tdmarquivosapl::CadUsuariosAssina: ", true},
        {"CadDarfs", [&] { dm.CadDarfs(nada); }, "AA0431_DARF_GRUPOS",
         {"SELECT", "A.CODIGO,", "A.COD_CATEG,", "A.COD_FORMAT,", "A.NOME,", "A.DESCRICAO,", "A.CONTROLE,", "B.CODIGO,",
          "B.COD_SUBGRUPOS,", "B.DESCRICAO DESCR_CATEGORIA,", "C.CODIGO,", "C.COD_GRUPOS,",
          "C.DESCRICAO DESCR_SUBGRUPOS,", "D.CODIGO,", "D.DESCRICAO DESCR_GRUPOS", "FROM AA0430_DARF_CODIGOS A",
          "LEFT OUTER JOIN AA0433_DARF_CATEGORIAS B ON B.CODIGO = A.COD_CATEG",
          "LEFT OUTER JOIN AA0432_DARF_SUBGRUPOS C ON C.CODIGO = B.COD_SUBGRUPOS",
          "LEFT OUTER JOIN AA0431_DARF_GRUPOS D ON D.CODIGO = C.COD_GRUPOS", "ORDER BY A.CODIGO"},
         "erro rotina dmarquivosapl::CadDarfs:", true},
        {"CsZuf_RegsNaoImportados", [&] { dm.CsZuf_RegsNaoImportados("4", nada); }, "ZUF_XX999_NAOIMP",
         {"SELECT CODIGOIMP, CODIGO, TEXTO FROM ZUF_XX999_NAOIMP", "WHERE CODIGOIMP = 4", "ORDER BY CODIGOIMP, CODIGO"},
         "erro rotina dmarquivosapl::CsZuf_RegsNaoImportados:", true},
        {"AbreCadAcordosInter", [&] { dm.AbreCadAcordosInter(nada); }, "AA0148MVA_ACORDOS",
         {"SELECT * FROM AA0148MVA_ACORDOS", "ORDER BY CODIGO"}, "ERRO Tdmarquivosapl::AbreCadAcordosInter\n", false},
        {"AbreSignatAcordoInter", [&] { dm.AbreSignatAcordoInter("4", nada); }, "AA0149MVA_ACORDOS_SIG",
         {"SELECT * FROM AA0149MVA_ACORDOS_SIG", "WHERE CODACORDO = 4", "ORDER BY CODIGO"},
         "ERRO Tdmarquivosapl::AbreSignatAcordoInter\n", false},
        {"SignatJaIncluidoAcordo", [&] { dm.SignatJaIncluidoAcordo("4", "SP"); }, "AA0149MVA_ACORDOS_SIG",
         {"SELECT * FROM AA0149MVA_ACORDOS_SIG", "WHERE CODACORDO = 4 AND SIGNAT = 'SP'"},
         "ERRO Tdmarquivosapl::SignatJaIncluidoAcordo\n", false},
        {"AbreCadUfsApl", [&] { dm.AbreCadUfsApl(nada); }, "AA019_CAD_UFSAPL",
         {"SELECT * FROM AA019_CAD_UFSAPL", "ORDER BY SIGLA"}, "ERRO Tdmarquivosapl::AbreCadUfsApl\n", false},
    };
    for (const Caso& c : casos) {
        // Two cases use AA0149MVA_ACORDOS_SIG. The second finds it already gone, and without this
        // look in the system table its DROP would fail. System tables keep unquoted names in upper
        // case, as they are written in the cases.
        if (Valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                      .arg(QLatin1String(c.tabela))) != QStringLiteral("0"))
            Sql(QStringLiteral("DROP TABLE ") + QLatin1String(c.tabela));
        // Cleared for each case, so that the count below covers just this call and not the reports
        // of earlier ones.
        relatos.clear();
        // Must come after the drop: while the table exists the statement succeeds and gives no
        // message to compare with.
        const QString esperado = c.prefixo + MensagemDoBanco(c.linhas.join(QLatin1Char('\n')));
        EXPECT_EQ(Erro(c.chamada), esperado) << c.nome;
        if (c.mostra) {
            // The size is asserted before at(0) is used, since an empty list has no first report.
            ASSERT_EQ(relatos.size(), 1u) << c.nome;
            EXPECT_EQ(relatos.at(0).mensagem, esperado) << c.nome;
            EXPECT_EQ(relatos.at(0).linhas, c.linhas) << c.nome;
        } else {
            EXPECT_TRUE(relatos.empty()) << c.nome;
        }
        // A listing that fails has no data source to hand out, so it must give its pair back
        // itself.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
}

TEST_F(Referencias, AnEmptyRequiredCodeIsRefusedUnderTheListingsPrefix) {
    // The code is converted to an integer while the statement is being prepared, and empty text is
    // no integer. The refusal therefore carries the conversion message and not one from the
    // database.
    const QString inv = QStringLiteral("'' não é um número inteiro válido");
    EXPECT_EQ(Erro([&] { dm.CadUsuariosAssina(QString(), QString()); }),
              QStringLiteral("erro rotina Tdmarquivosapl::CadUsuariosAssina: ") + inv);
    ASSERT_EQ(relatos.size(), 1u);
    // The refusal comes before any statement is complete, so the report has a message but no
    // lines.
    EXPECT_TRUE(relatos.at(0).linhas.isEmpty());
    // Without this the report of CadUsuariosAssina would be counted again at the end.
    relatos.clear();
    EXPECT_EQ(Erro([&] { dm.AbreSignatAcordoInter(QString(), QString()); }),
              QStringLiteral("ERRO Tdmarquivosapl::AbreSignatAcordoInter\n") + inv);
    EXPECT_EQ(Erro([&] { dm.SignatJaIncluidoAcordo(QString(), QStringLiteral("SP")); }),
              QStringLiteral("ERRO Tdmarquivosapl::SignatJaIncluidoAcordo\n") + inv);
    EXPECT_EQ(Erro([&] { dm.NovoCadContrTemAcao(QString()); }),
              QStringLiteral("ERRO Tdmarquivosapl::NovoCadContrTemAcao\n") + inv);
    // Three refusals since the clearing leave one report. The failure table above has the first
    // two raising only, which leaves NovoCadContrTemAcao as the one that reports.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Referencias, WithEveryPairBusyEachOperationRaisesThePoolText) {
    // Takes all pairs of the pool and keeps them, so that each call below finds none free.
    std::vector<fb::Query*> ocupados = Ocupa();
    const QString nada;
    // Routines that require a code get 1, because an empty one could bring the integer refusal
    // instead of the pool text. The others get empty arguments, which they accept.
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"Aud_AbreCadCfopApl", [&] { dm.Aud_AbreCadCfopApl(nada); }},
        {"CadDarfs", [&] { dm.CadDarfs(nada); }},
        {"CsCadAnexosGrPaf", [&] { dm.CsCadAnexosGrPaf(nada); }},
        {"CsCadAnexosSubGrPaf", [&] { dm.CsCadAnexosSubGrPaf(nada, nada); }},
        {"CsCadAnexosItensPaf", [&] { dm.CsCadAnexosItensPaf(nada, nada); }},
        {"CadUsuariosAssina", [&] { dm.CadUsuariosAssina("1", nada); }},
        {"AbreCadAcordosInter", [&] { dm.AbreCadAcordosInter(nada); }},
        {"AbreSignatAcordoInter", [&] { dm.AbreSignatAcordoInter("1", nada); }},
        {"AbreCadUfsApl", [&] { dm.AbreCadUfsApl(nada); }},
        {"CsZuf_RegsNaoImportados", [&] { dm.CsZuf_RegsNaoImportados(nada, nada); }},
        {"SignatJaIncluidoAcordo", [&] { dm.SignatJaIncluidoAcordo("1", "SP"); }},
        {"NovoCadContrTemAcao", [&] { dm.NovoCadContrTemAcao("1"); }},
        {"MotivoNaoExcluirNovoCadContrib", [&] { dm.MotivoNaoExcluirNovoCadContrib("1"); }},
    };
    // The text must be exactly the pool's own, without the routine prefix that database failures
    // carry.
    for (const auto& [nome, chamada] : casos) EXPECT_EQ(Erro(chamada), consulta::TextoPoolEsgotado()) << nome;
    // The activity guard reads nothing.
    EXPECT_EQ(dm.MotivoNaoExcluirAtividadeEmp(QStringLiteral("1")), 0);
    // An exhausted pool is raised but not reported, even by the listings that report their
    // database failures.
    EXPECT_TRUE(relatos.empty());
    // The pairs taken at the start are returned through the same routine that closes a listing,
    // here given the query instead of the data source.
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

}  // namespace
